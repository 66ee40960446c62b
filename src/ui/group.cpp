/*
 * Owns child views, hands events to them and runs modal loops. children_ is ordered from back to
 * front: drawing walks it forwards so that front views cover the others, while mouse hits and the
 * choice of a new current child walk it backwards. current_ is the child that gets keys and
 * commands in the focused pass, and setCurrent keeps sfSelected in step with it. Handlers may
 * insert or remove views at any time, so event passes walk a copy and check membership again
 * before each call.
 */
#include "ui/group.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "terminal/key_codes.h"
#include "ui/commands.h"

namespace ui {

Group::Group(const Rect& bounds) : View(bounds) {
    setOptions(ofSelectable, true);
    eventMask = evAll;
}

Group::~Group() {
    // Each child leaves the list and loses its owner before it is destroyed, front one first, so
    // its destructor cannot reach back into a group that is being taken apart.
    current_ = nullptr;
    while (!children_.empty()) {
        std::unique_ptr<View> v = std::move(children_.back());
        children_.pop_back();
        v->owner_ = nullptr;
    }
}

std::vector<View*> Group::children() const {
    std::vector<View*> views;
    views.reserve(children_.size());
    for (const auto& v : children_) views.push_back(v.get());
    return views;
}

// Compares addresses and never follows p, so it may be asked about a view that has since been
// destroyed. -1 means not a child.
int Group::indexOf(const View* p) const {
    auto it = std::find_if(children_.begin(), children_.end(), [p](const auto& v) { return v.get() == p; });
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

View& Group::insert(std::unique_ptr<View> p) { return insertBefore(std::move(p), nullptr); }

View& Group::insertBefore(std::unique_ptr<View> owned, View* target) {
    assert(owned && !owned->owner_ && "a view is inserted once, by its owner");
    View* p = owned.get();
    // Without a target, or with one that is not a child, the view goes to the front.
    int at = target ? indexOf(target) : -1;
    if (at < 0)
        children_.push_back(std::move(owned));
    else
        children_.insert(children_.begin() + at, std::move(owned));
    p->owner_ = this;
    // Centred once, at insertion: a view 49 wide in a group 80 wide gets left = 15.
    if (p->options() & ofCenterX) p->bounds_.move((width() - p->width()) / 2 - p->bounds_.left, 0);
    if (p->options() & ofCenterY) p->bounds_.move(0, (height() - p->height()) / 2 - p->bounds_.top);
    bool selectable = (p->options() & ofSelectable) && (p->state() & sfVisible);
    if (selectable && (!current_ || (p->options() & ofTopSelect))) setCurrent(p);
    // a shadow changes the views behind, so they are drawn again too
    if (p->state() & sfShadow)
        drawFromRoot(p->screenArea());
    else
        p->drawView();
    return *p;
}

std::unique_ptr<View> Group::remove(View* p) {
    int i = indexOf(p);
    if (i < 0) return nullptr;
    // Deselected while it is still a child with an owner; current_ is cleared so that nothing
    // points at a view about to leave.
    if (current_ == p) {
        p->setState(sfSelected, false);
        current_ = nullptr;
    }
    // Taken before owner_ is cleared, as the place on the screen depends on the owner.
    const Rect area = p->screenArea();
    std::unique_ptr<View> owned = std::move(children_[static_cast<size_t>(i)]);
    children_.erase(children_.begin() + i);
    p->owner_ = nullptr;
    // Runs after the erase, otherwise the search could choose p again.
    if (!current_) resetCurrent();
    drawFromRoot(area);
    return owned;
}

// The pointer returned by remove is dropped, which deletes the view; a view that is not a child is
// left alone.
void Group::destroy(View* p) { remove(p); }

void Group::forget(View* p) {
    // Releases ownership without deleting, so the view's lifetime is then the caller's concern.
    if (std::unique_ptr<View> owned = remove(p)) static_cast<void>(owned.release());
}

// index counts the places after p was taken out; -1 is the front and -2 directly in front of
// target. For A, B, C, moving A with -2 and target B leaves B, C, finds B at 0 and inserts at 1:
// B, A, C. A target that is not a child puts p at the back.
void Group::placeAt(View* p, int index, View* target) {
    int me = indexOf(p);
    if (me < 0) return;
    std::unique_ptr<View> owned = std::move(children_[static_cast<size_t>(me)]);
    children_.erase(children_.begin() + me);
    int n = static_cast<int>(children_.size());
    int at = index;
    if (index == -1)
        at = n;
    else if (index == -2)
        at = indexOf(target) + 1;
    at = std::clamp(at, 0, n);
    children_.insert(children_.begin() + at, std::move(owned));
    if (at != me) drawView();
}

void Group::resetCurrent() {
    // the front-most selectable child takes over
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        View* v = it->get();
        if ((v->options() & ofSelectable) && (v->state() & sfVisible) && !(v->state() & sfDisabled)) {
            setCurrent(v);
            return;
        }
    }
    setCurrent(nullptr);
}

void Group::setCurrent(View* p) {
    if (current_ == p) return;
    View* old = current_;
    // Switched before the two state calls, so code they reach already sees the new current child;
    // the old one is deselected first.
    current_ = p;
    if (old) old->setState(sfSelected, false);
    if (p) p->setState(sfSelected, true);
}

void Group::selectNext(bool backwards) {
    int n = static_cast<int>(children_.size());
    if (n == 0) return;
    // Without a current child the start is chosen so that the first step lands on the backmost
    // child going forwards and on the front one going backwards.
    int start = current_ ? indexOf(current_) : (backwards ? 0 : n - 1);
    for (int step = 1; step <= n; ++step) {
        // The remainder can be negative: with 5 children, one step back from 0 gives -1, and
        // adding 5 makes it 4. The last step returns to the start, so a lone selectable child is
        // focused again.
        int i = ((start + (backwards ? -step : step)) % n + n) % n;
        View* v = children_[static_cast<size_t>(i)].get();
        if ((v->options() & ofSelectable) && (v->state() & sfVisible) && !(v->state() & sfDisabled)) {
            v->focus();
            return;
        }
    }
}

// ---- modal loops ----

uint16_t Group::runModal(View& p) {
    // Saved on the stack, so modal views can nest and each one puts back the top view it found.
    View* saveTop = uiState().topView;
    Group* o = p.owner_;
    p.setState(sfModal, true);
    if (o) o->setCurrent(&p);
    uiState().topView = &p;
    uint16_t result = p.execute();
    uiState().topView = saveTop;
    p.setState(sfModal, false);
    return result;
}

void Group::restoreCurrent(View* saved) {
    // The saved view may have been destroyed during the modal loop; membership is checked before
    // its options are read.
    if (saved && indexOf(saved) >= 0 && (saved->options() & ofSelectable)) setCurrent(saved);
}

uint16_t Group::execView(View* p) {
    assert((!p || p->owner_) && "execView runs an inserted view; execAndDestroy takes one over");
    // Where asserts are compiled out, a view that was not inserted counts as cancelled.
    if (!p || !p->owner_) return cmCancel;
    View* saveCurrent = current_;
    const uint16_t result = runModal(*p);
    restoreCurrent(saveCurrent);
    return result;
}

uint16_t Group::execAndDestroyView(std::unique_ptr<View> view, const std::function<void(View&, uint16_t)>& read) {
    // Remembered before insert, which may itself make the new view current.
    View* saveCurrent = current_;
    View& p = insert(std::move(view));
    const uint16_t result = runModal(p);
    // Out of the group before focus goes back, as a view that was only visiting.
    std::unique_ptr<View> done = p.owner_ ? p.owner_->remove(&p) : nullptr;
    restoreCurrent(saveCurrent);
    // The view has left the group but still exists, so its data can be read; it is destroyed when
    // this function returns.
    if (done && read) read(*done, result);
    return result;
}

// The inner loop runs until a handler sets endState; when valid refuses that command, the outer
// loop clears it and goes on. Zero means "still running", so a command of 0 cannot end the loop.
uint16_t Group::execute() {
    do {
        endState = 0;
        do {
            Event e;
            getEvent(e);
            handleEvent(e);
        } while (endState == 0);
    } while (!valid(endState));
    return endState;
}

void Group::endModal(uint16_t command) {
    if (state() & sfModal)
        endState = command;
    else
        View::endModal(command);
}

bool Group::valid(uint16_t command) {
    // Giving up the focus concerns the current child alone, and only if it asks for validation;
    // any other command needs the consent of all children.
    if (command == cmReleasedFocus) return !current_ || !(current_->options() & ofValidate) || current_->valid(command);
    for (View* v : children())
        if (indexOf(v) >= 0 && !v->valid(command)) return false;
    return true;
}

// ---- events ----

namespace {

// The children as an event finds them, the front one first: a handler may insert or destroy
// views meanwhile. A group of up to 32 needs no heap, and every key passes several groups.
class FrontFirst {
public:
    explicit FrontFirst(const std::vector<std::unique_ptr<View>>& children) : count_(children.size()) {
        // 32 children still fit into small_; the 33rd moves the whole copy to large_, and data()
        // makes the same choice from count_.
        if (count_ > small_.size()) large_.resize(count_);
        View** out = data();
        for (auto it = children.rbegin(); it != children.rend(); ++it) *out++ = it->get();
    }
    View** begin() { return data(); }
    View** end() { return data() + count_; }

private:
    View** data() { return count_ > small_.size() ? large_.data() : small_.data(); }

    size_t count_;
    std::array<View*, 32> small_{};
    std::vector<View*> large_;
};

}  // namespace

void Group::handleChild(View* p, Event& event) {
    // p may come from a copy taken before another handler removed it.
    if (!p || indexOf(p) < 0) return;
    // A disabled child loses mouse and keyboard input but still receives commands and broadcasts.
    if ((p->state() & sfDisabled) && (event.what & (evMouse | evMouseWheel | evKeyboard))) return;
    if (!(event.what & p->eventMask)) return;
    p->handleEvent(event);
}

void Group::handleEvent(Event& event) {
    View::handleEvent(event);
    if (event.what == evNothing) return;

    if (event.what & (evKeyboard | evCommand)) {
        // One copy serves all three passes, so a view inserted by a handler does not join the pre-
        // or post-process pass of this event.
        FrontFirst copy(children_);
        // Reached in the owner's pre- or post-process pass, this group is not focused there:
        // a key goes only to the children that take part in that same pass, never to the
        // current child, which would otherwise see keys meant for the focused control.
        const Phase passed = owner() ? owner()->phase() : phFocused;
        if (event.what == evKeyDown && passed != phFocused) {
            const uint16_t option = passed == phPreProcess ? ofPreProcess : ofPostProcess;
            phase_ = passed;
            for (View* v : copy) {
                if (event.what == evNothing) break;
                if (v->options() & option) handleChild(v, event);
            }
            phase_ = phFocused;
            return;
        }
        phase_ = phPreProcess;
        for (View* v : copy) {
            if (event.what == evNothing) break;
            if (v->options() & ofPreProcess) handleChild(v, event);
        }
        phase_ = phFocused;
        // current_ is read only now, so a change made in the pre-process pass counts. A current
        // child that also has ofPreProcess sees the event again here unless it cleared it; phase_
        // tells the passes apart.
        if (event.what != evNothing) handleChild(current_, event);
        phase_ = phPostProcess;
        for (View* v : copy) {
            if (event.what == evNothing) break;
            if (v->options() & ofPostProcess) handleChild(v, event);
        }
        phase_ = phFocused;
    } else if (event.what & (evMouse | evMouseWheel)) {
        phase_ = phFocused;
        // The front visible view under the mouse ends the search, even if handleChild drops the
        // event because the view is disabled; nothing reaches the views behind it. Since the loop
        // stops after that call, it needs no copy.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            View* v = it->get();
            if ((v->state() & sfVisible) && v->mouseInView(event.mouse.where)) {
                handleChild(v, event);
                break;
            }
        }
    } else if (event.what & evBroadcast) {
        phase_ = phFocused;
        FrontFirst copy(children_);
        for (View* v : copy) {
            // A handler that clears a broadcast keeps it from the children further back.
            if (event.what == evNothing) break;
            handleChild(v, event);
        }
    }
}

// ---- drawing and geometry ----

void Group::draw() {
    const Group* root = this;
    while (root->owner()) root = root->owner();
    // The area is kept in the root group only. While it is set, children lying wholly outside are
    // skipped; without it all are drawn.
    const std::optional<Rect>& area = root->redrawArea_;
    for (View* v : children())
        if (!area || !v->globalBounds().intersect(*area).empty()) v->drawView();
}

void Group::changeBounds(const Rect& r) {
    Point delta = r.size() - size();
    // A mere move leaves the children alone, as their bounds are relative to the group.
    if (delta == Point{0, 0}) {
        View::changeBounds(r);
        return;
    }
    const Rect before = screenArea();
    {
        // The inner block ends the lock before drawFromRoot, which redraws old and new area
        // together once all children have their new bounds.
        DrawLock lock;
        setBounds(r);
        for (View* v : children()) v->changeBounds(v->calcBounds(delta));
    }
    drawFromRoot(before.unite(screenArea()));
}

void Group::setState(uint16_t flag, bool enable) {
    View::setState(flag, enable);
    // Active and dragging go to all children, focus only to the current one, so it follows a
    // single chain down the nested groups.
    if (flag & (sfActive | sfDragging))
        for (View* v : children()) v->setState(flag & (sfActive | sfDragging), enable);
    if ((flag & sfFocused) && current_) current_->setState(sfFocused, enable);
}

uint16_t Group::getHelpCtx() const {
    // The innermost current view with a context other than 0 wins; the group's own is the
    // fallback.
    uint16_t h = current_ ? current_->getHelpCtx() : 0;
    return h ? h : helpCtx;
}

term::ScreenBuffer* Group::screenBuffer() const {
    // Passed up to the outermost group, whose screen_ is the one used.
    if (owner()) return owner()->screenBuffer();
    return screen_;
}

}  // namespace ui
