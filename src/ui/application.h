#pragma once
// The application: owns the screen and the terminal, the desktop, the menu bar and the
// status line; fetches events, runs idle passes, keeps the enabled commands.
//
// Construction has two phases because a constructor cannot reach derived virtuals:
//
//   MyApp app(terminal);   // screen and event source only
//   app.init();            // calls initDesktop, initMenuBar, initStatusLine (virtual)
//   app.run();             // until cmQuit
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>

#include "terminal/terminal_device.h"
#include "ui/group.h"

namespace ui {

class Desktop;
class MenuBar;
class StatusLine;

class Application : public Group {
public:
    explicit Application(term::TerminalDevice& terminal);
    ~Application() override;

    // Builds desktop, menu bar and status line through the virtual init functions, in
    // that order, each given the whole screen; a null result leaves that part out.
    void init();
    // Each made view is inserted by init(); nullptr leaves it out.
    virtual std::unique_ptr<Desktop> initDesktop(Rect r);        // default: between the top and the bottom row
    virtual std::unique_ptr<MenuBar> initMenuBar(Rect r);        // default: an empty bar on the top row
    virtual std::unique_ptr<StatusLine> initStatusLine(Rect r);  // default: invisible window keys

    // Runs until cmQuit; returns the command that ended the loop.
    uint16_t run();

    void getEvent(Event& event) override;
    void putEvent(const Event& event) override;
    void handleEvent(Event& event) override;
    // Called when no event is waiting: once after every event, and again when
    // msUntilIdleDue() says so. The default updates the status line and tells the views
    // when the enabled commands changed.
    virtual void idle();
    // How long the program may sleep until the next idle pass is needed, in ms; -1 (the
    // default) sleeps until the next event. Nothing but a visible view's need wakes an idle
    // program.
    virtual int msUntilIdleDue() { return -1; }
    Palette getPalette() const override;
    // The focused view's help context, or the highlighted menu item's while a menu is open.
    uint16_t getHelpCtx() const override;

    Desktop* desktop() const { return desktop_; }
    MenuBar* menuBar() const { return menuBar_; }
    StatusLine* statusLine() const { return statusLine_; }
    term::ScreenBuffer& screen() { return screen_; }
    term::TerminalDevice& terminal() { return terminal_; }

    void enableCommands(std::initializer_list<uint16_t> commands);
    void disableCommands(std::initializer_list<uint16_t> commands);
    void enableCommand(uint16_t command) { enableCommands({command}); }
    void disableCommand(uint16_t command) { disableCommands({command}); }

    // Draws every view again and has the terminal send every cell.
    void redrawAll();
    // Takes the terminal's size and redraws; for a caller that reads the terminal's events
    // itself and so saw the size change.
    void resizeScreen(int columns, int rows);
    // Shows the screen now (getEvent does this before it waits).
    void flushScreen();
    // The program's one reader of terminal input: the next event within ms (-1: no limit),
    // false when none came; a paste comes as the keys typing it gives. The application's own
    // fetch, the preview's keys and the kit's key reads all come through here.
    bool waitInput(term::InputEvent& in, int ms);
    // While the program is busy (a print job waits for the printer): an idle pass and the
    // screen shown, then up to ms for input. Other input is passed over; true for Esc and
    // Ctrl-C, which ask the job to stop.
    bool pollWhileBusy(int ms);
    // The next event fetch shows the screen first and then drops the keys and clicks that
    // came before (typed ahead of a question they must not answer); a size change is taken.
    void dropTypedAheadAtNextEvent() { dropTypedAhead_ = true; }
    // Draws on the top `rows` rows of the terminal only; 0 uses its whole height.
    void setRowLimit(int rows);
    // Hands the terminal back (a child process runs) and takes it again.
    void suspend();
    void resume();

    // The running application, for helpers that open boxes on its desktop.
    static Application* current() { return uiState().currentApplication; }

private:
    // The next input as it came: a paste whole, or the next of the keys one was split into.
    bool nextInput(term::InputEvent& in, int ms);
    // The paste in as the keys typing it gives, queued; in becomes the first of them.
    bool typePaste(term::InputEvent& in);
    void convert(const term::InputEvent& in, Event& out);
    // A paste for the view that has the focus in the innermost modal view, as it takes it.
    void takePaste(term::InputEvent& in, Event& out);
    const View* focusedView() const;
    void dropTypedAhead();
    void placeCursor();

    term::TerminalDevice& terminal_;
    term::ScreenBuffer screen_;
    std::deque<Event> pending_;
    std::deque<term::InputEvent> pasteKeys_;  // a paste taken as keys, still to come
    std::string pasteText_;                   // what the last cmPasteText carries
    Desktop* desktop_ = nullptr;
    MenuBar* menuBar_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    bool commandsChanged_ = false;
    int rowLimit_ = 0;
    bool idleDue_ = true;  // an event came since the last idle pass
    bool dropTypedAhead_ = false;
};

// Turns commands on and off through the running application, so that menus and status keys
// follow, or in the command set when none runs. Both are looked up once, when it is made, and a
// command already in the asked state costs a bit test: a view tells its commands on every key.
class CommandSwitch {
public:
    CommandSwitch() : application_(Application::current()), commands_(View::commands()) {}
    void set(uint16_t command, bool enabled);

private:
    Application* application_;
    CommandSet& commands_;
};

}  // namespace ui
