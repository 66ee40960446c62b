/*
 * Feeds the program's modal loops with events and keeps a screen buffer in step with the terminal.
 * getEvent() takes posted events first, then keys left from a split paste, then terminal input;
 * when nothing has come it shows the screen, waits and runs an idle pass. Drawing collects in
 * screen_ and goes to the terminal only through flushScreen(). Commands switched on or off are
 * merely marked as changed, and idle() announces them. Until init() has run, the pointers to
 * desktop, menu bar and status line are null, which the methods here allow for.
 */
#include "ui/application.h"

#include <vector>

#include "host/clock.h"
#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/hot_key.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace ui {

// The terminal is held by reference and must outlive the application. The shared command set
// starts afresh here, so commands switched off earlier do not stay off.
Application::Application(term::TerminalDevice& terminal)
    : Group(Rect(0, 0, terminal.columns(), terminal.rows())),
      terminal_(terminal),
      screen_(terminal.columns(), terminal.rows()) {
    uiState().currentApplication = this;
    commands() = CommandSet();
    setScreen(&screen_);
    setInitialState(sfVisible | sfSelected | sfFocused | sfActive | sfModal);
    setOptions(options(), false);
    uiState().topView = this;
}

Application::~Application() {
    {
        // The children go while this object is still a whole Application, under one lock that ends
        // with the block.
        DrawLock lock;
        while (!children().empty()) destroy(children().back());
    }
    // Each pointer is cleared only if it still names this object, so another application that has
    // taken over stays registered.
    if (uiState().topView == this) uiState().topView = nullptr;
    if (uiState().currentApplication == this) uiState().currentApplication = nullptr;
}

void Application::init() {
    Rect r = getExtent();
    // The group owns the inserted views; desktop_, menuBar_ and statusLine_ only point at them.
    if (auto d = initDesktop(r)) desktop_ = &insert(std::move(d));
    if (auto m = initMenuBar(r)) menuBar_ = &insert(std::move(m));
    if (auto s = initStatusLine(r)) statusLine_ = &insert(std::move(s));
    // the desktop is where the work happens
    if (desktop_) setCurrent(desktop_);
    drawView();
}

std::unique_ptr<Desktop> Application::initDesktop(Rect r) {
    // Bottom is exclusive: on 25 rows the desktop gets top 1 and bottom 24, leaving row 0 to the
    // menu bar and row 24 to the status line.
    r.top += 1;
    r.bottom -= 1;
    return std::make_unique<Desktop>(r);
}

std::unique_ptr<MenuBar> Application::initMenuBar(Rect r) {
    r.bottom = r.top + 1;
    return std::make_unique<MenuBar>(r, Menu{});
}

std::unique_ptr<StatusLine> Application::initStatusLine(Rect r) {
    r.top = r.bottom - 1;
    StatusDef def;
    def.items = {
        {"", term::kbAltX, cmQuit},    {"", term::kbF10, cmMenu},      {"", term::kbAltF3, cmClose},
        {"", term::kbF5, cmZoom},      {"", term::kbCtrlF5, cmResize}, {"", term::kbF6, cmNext},
        {"", term::kbShiftF6, cmPrev},
    };
    return std::make_unique<StatusLine>(r, std::vector<StatusDef>{def});
}

uint16_t Application::run() {
    Application* saved = uiState().currentApplication;
    uiState().currentApplication = this;
    uint16_t r = execute();
    // A run started inside another application hands the role back; with none before it, this one
    // stays current after the loop.
    uiState().currentApplication = saved ? saved : this;
    return r;
}

Palette Application::getPalette() const { return defaultApplicationPalette; }

uint16_t Application::getHelpCtx() const {
    if (menuBar_ && menuBar_->active()) return menuBar_->activeHelpCtx();
    // the innermost modal view decides, so a dialog's context shows while it runs
    View* top = topView();
    // The test against this matters: calling getHelpCtx() on itself would recurse without end.
    if (top && top != this) return top->getHelpCtx();
    return Group::getHelpCtx();
}

// Only a command whose state turns marks the set changed; no copy of the whole set is made.
void Application::enableCommands(std::initializer_list<uint16_t> list) {
    CommandSet& set = commands();
    for (uint16_t c : list) {
        if (set.has(c)) continue;
        set.enable(c);
        // Only a mark: however many commands turn before the next idle pass, the views get one
        // broadcast.
        commandsChanged_ = true;
    }
}

void Application::disableCommands(std::initializer_list<uint16_t> list) {
    CommandSet& set = commands();
    for (uint16_t c : list) {
        if (!set.has(c)) continue;
        set.disable(c);
        commandsChanged_ = true;
    }
}

// Going through the application also sets its commandsChanged_ and so leads to the broadcast from
// idle(); without an application only the bit changes.
void CommandSwitch::set(uint16_t command, bool enabled) {
    if (commands_.has(command) == enabled) return;
    if (application_ && enabled)
        application_->enableCommand(command);
    else if (application_)
        application_->disableCommand(command);
    else if (enabled)
        commands_.enable(command);
    else
        commands_.disable(command);
}

void Application::putEvent(const Event& event) { pending_.push_back(event); }

void Application::convert(const term::InputEvent& in, Event& out) {
    out = Event();
    switch (in.kind) {
    case term::InputKind::Key: out = Event::key(in.keyCode, in.shiftState, in.unicode); break;
    case term::InputKind::MouseDown:
        out = Event::mouseEvent(evMouseDown, {in.x, in.y}, in.buttons, in.doubleClick, in.shiftState);
        break;
    case term::InputKind::MouseUp:
        out = Event::mouseEvent(evMouseUp, {in.x, in.y}, in.buttons, false, in.shiftState);
        break;
    case term::InputKind::MouseMove:
        out = Event::mouseEvent(evMouseMove, {in.x, in.y}, in.buttons, false, in.shiftState);
        break;
    case term::InputKind::MouseAuto:
        out = Event::mouseEvent(evMouseAuto, {in.x, in.y}, in.buttons, false, in.shiftState);
        break;
    case term::InputKind::MouseWheel:
        out = Event::mouseEvent(evMouseWheel, {in.x, in.y}, in.buttons, false, in.shiftState);
        out.mouse.wheel = in.wheel;
        break;
    // A size change is carried out here and leaves out empty, so getEvent() goes on to an idle
    // pass instead of delivering an event.
    case term::InputKind::Resize: resizeScreen(terminal_.columns(), terminal_.rows()); break;
    case term::InputKind::Paste:  // taken by takePaste
    case term::InputKind::None: break;
    }
}

void Application::takePaste(term::InputEvent& in, Event& out) {
    out = Event();
    const View* view = focusedView();
    switch (view ? view->pasteTaking(in.text) : View::PasteTaking::asKeys) {
    case View::PasteTaking::whole:
        // The event carries only a pointer, so the text moves into a member that outlives this
        // call. The next paste taken whole overwrites it; a receiver that needs the text longer
        // must copy it.
        pasteText_ = std::move(in.text);
        out = Event::command(cmPasteText, &pasteText_);
        return;
    case View::PasteTaking::refused: return;
    case View::PasteTaking::asKeys: break;
    }
    // The first key becomes this event; the rest wait in pasteKeys_ for later fetches.
    if (typePaste(in)) convert(in, out);
}

const View* Application::focusedView() const {
    const View* v = topView() ? topView() : this;
    while (const View* next = v->focusedChild()) v = next;
    return v;
}

void Application::dropTypedAhead() {
    // Events in pending_ were posted by the program, not typed, and are kept.
    pasteKeys_.clear();
    // A key held down, or a paste, cannot keep the program here.
    constexpr int64_t limitMs = 200;
    const int64_t until = host::clock().monotonicMs() + limitMs;
    term::InputEvent in;
    while (terminal_.takeTypedAhead(in)) {
        if (in.kind == term::InputKind::Resize) {
            Event ignored;
            convert(in, ignored);
        }
        if (host::clock().monotonicMs() >= until) break;
    }
}

void Application::getEvent(Event& event) {
    if (dropTypedAhead_) {
        dropTypedAhead_ = false;
        // Showing the screen comes first, so that whatever was typed before the user could see it
        // is dropped too.
        flushScreen();
        dropTypedAhead();
    }
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
    } else {
        // Keys already in (a paste, typing ahead) are all taken before the screen is shown;
        // once nothing more has come, it is shown before the wait.
        term::InputEvent in;
        bool got = (!pasteKeys_.empty() || terminal_.inputPending()) && nextInput(in, 0);
        if (!got) {
            flushScreen();
            // After an event idleDue_ is true, so the wait is 0 ms and an empty queue leads
            // straight to one idle pass. That pass clears the flag, and the next fetch sleeps for
            // msUntilIdleDue(), by default until input comes.
            got = nextInput(in, idleDue_ ? 0 : msUntilIdleDue());
        }
        if (!got)
            event = Event();
        else if (in.kind == term::InputKind::Paste)
            takePaste(in, event);
        else
            convert(in, event);
    }
    // Besides a wait that ran out, a size change or a refused paste ends here; the caller then
    // gets an empty event.
    if (event.what == evNothing) {
        idleDue_ = false;
        idle();
        return;
    }
    idleDue_ = true;
    // Status keys work in every modal loop, so they are looked at before anyone else. Only
    // the left button is taken here: other clicks take the normal path, where a derived
    // application's event fetch can still drop them before they press a key.
    const bool leftClick = event.what == evMouseDown && event.mouse.buttons == term::mbLeftButton;
    if (statusLine_ && (event.what == evKeyDown || (leftClick && statusLine_->mouseInView(event.mouse.where))))
        statusLine_->handleEvent(event);
}

void Application::handleEvent(Event& event) {
    Group::handleEvent(event);
    if (event.what == evKeyDown) {
        // Alt-1 ... Alt-9 bring up the window with that number
        uint8_t ch = altChar(event.keyDown.keyCode);
        if (ch >= '1' && ch <= '9' && desktop_ &&
            message(desktop_, evBroadcast, cmSelectWindowNum, MessageInfo::ofNumber(ch - '0')))
            clearEvent(event);
    }
    if (event.what == evCommand && event.message.command == cmQuit) {
        endModal(cmQuit);
        clearEvent(event);
    }
}

void Application::idle() {
    if (statusLine_) statusLine_->update();
    if (commandsChanged_) {
        // Cleared before the broadcast: a view that switches a command in answer sets the mark
        // again, and a later pass reports it.
        commandsChanged_ = false;
        message(this, evBroadcast, cmCommandSetChanged);
    }
}

void Application::setRowLimit(int rows) {
    rowLimit_ = rows;
    resizeScreen(terminal_.columns(), terminal_.rows());
}

void Application::resizeScreen(int columns, int rows) {
    // With a limit of 25, a terminal of 50 rows is used to 25 and one of 20 rows to 20.
    if (rowLimit_ > 0 && rows > rowLimit_) rows = rowLimit_;
    // The buffer must have its new size before redrawAll() draws the views into it.
    screen_.resize(columns, rows);
    changeBounds(Rect(0, 0, columns, rows));
    redrawAll();
}

void Application::redrawAll() {
    drawView();
    terminal_.invalidate();
}

void Application::placeCursor() {
    View* v = this;
    while (View* next = v->focusedChild()) v = next;
    term::CursorState c;
    // Both flags must be set and the cursor must lie inside the view; otherwise the default
    // CursorState is used. makeGlobal() turns the view's own coordinates into those of the screen.
    if (v != this && (v->state() & (sfCursorVis | sfFocused)) == (sfCursorVis | sfFocused) &&
        v->getExtent().contains(v->cursor)) {
        Point g = v->makeGlobal(v->cursor);
        c = {g.x, g.y, true, (v->state() & sfCursorIns) != 0};
    }
    screen_.cursor = c;
}

void Application::flushScreen() {
    // Worked out at each showing, since focus and cursor may have moved without any drawing.
    placeCursor();
    terminal_.present(screen_);
}

bool Application::nextInput(term::InputEvent& in, int ms) {
    // Queued keys come first and without waiting, so the rest of a paste stays ahead of newer
    // input.
    if (pasteKeys_.empty()) return terminal_.waitEvent(in, ms);
    in = pasteKeys_.front();
    pasteKeys_.pop_front();
    return true;
}

bool Application::waitInput(term::InputEvent& in, int ms) {
    if (!nextInput(in, ms)) return false;
    return in.kind != term::InputKind::Paste || typePaste(in);
}

bool Application::typePaste(term::InputEvent& in) {
    const std::vector<term::InputEvent> keys = term::pasteKeys(in.text);
    pasteKeys_.insert(pasteKeys_.end(), keys.begin(), keys.end());
    // The terminal is read only when the queue is empty, so the key taken here is the paste's
    // first. A paste that gives no keys leads to one look at the terminal without waiting.
    return nextInput(in, 0);
}

bool Application::pollWhileBusy(int ms) {
    // The idle pass runs before the showing, so a status line it changes appears at once. Posted
    // events stay in pending_ for the next getEvent().
    idle();
    flushScreen();
    term::InputEvent in;
    if (!waitInput(in, ms)) return false;
    if (in.kind == term::InputKind::Resize) {
        Event ignored;
        convert(in, ignored);
    }
    return in.kind == term::InputKind::Key && (in.keyCode == term::kbEsc || in.keyCode == term::kbCtrlC);
}

void Application::suspend() { terminal_.suspend(); }

void Application::resume() {
    terminal_.resume();
    // Whatever ran meanwhile may have written over the screen, so sending only changed cells would
    // not restore it.
    redrawAll();
}

}  // namespace ui
