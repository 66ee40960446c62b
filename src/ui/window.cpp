/*
 * Gives a group its frame, its title and the commands that move, resize, zoom and close it. An
 * event goes through Group::handleEvent first, and the window then acts on what is left of it,
 * each command needing its bits in flags. Zooming swaps the bounds between the owner's extent and
 * one remembered rectangle.
 */
#include "ui/window.h"

#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/frame.h"

namespace ui {

Window::Window(const Rect& bounds, std::string t, int n) : Group(bounds), title(std::move(t)), number(n) {
    setInitialState(sfShadow);
    // Only a window that asks for it (an editor's) takes part in tiling and cascading.
    setOptions(ofSelectable | ofTopSelect, true);
    zoomRect_ = bounds;
    // insert takes over the unique_ptr, so frame_ is only a borrowed pointer.
    frame_ = &insert(std::make_unique<Frame>(getExtent()));
}

Palette Window::getPalette() const {
    switch (palette) {
    case wpCyanWindow: return cyanWindowPalette;
    case wpGrayWindow: return grayWindowPalette;
    default: return blueWindowPalette;
    }
}

void Window::sizeLimits(Point& minSize, Point& maxSize) const {
    View::sizeLimits(minSize, maxSize);
    minSize = minWindowSize;
}

void Window::close() {
    if (state() & sfModal) {
        // A modal window is not destroyed here; it posts cmCancel for itself instead.
        putEvent(Event::command(cmCancel, this));
        return;
    }
    if (!valid(cmClose)) return;
    if (owner()) owner()->destroy(this);
}

std::string Window::getTitle(int) const { return title; }

// Zoomed is not stored but read from the bounds, so a window dragged to the owner's full extent
// counts too.
bool Window::isZoomed() const { return owner() && getBounds() == owner()->getExtent(); }

void Window::zoom() {
    if (!owner()) return;
    if (!isZoomed()) {
        zoomRect_ = getBounds();
        locate(owner()->getExtent());
    } else {
        locate(zoomRect_);
    }
}

void Window::setState(uint16_t flag, bool enable) {
    Group::setState(flag, enable);
    if (flag & sfSelected) {
        // Calls this override again, but with sfActive alone, so the sfSelected test fails and the
        // recursion ends there.
        setState(sfActive, enable);
        if (frame_) frame_->drawView();
    }
}

void Window::handleEvent(Event& event) {
    Group::handleEvent(event);
    if (event.what == evCommand) {
        bool forMe = event.message.info.isNone() || event.message.info.refersTo(this);
        switch (event.message.command) {
        case cmResize:
            if (forMe && (flags & (wfMove | wfGrow)) && owner()) {
                clearEvent(event);
                // dragView takes a command event as a drag by keys, so it gets a fresh one in
                // place of the cleared event.
                Event e = Event::command(cmResize);
                Point minSize, maxSize;
                sizeLimits(minSize, maxSize);
                uint8_t mode = (flags & wfMove ? dmDragMove : 0) | (flags & wfGrow ? dmDragGrow : 0);
                dragView(e, mode, owner()->getExtent(), minSize, maxSize);
            }
            break;
        case cmClose:
            if (forMe && (flags & wfClose)) {
                clearEvent(event);
                close();  // may delete this window: nothing may follow
                return;
            }
            break;
        case cmZoom:
            if (forMe && (flags & wfZoom)) {
                clearEvent(event);
                zoom();
            }
            break;
        default: break;
        }
    } else if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == term::kbTab || event.keyDown.keyCode == term::kbShiftTab) {
            selectNext(event.keyDown.keyCode == term::kbShiftTab);
            clearEvent(event);
        }
    } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum) {
        // Number 0 means unnumbered and never matches. Clearing the broadcast tells a sender using
        // message() which window took it.
        if (number != wnNoNumber && event.message.info.number() == number && (options() & ofSelectable)) {
            focus();
            clearEvent(event);
        }
    }
}

}  // namespace ui
