#pragma once
// The base of everything on the screen: a rectangle with state, options, a palette,
// event handling and clipped drawing.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/screen_buffer.h"
#include "ui/command_set.h"
#include "ui/draw_buffer.h"
#include "ui/event.h"
#include "ui/geometry.h"
#include "ui/palette.h"
#include "ui/ui_state.h"

namespace ui {

class Group;

enum StateFlag : uint16_t {
    sfVisible = 0x0001,
    sfCursorVis = 0x0002,
    sfCursorIns = 0x0004,  // block cursor (overwrite)
    sfShadow = 0x0008,
    sfActive = 0x0010,
    sfSelected = 0x0020,
    sfFocused = 0x0040,
    sfDragging = 0x0080,
    sfDisabled = 0x0100,
    sfModal = 0x0200,
};

enum OptionFlag : uint16_t {
    ofSelectable = 0x0001,
    ofTopSelect = 0x0002,   // comes to the front when selected (windows)
    ofFirstClick = 0x0004,  // the click that selects it is handled too
    ofFramed = 0x0008,
    ofPreProcess = 0x0010,
    ofPostProcess = 0x0020,
    ofCenterX = 0x0100,
    ofCenterY = 0x0200,
    ofCentered = 0x0300,  // centred in its owner on insertion
    ofValidate = 0x0400,
    ofTileable = 0x0800,
};

enum GrowFlag : uint8_t {
    gfGrowLoX = 0x01,
    gfGrowLoY = 0x02,
    gfGrowHiX = 0x04,
    gfGrowHiY = 0x08,
    gfGrowAll = 0x0F,
};

enum DragMode : uint8_t {
    dmDragMove = 0x01,
    dmDragGrow = 0x02,
};

class View {
public:
    explicit View(const Rect& bounds);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Geometry; bounds are relative to the owner.
    Rect getBounds() const { return bounds_; }
    Rect getExtent() const { return Rect(0, 0, bounds_.width(), bounds_.height()); }
    Point origin() const { return bounds_.topLeft(); }
    Point size() const { return bounds_.size(); }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    void setBounds(const Rect& r) { bounds_ = r; }
    // Moves or resizes and redraws what changed.
    virtual void changeBounds(const Rect& r);
    // Like changeBounds, within sizeLimits.
    void locate(Rect r);
    void moveTo(int x, int y);
    virtual void sizeLimits(Point& minSize, Point& maxSize) const;
    // The bounds after the owner changed size by delta, following growMode.
    Rect calcBounds(Point delta) const;

    Point makeGlobal(Point local) const;
    Point makeLocal(Point global) const;
    Rect globalBounds() const;
    bool mouseInView(Point global) const;

    // State flags (sf...) change only through setState, which redraws and hands the focus
    // over; options (of...) through setOptions.
    uint16_t state() const { return state_; }
    uint16_t options() const { return options_; }
    void setOptions(uint16_t flags, bool enable) {
        options_ = enable ? options_ | flags : options_ & static_cast<uint16_t>(~flags);
    }
    uint16_t eventMask = evMouseDown | evKeyDown | evCommand;
    uint8_t growMode = 0;
    uint16_t helpCtx = 0;
    Point cursor;

    Group* owner() const { return owner_; }
    // The child that has the focus, for a group; none for any other view.
    virtual View* focusedChild() const { return nullptr; }
    bool getState(uint16_t flags) const { return (state_ & flags) == flags; }
    virtual void setState(uint16_t flag, bool enable);
    void show() {
        if (!(state_ & sfVisible)) setState(sfVisible, true);
    }
    void hide() {
        if (state_ & sfVisible) setState(sfVisible, false);
    }
    void select();
    bool focus();                     // selects this view and all its owners
    void makeFirst();                 // to the front of the owner's views
    void putInFrontOf(View* target);  // nullptr: to the back

    void setCursor(int x, int y) { cursor = {x, y}; }
    void showCursor() { setState(sfCursorVis, true); }
    void hideCursor() { setState(sfCursorVis, false); }
    void blockCursor() { setState(sfCursorIns, true); }
    void normalCursor() { setState(sfCursorIns, false); }

    // Events.
    // How a terminal paste reaches this view while it has the focus: as the keys typing its
    // text gives (the default), whole as one cmPasteText command, or not at all.
    enum class PasteTaking : uint8_t { asKeys, whole, refused };
    virtual PasteTaking pasteTaking(std::string_view text) const {
        (void)text;
        return PasteTaking::asKeys;
    }
    virtual void handleEvent(Event& event);
    void clearEvent(Event& event);
    virtual void getEvent(Event& event);
    virtual void putEvent(const Event& event);
    // Waits for the next mouse event of mask (or a button release); false on release.
    bool mouseEvent(Event& event, uint16_t mask);
    virtual uint16_t execute();
    virtual void endModal(uint16_t command);
    virtual bool valid(uint16_t command);
    virtual uint16_t getHelpCtx() const;

    // The enabled commands, shared by all views; the application resets them.
    static CommandSet& commands();
    static bool commandEnabled(uint16_t command) { return commands().has(command); }
    // The view running modally at the moment (the application itself at the outermost level).
    static View* topView();

    // Drawing.
    virtual void draw();
    void drawView();
    // Draws from the outermost owner on, for the part of the screen in area (screen
    // coordinates) only: what a removed, hidden or moved view left behind is painted over by
    // whatever lies under it; whatever lies wholly outside area is neither drawn nor written.
    void drawFromRoot(const Rect& area);
    // The screen cells the view takes, with its shadow.
    Rect screenArea() const;
    virtual Palette getPalette() const;
    uint8_t mapColor(uint8_t color) const;
    // Two colour numbers (low and high byte) mapped to two attributes.
    uint16_t getColor(uint16_t colors) const;
    void writeChar(int x, int y, uint8_t ch, uint8_t color, int count);
    // The first w cells of buf on each of h rows.
    void writeLine(int x, int y, int w, int h, const DrawBuffer& buf);
    // h rows of w cells each, one after another in cells, or each `stride` cells after the
    // one before.
    void writeBuf(int x, int y, int w, int h, const term::Cell* cells, int stride = 0);
    // What writeRows draws: row r's cells put into `cells`, and how many of them to show.
    struct RowSource {
        virtual int row(int r, term::Cell* cells) = 0;

    protected:
        ~RowSource() = default;
    };
    // h rows of at most w cells from (x, y), each asked of source when it is drawn. A row that
    // nothing covers, shades or cuts is put straight into the screen, any other through
    // scratch (w cells); either way a wide character in it must be whole, as in a DrawBuffer.
    void writeRows(int x, int y, int w, int h, RowSource& source, term::Cell* scratch);
    virtual term::ScreenBuffer* screenBuffer() const;
    // While one of these lives, drawView draws nothing (a group re-laying out its children).
    struct DrawLock {
        DrawLock() { ++uiState().drawLock; }
        ~DrawLock() { --uiState().drawLock; }
        DrawLock(const DrawLock&) = delete;
        DrawLock& operator=(const DrawLock&) = delete;
    };

    // Moves (dmDragMove) or resizes (dmDragGrow) by the mouse held down in event, or by
    // keys when event is a command: arrows move, Shift-arrows resize, Enter keeps, Esc undoes.
    void dragView(Event& event, uint8_t mode, Rect limits, Point minSize, Point maxSize);

protected:
    // The flags a view starts with, set while it has no owner: nothing to redraw or hand over yet.
    void setInitialState(uint16_t flags) {
        assert(!owner_ && "an inserted view changes state through setState");
        state_ |= flags;
    }

private:
    friend class Group;
    enum class Exposure { hidden, visible, shadowed };
    // What lies over this view on the screen, gathered once for a whole run of cells.
    struct Cover;
    Cover cover() const;
    void putCovered(const Cover& cover, term::ScreenBuffer& screen, int x, int y, term::Cell cell);
    void putRow(const Cover& cover, term::ScreenBuffer& screen, int x, int y, int w, const term::Cell* cells);
    static void settleRow(const Cover& cover, term::ScreenBuffer& screen, int x, int y, int w);

    Group* owner_ = nullptr;
    Rect bounds_;
    uint16_t state_ = sfVisible;
    uint16_t options_ = 0;
};

// Sends an event to receiver; returns the view that cleared it, nullptr if none did.
View* message(View* receiver, uint16_t what, uint16_t command, MessageInfo info = {});

// How far a shadow reaches right and down (uiState().shadowSize); the editor's tall screen
// mode narrows it.
// Attribute a shadow gives the cells it falls on.
inline constexpr uint8_t shadowAttribute = 0x08;

}  // namespace ui
