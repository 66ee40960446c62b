/*
 * Implements what views share: placing, state flags, focus, event helpers, colour lookup, dragging
 * and writing to the screen. Bounds are relative to the owner, so walks along owner_ give screen
 * positions, resolve colours and find the root group. Output goes straight into the screen buffer:
 * cover() gathers what hides or shadows the view, and the row writers copy only the cells that
 * show. A change that uncovers other views redraws from the root, limited to the area affected.
 */
#include "ui/view.h"

#include <algorithm>
#include <array>
#include <vector>

#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/group.h"
#include "ui/hot_key.h"

namespace ui {

View::View(const Rect& bounds) : bounds_(bounds) {}

// Removes the references to this view that would otherwise dangle: those its owner holds and the
// modal view of the run.
View::~View() {
    if (owner_) owner_->forget(this);
    if (uiState().topView == this) uiState().topView = nullptr;
}

CommandSet& View::commands() { return uiState().commands; }

View* View::topView() { return uiState().topView; }

// ---- geometry ----

void View::changeBounds(const Rect& r) {
    if (r == bounds_) return;
    // Taken before the bounds change, so that the redraw covers both the cells left behind and
    // those newly occupied, shadows included.
    const Rect before = screenArea();
    bounds_ = r;
    drawFromRoot(before.unite(screenArea()));
}

void View::sizeLimits(Point& minSize, Point& maxSize) const {
    minSize = {0, 0};
    if (owner_)
        maxSize = owner_->size();
    else
        maxSize = {0x7FFF, 0x7FFF};
}

void View::locate(Rect r) {
    Point minSize, maxSize;
    sizeLimits(minSize, maxSize);
    // The inner max keeps the clamp's limits in order when the owner is smaller than the minimum;
    // the minimum wins then, so min 16 with max 10 gives 16.
    r.right = r.left + std::clamp(r.width(), minSize.x, std::max(minSize.x, maxSize.x));
    r.bottom = r.top + std::clamp(r.height(), minSize.y, std::max(minSize.y, maxSize.y));
    changeBounds(r);
}

void View::moveTo(int x, int y) {
    Rect r = bounds_;
    r.move(x - r.left, y - r.top);
    locate(r);
}

// delta is the owner's change in size. For columns 2 to 10 and a delta of 5, gfGrowHiX alone
// stretches the view to 2 to 15, while both X flags shift it to 7 to 15.
Rect View::calcBounds(Point delta) const {
    Rect r = bounds_;
    if (growMode & gfGrowLoX) r.left += delta.x;
    if (growMode & gfGrowHiX) r.right += delta.x;
    if (growMode & gfGrowLoY) r.top += delta.y;
    if (growMode & gfGrowHiY) r.bottom += delta.y;
    Point minSize, maxSize;
    sizeLimits(minSize, maxSize);
    // Only the minimum is enforced here; a view may come out larger than its maximum.
    r.right = r.left + std::max(r.width(), minSize.x);
    r.bottom = r.top + std::max(r.height(), minSize.y);
    // The owner has its new size by now: a centred view is centred in that one.
    if (owner_ && (options_ & ofCenterX)) r.move((owner_->width() - r.width()) / 2 - r.left, 0);
    if (owner_ && (options_ & ofCenterY)) r.move(0, (owner_->height() - r.height()) / 2 - r.top);
    return r;
}

Point View::makeGlobal(Point p) const {
    for (const View* v = this; v; v = v->owner_) p = p + v->bounds_.topLeft();
    return p;
}

Point View::makeLocal(Point p) const {
    for (const View* v = this; v; v = v->owner_) p = p - v->bounds_.topLeft();
    return p;
}

Rect View::globalBounds() const {
    Point o = makeGlobal({0, 0});
    return Rect(o.x, o.y, o.x + width(), o.y + height());
}

bool View::mouseInView(Point global) const { return getExtent().contains(makeLocal(global)); }

// ---- state ----

void View::setState(uint16_t flag, bool enable) {
    uint16_t old = state_;
    if (enable)
        state_ |= flag;
    else
        state_ &= static_cast<uint16_t>(~flag);
    // Without a real change there is no redraw and no broadcast.
    if (old == state_) return;

    if (flag & sfVisible) {
        if (owner_) {
            // state_ is already updated, so the owner chooses its new current view with this one's
            // new visibility in place. Showing a selectable view matters only when the owner has
            // no current view.
            if (!enable && owner_->current_ == this)
                owner_->resetCurrent();
            else if (enable && !owner_->current_ && (options() & ofSelectable))
                owner_->resetCurrent();
            if (enable)
                drawView();
            else
                drawFromRoot(screenArea());
        }
    }
    if (flag & sfSelected) {
        // Focus follows selection only while the owner itself has the focus; in an unfocused
        // window a view can be selected without being focused. The nested call then sends the
        // focus broadcast.
        if (owner_ && (owner_->state() & sfFocused)) setState(sfFocused, enable);
    }
    if (flag & sfFocused) {
        if (owner_) message(owner_, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
    }
    if (flag & (sfCursorVis | sfCursorIns)) {
        // the application places the cursor when it shows the screen
    }
}

void View::select() {
    if (!(options() & ofSelectable) || !owner_) return;
    if (options() & ofTopSelect) makeFirst();
    owner_->setCurrent(this);
}

// Focuses the owners from the outside in and then selects this view. The answer is false when an
// owner refuses, or when the owner's current view has ofValidate and does not agree to release the
// focus; this view is then not selected.
bool View::focus() {
    if (state() & (sfSelected | sfModal)) {
        // A selected view may still sit in an owner without the focus, so the request goes up. A
        // modal view ends the climb.
        if (owner_ && !(state() & sfModal) && !(owner_->state() & sfFocused)) return owner_->focus();
        return true;
    }
    if (owner_ && !owner_->focus()) return false;
    if (owner_ && owner_->current_ && owner_->current_ != this && (owner_->current_->options() & ofValidate) &&
        !owner_->current_->valid(cmReleasedFocus))
        return false;
    select();
    return true;
}

void View::makeFirst() {
    if (owner_) owner_->placeAt(this, -1);
}

void View::putInFrontOf(View* target) {
    if (!owner_ || target == this) return;
    if (!target) {
        owner_->placeAt(this, 0);
        return;
    }
    // A target that is not a child of the same owner leaves the order as it is.
    if (owner_->indexOf(target) < 0) return;
    owner_->placeAt(this, -2, target);
}

// ---- events ----

void View::handleEvent(Event& event) {
    if (event.what == evMouseDown && (options() & ofSelectable) && !(state() & (sfSelected | sfDisabled))) {
        // The press that brings the focus is used up by that, unless the view got the focus and
        // has ofFirstClick; only then do derived handlers see the click as well.
        if (!focus() || !(options() & ofFirstClick)) clearEvent(event);
    }
}

void View::clearEvent(Event& event) {
    event.what = evNothing;
    event.message.info = this;
}

void View::getEvent(Event& event) {
    if (owner_)
        owner_->getEvent(event);
    else
        event.what = evNothing;
}

void View::putEvent(const Event& event) {
    if (owner_) owner_->putEvent(event);
}

// Waits for an event in the mask or for the button's release, and drops whatever else arrives
// meanwhile. False means the release, with the event still holding where it happened.
bool View::mouseEvent(Event& event, uint16_t mask) {
    do {
        getEvent(event);
    } while (!(event.what & (mask | evMouseUp)));
    return event.what != evMouseUp;
}

uint16_t View::execute() { return cmCancel; }

void View::endModal(uint16_t command) {
    // Passes the request to the view whose modal loop runs. The test against this keeps that view
    // from calling itself without end when it gets here.
    if (View* top = topView(); top && top != this) top->endModal(command);
}

bool View::valid(uint16_t) { return true; }

uint16_t View::getHelpCtx() const { return helpCtx; }

// Returns the view that cleared the message, or nullptr when there was no receiver or the event
// was left uncleared.
View* message(View* receiver, uint16_t what, uint16_t command, MessageInfo info) {
    if (!receiver) return nullptr;
    Event e = Event::makeMessage(what, command, info);
    receiver->handleEvent(e);
    // A view that clears an event puts itself in as its info.
    if (e.what == evNothing) return e.message.info.view();
    return nullptr;
}

// ---- drawing ----

void View::draw() {
    DrawBuffer b(width());
    b.moveChar(0, ' ', mapColor(1), width());
    writeLine(0, 0, width(), height(), b);
}

void View::drawView() {
    if ((state() & sfVisible) && uiState().drawLock == 0) draw();
}

void View::drawFromRoot(const Rect& area) {
    if (area.empty()) return;
    // A view without an owner can serve as the root only if it is a group; any other simply draws
    // itself.
    Group* root = owner_ ? owner_ : dynamic_cast<Group*>(this);
    if (!root) {
        drawView();
        return;
    }
    while (root->owner_) root = root->owner_;
    // Saved and put back because one redraw can start inside another. While the area is set,
    // cover() clips each write to it.
    const std::optional<Rect> saved = root->redrawArea_;
    root->redrawArea_ = area;
    root->drawView();
    root->redrawArea_ = saved;
}

Rect View::screenArea() const {
    const Rect bounds = globalBounds();
    if (!(state_ & sfShadow)) return bounds;
    const Point shadowSize = uiState().shadowSize;
    // With a shadow size of {2, 1}, a view of 10 x 5 gives an area of 12 x 6.
    Rect shadow = bounds;
    shadow.move(shadowSize.x, shadowSize.y);
    return bounds.unite(shadow);
}

Palette View::getPalette() const { return {}; }

// Each palette on the way up translates the number into the numbering of the next owner that has
// one, and the last result is the attribute. A scroll bar's colour 2, for example, becomes 5 and
// is then looked up as entry 5 further out.
uint8_t View::mapColor(uint8_t color) const {
    for (const View* v = this; v; v = v->owner_) {
        Palette p = v->getPalette();
        if (p.empty()) continue;
        // Numbers count from 1, hence the index color - 1; 0 and numbers past the end stop the
        // walk.
        if (color == 0 || color > p.size()) return errorAttribute;
        color = p[color - 1];
    }
    return color;
}

uint16_t View::getColor(uint16_t colors) const {
    uint16_t lo = mapColor(static_cast<uint8_t>(colors & 0xFF));
    // A high byte of 0 means no second colour and stays 0; mapping it could turn it into
    // errorAttribute.
    uint16_t hi = (colors >> 8) ? mapColor(static_cast<uint8_t>(colors >> 8)) : 0;
    return static_cast<uint16_t>((hi << 8) | lo);
}

term::ScreenBuffer* View::screenBuffer() const { return owner_ ? owner_->screenBuffer() : nullptr; }

// What stands between a view and the screen, in screen coordinates. It is gathered once per write,
// so that rows and cells can be tested without walking the owners again, and holds only until a
// view moves, is reordered or changes its state.
struct View::Cover {
    bool hidden = false;  // the view or one of its owners is not shown
    Point origin;         // the view's top left corner on the screen
    Rect clip;            // within the view and every owner
    std::vector<Rect> above;
    std::vector<Rect> shadows;

    Exposure at(Point g) const {
        if (hidden || !clip.contains(g)) return Exposure::hidden;
        // Covering views are tested before shadows: a cell under both is hidden, not darkened.
        for (const Rect& r : above)
            if (r.contains(g)) return Exposure::hidden;
        for (const Rect& r : shadows)
            if (r.contains(g)) return Exposure::shadowed;
        return Exposure::visible;
    }
    // The w screen cells from (gx, gy) on when all of them show the view in full; else none.
    term::Cell* openRow(term::ScreenBuffer& screen, int gx, int gy, int w) const {
        if (hidden || gy < clip.top || gy >= clip.bottom || gx < clip.left || gx + w > clip.right) return nullptr;
        // The clip comes from the views alone and may reach past the screen, so the screen's edges
        // are tested separately.
        if (gy < 0 || gy >= screen.height() || gx < 0 || gx + w > screen.width()) return nullptr;
        for (const std::vector<Rect>* rects : {&above, &shadows})
            for (const Rect& r : *rects)
                if (gy >= r.top && gy < r.bottom && r.left < gx + w && r.right > gx) return nullptr;
        return &screen.at(gx, gy);
    }
    // Calls f(from, to, exposure) for the runs of screen row gy's cells [a, b) (inside the
    // clip) that lie under one exposure, left to right: the edges of what lies over the row
    // or shadows it split it, so no cell is asked on its own.
    template <typename F>
    void forEachRun(int gy, int a, int b, F f) const {
        // A fixed array avoids an allocation for each row. When it is full, the fallback asks cell
        // by cell, which gives the same result more slowly.
        std::array<int, 32> edges{};
        size_t n = 0;
        edges[n++] = a;
        for (const std::vector<Rect>* rects : {&above, &shadows})
            for (const Rect& r : *rects) {
                if (gy < r.top || gy >= r.bottom) continue;
                for (int e : {r.left, r.right}) {
                    if (e <= a || e >= b) continue;
                    if (n == edges.size()) {
                        for (int x = a; x < b; ++x) f(x, x + 1, at({x, gy}));
                        return;
                    }
                    edges[n++] = e;
                }
            }
        // The first entry is a and the others are all greater, so the sort can leave it in place.
        // For cells 0 to 10 under a rectangle from 3 to 6, the runs are 0-3, 3-6 and 6-10.
        std::sort(edges.begin() + 1, edges.begin() + static_cast<std::ptrdiff_t>(n));
        for (size_t i = 0; i < n; ++i) {
            const int to = i + 1 < n ? edges[i + 1] : b;
            // Equal edges give empty runs, which are skipped. No edge lies inside a run, so its
            // first cell speaks for all of it.
            if (edges[i] < to) f(edges[i], to, at({edges[i], gy}));
        }
    }
};

View::Cover View::cover() const {
    Cover c;
    c.origin = makeGlobal({0, 0});
    c.clip = Rect(c.origin.x, c.origin.y, c.origin.x + width(), c.origin.y + height());
    const Group* root = nullptr;
    const Point shadowSize = uiState().shadowSize;
    Point origin = c.origin;  // of v; its owner's lies its bounds' corner above and left
    for (const View* v = this;; v = v->owner_) {
        // One invisible owner is enough to hide the view.
        if (!(v->state() & sfVisible)) c.hidden = true;
        c.clip = c.clip.intersect(Rect(origin.x, origin.y, origin.x + v->width(), origin.y + v->height()));
        Group* o = v->owner_;
        if (!o) break;
        root = o;
        // From here on origin is the owner's corner, which the children's bounds are relative to.
        origin = origin - v->bounds_.topLeft();
        // Children later in the list lie in front of v, so only those can cover it or cast a
        // shadow on it. Repeating this at each level also catches the neighbours of every owner.
        for (size_t k = static_cast<size_t>(o->indexOf(v)) + 1; k < o->children_.size(); ++k) {
            const View* s = o->children_[k].get();
            if (!(s->state() & sfVisible)) continue;
            // the clip only shrinks on the way out: what misses it now never matters
            Rect sb = s->bounds_;
            sb.move(origin.x, origin.y);
            if (!sb.intersect(c.clip).empty()) c.above.push_back(sb);
            if (s->state() & sfShadow) {
                sb.move(shadowSize.x, shadowSize.y);
                if (!sb.intersect(c.clip).empty()) c.shadows.push_back(sb);
            }
        }
    }
    // Set by drawFromRoot: cells outside the area being redrawn are left untouched.
    if (root && root->redrawArea_) c.clip = c.clip.intersect(*root->redrawArea_);
    // What lies beside the view, not over it, need not be asked for each cell.
    const auto outside = [&c](const Rect& r) { return r.intersect(c.clip).empty(); };
    std::erase_if(c.above, outside);
    std::erase_if(c.shadows, outside);
    return c;
}

// Half a wide character left on the screen (cut by the view's edge, a covering view, or a
// cell written over its other half) shows as a blank.
void View::settleRow(const Cover& cover, term::ScreenBuffer& screen, int x, int y, int w) {
    const int gy = cover.origin.y + y;
    if (gy < 0 || gy >= screen.height()) return;
    const int gx = cover.origin.x + x;
    term::settleWide(&screen.at(0, gy), screen.width(), std::max(gx, 0), std::min(gx + w, screen.width()));
}

void View::putCovered(const Cover& cover, term::ScreenBuffer& screen, int x, int y, term::Cell cell) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    const Point g{cover.origin.x + x, cover.origin.y + y};
    if (!screen.contains(g.x, g.y)) return;
    switch (cover.at(g)) {
    case Exposure::hidden: return;
    // A shadow keeps the character and replaces only its colours.
    case Exposure::shadowed: cell.attr = shadowAttribute; break;
    case Exposure::visible: break;
    }
    screen.at(g.x, g.y) = cell;
}

void View::writeChar(int x, int y, uint8_t ch, uint8_t color, int count) {
    uint8_t attr = mapColor(color);
    term::ScreenBuffer* s = screenBuffer();
    if (!s || count <= 0) return;
    const Cover c = cover();
    for (int i = 0; i < count; ++i) putCovered(c, *s, x + i, y, term::cp437Cell(ch, attr));
    // Settled once after the whole run, when both halves of any wide character it touched are
    // final.
    settleRow(c, *s, x, y, count);
}

// Copies one row of w cells to where the view shows. The vertical tests come first, so a row off
// the clip or the screen costs no further work.
void View::putRow(const Cover& cover, term::ScreenBuffer& screen, int x, int y, int w, const term::Cell* cells) {
    const int gy = cover.origin.y + y;
    if (cover.hidden || gy < cover.clip.top || gy >= cover.clip.bottom || gy < 0 || gy >= screen.height()) return;
    const int gx = cover.origin.x + x;
    // from and to are offsets into cells: a row that starts at screen column -3 begins with its
    // cell 3.
    const int from = std::max({0, cover.clip.left - gx, -gx});
    const int to = std::min({w, cover.clip.right - gx, screen.width() - gx});
    if (from >= to) return;
    term::Cell* row = &screen.at(0, gy);
    bool whole = true;
    cover.forEachRun(gy, gx + from, gx + to, [&](int a, int b, Exposure exposure) {
        if (exposure == Exposure::hidden) return;
        // Shifted so that the screen column indexes both the source and the row.
        const term::Cell* source = cells - gx;
        for (int c = a; c < b; ++c) {
            row[c] = source[c];
            // Notes whether any copied cell is part of a wide character. If none is, settling the
            // borders of each run is enough; otherwise the whole row is settled at the end, since
            // a run's edge may have cut a character.
            whole &= source[c].part == term::CellPart::Whole;
        }
        if (exposure == Exposure::shadowed)
            for (int c = a; c < b; ++c) row[c].attr = shadowAttribute;
        // Cells of one column each break at most the wide characters they border.
        settleBorders(row, screen.width(), a, b);
    });
    if (!whole) settleRow(cover, screen, x, y, w);
}

void View::writeLine(int x, int y, int w, int h, const DrawBuffer& buf) {
    term::ScreenBuffer* s = screenBuffer();
    // The one buffer is repeated on all h rows, and w may not exceed what it holds.
    w = std::min(w, buf.size());
    if (!s || w <= 0 || h <= 0) return;
    const Cover cv = cover();
    for (int r = 0; r < h; ++r) putRow(cv, *s, x, y + r, w, buf.data());
}

// Asks the source for one row at a time. Where a row is fully visible, the source writes straight
// into the screen and saves a copy; elsewhere it fills scratch, which putRow then clips and
// shades.
void View::writeRows(int x, int y, int w, int h, RowSource& source, term::Cell* scratch) {
    term::ScreenBuffer* s = screenBuffer();
    if (!s || w <= 0 || h <= 0) return;
    const Cover cv = cover();
    for (int r = 0; r < h; ++r) {
        const int gx = cv.origin.x + x, gy = cv.origin.y + y + r;
        term::Cell* cells = cv.openRow(*s, gx, gy, w);
        if (!cells) {
            putRow(cv, *s, x, y + r, std::clamp(source.row(r, scratch), 0, w), scratch);
            continue;
        }
        // The returned length is limited to 0..w, so a bad count cannot move the border work
        // outside the row.
        const int n = std::clamp(source.row(r, cells), 0, w);
        // The row's own wide characters are whole: only those it borders can be broken.
        settleBorders(&s->at(0, gy), s->width(), gx, gx + n);
    }
}

void View::writeBuf(int x, int y, int w, int h, const term::Cell* cells, int stride) {
    term::ScreenBuffer* s = screenBuffer();
    if (!s || w <= 0 || h <= 0) return;
    // stride is the distance between rows in cells, which allows a part of a wider buffer to be
    // written; 0 or less means the rows follow one another directly.
    const auto step = static_cast<size_t>(stride > 0 ? stride : w);
    const Cover cv = cover();
    for (int r = 0; r < h; ++r) putRow(cv, *s, x, y + r, w, cells + static_cast<size_t>(r) * step);
}

// ---- data ----

// ---- dragging ----

namespace {

// Works out the new bounds for one drag step without touching the view. Moving keeps the size and
// growing keeps the top left corner.
Rect dragged(Rect r, uint8_t mode, Point delta, Rect limits, Point minSize, Point maxSize) {
    if (mode & dmDragMove) {
        r.move(delta.x, delta.y);
        // keep at least the top row and part of the width reachable
        int dx = 0, dy = 0;
        if (r.right <= limits.left) dx = limits.left - r.right + 1;
        // With limits from 0 to 80 and a view moved to column 82, dx is 80 - 1 - 82 = -3, so the
        // left edge lands on 79 and one column stays in reach.
        if (r.left >= limits.right) dx = limits.right - 1 - r.left;
        if (r.top < limits.top) dy = limits.top - r.top;
        if (r.top >= limits.bottom) dy = limits.bottom - 1 - r.top;
        r.move(dx, dy);
    } else {
        int w = std::clamp(r.width() + delta.x, minSize.x, std::max(minSize.x, maxSize.x));
        int h = std::clamp(r.height() + delta.y, minSize.y, std::max(minSize.y, maxSize.y));
        r.right = r.left + w;
        r.bottom = r.top + h;
    }
    return r;
}

}  // namespace

// Runs its own event loop: a drag begun with the mouse lasts until the button's release, any other
// until Enter or Esc. sfDragging is set throughout and cleared on each way out.
void View::dragView(Event& event, uint8_t mode, Rect limits, Point minSize, Point maxSize) {
    setState(sfDragging, true);
    if (event.what == evMouseDown) {
        Point last = event.mouse.where;
        while (mouseEvent(event, evMouseMove | evMouseAuto)) {
            Point d = event.mouse.where - last;
            if (d == Point{0, 0}) continue;
            Rect r = dragged(getBounds(), mode, d, limits, minSize, maxSize);
            // a position the limits refuse does not move the anchor either
            Rect prev = getBounds();
            // Suppose the pointer goes 5 columns right but the maximum width lets the view grow by
            // 2: last advances by 2, and the pointer must come back over the other 3 before the
            // view starts to shrink.
            changeBounds(r);
            if (mode & dmDragMove)
                last = last + (r.topLeft() - prev.topLeft());
            else
                last = last + (r.size() - prev.size());
        }
    } else {
        // Kept so that Esc can restore the bounds from before the first step.
        Rect saved = getBounds();
        while (true) {
            Event e;
            getEvent(e);
            // Events other than keys are taken and dropped while the keyboard drags.
            if (e.what != evKeyDown) continue;
            bool shift = (e.keyDown.shiftState & (term::kbLeftShift | term::kbRightShift)) != 0;
            Point d{0, 0};
            switch (e.keyDown.keyCode) {
            case term::kbLeft: d = {-1, 0}; break;
            case term::kbRight: d = {1, 0}; break;
            case term::kbUp: d = {0, -1}; break;
            case term::kbDown: d = {0, 1}; break;
            case term::kbCtrlLeft: d = {-8, 0}; break;
            case term::kbCtrlRight: d = {8, 0}; break;
            case term::kbEnter: setState(sfDragging, false); return;
            case term::kbEsc:
                changeBounds(saved);
                setState(sfDragging, false);
                return;
            default: continue;
            }
            // Shift chooses growing where the mode allows it. Without Shift, moving has
            // precedence, and a mode that allows only growing grows with the plain arrows.
            uint8_t m = (shift && (mode & dmDragGrow)) ? dmDragGrow : (mode & dmDragMove ? dmDragMove : dmDragGrow);
            changeBounds(dragged(getBounds(), m, d, limits, minSize, maxSize));
        }
    }
    setState(sfDragging, false);
}

}  // namespace ui
