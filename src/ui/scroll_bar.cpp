/*
 * Turns keys, clicks, drags and wheel steps into a value within a range and draws the bar for it.
 * ScrollRange does the arithmetic between values, cells and parts of the bar. ScrollBar translates
 * input into a new value and sends it through its own setParams, the one place that changes the
 * range, redraws and tells the owner. Clamping happens there too, so a step worked out on the way
 * may overshoot either end.
 */
#include "ui/scroll_bar.h"

#include <algorithm>

#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/draw_buffer.h"
#include "ui/group.h"

namespace ui {

void ScrollRange::setParams(int value, int min, int max, int pageStep, int arrowStep) {
    min_ = min;
    // Raising max first keeps the bounds of the clamp below in order; min 5 with max 2 becomes the
    // single value 5.
    max_ = std::max(min, max);
    value_ = std::clamp(value, min_, max_);
    pageStep_ = pageStep;
    arrowStep_ = arrowStep;
}

int ScrollRange::thumbPos(int length) const {
    const int track = length - 3;  // cells the thumb can move over, minus one
    // Equal limits would divide by zero below, so the thumb rests in the first cell after the
    // arrow.
    if (track <= 0 || max_ == min_) return 1;
    // On 13 cells with a range of 0 to 100 the track is 10; value 50 gives (500 + 50) / 100 = 5,
    // so the thumb stands in cell 6.
    const long offset = static_cast<long>(value_ - min_) * track;
    // Rounded so the thumb reaches both ends exactly at min and max.
    return 1 + static_cast<int>((offset + (max_ - min_) / 2) / (max_ - min_));
}

int ScrollRange::valueAt(int pos, int length) const {
    const int track = length - 3;
    if (track <= 0) return value_;
    // The reverse of thumbPos: cell 6 of 13 with 0 to 100 gives (500 + 5) / 10 = 50. A pointer on
    // an arrow or past the bar counts as the nearest track cell, so dragging beyond an end yields
    // min or max.
    pos = std::clamp(pos, 1, length - 2) - 1;
    const long span = static_cast<long>(max_ - min_) * pos;
    return min_ + static_cast<int>((span + track / 2) / track);
}

ScrollPart ScrollRange::partAt(int pos, int length) const {
    if (pos < 0 || pos >= length) return ScrollPart::Outside;
    // The arrows are tested before the thumb, so a bar of two cells consists of arrows only,
    // although thumbPos still returns 1 for it.
    if (pos == 0) return ScrollPart::ArrowBack;
    if (pos == length - 1) return ScrollPart::ArrowForward;
    const int thumb = thumbPos(length);
    if (pos < thumb) return ScrollPart::PageBack;
    if (pos > thumb) return ScrollPart::PageForward;
    return ScrollPart::Thumb;
}

int ScrollRange::stepFor(ScrollPart part) const {
    switch (part) {
    case ScrollPart::ArrowBack: return value_ - arrowStep_;
    case ScrollPart::ArrowForward: return value_ + arrowStep_;
    case ScrollPart::PageBack: return value_ - pageStep_;
    case ScrollPart::PageForward: return value_ + pageStep_;
    default: return value_;
    }
}

}  // namespace ui

// ---- the view ----

namespace ui {

namespace {

const std::array<uint8_t, 3> scrollBarPalette{dcScrollBarPage, dcScrollBarControls, dcScrollBarControls};

enum class KeyAction { Part, Min, Max };

struct ScrollKey {
    uint16_t keyCode;
    bool vertical;
    KeyAction action;
    ScrollPart part;
};

// A key counts only together with the orientation, so a vertical bar leaves Left and Right alone.
// The part matters only in the Part rows; the Min and Max rows ignore it.
constexpr ScrollKey scrollKeys[] = {
    {term::kbUp, true, KeyAction::Part, ScrollPart::ArrowBack},
    {term::kbDown, true, KeyAction::Part, ScrollPart::ArrowForward},
    {term::kbPgUp, true, KeyAction::Part, ScrollPart::PageBack},
    {term::kbPgDn, true, KeyAction::Part, ScrollPart::PageForward},
    {term::kbCtrlPgUp, true, KeyAction::Min, ScrollPart::Outside},
    {term::kbCtrlPgDn, true, KeyAction::Max, ScrollPart::Outside},
    {term::kbLeft, false, KeyAction::Part, ScrollPart::ArrowBack},
    {term::kbRight, false, KeyAction::Part, ScrollPart::ArrowForward},
    {term::kbCtrlLeft, false, KeyAction::Part, ScrollPart::PageBack},
    {term::kbCtrlRight, false, KeyAction::Part, ScrollPart::PageForward},
    {term::kbHome, false, KeyAction::Min, ScrollPart::Outside},
    {term::kbEnd, false, KeyAction::Max, ScrollPart::Outside},
};

}  // namespace

ScrollBar::ScrollBar(const Rect& bounds) : View(bounds), vertical_(bounds.width() == 1) {
    // A vertical bar keeps its width, follows the owner's right edge and stretches with its
    // height; a horizontal one follows the bottom edge and stretches in width.
    growMode = vertical_ ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
    eventMask |= evMouseAuto | evMouseMove | evMouseWheel;
    setOptions(ofFirstClick, true);  // a selectable bar acts on the click that focuses it
}

Palette ScrollBar::getPalette() const { return scrollBarPalette; }

void ScrollBar::setParams(int value, int min, int max, int pageStep, int arrowStep) {
    const ScrollRange before = range_;
    range_.setParams(value, min, max, pageStep, arrowStep);
    // the bar shows only where its thumb stands: a value or range that leaves it there
    // (a view scrolled sideways by one column) draws nothing
    if (range_.thumbPos(length()) != before.thumbPos(length())) drawView();
    // Compared after clamping, so an arrow pressed at the end of the range tells the owner
    // nothing.
    if (before.value() != range_.value()) scrollDraw();
}

void ScrollBar::setValue(int value) {
    setParams(value, range_.minValue(), range_.maxValue(), range_.pageStep(), range_.arrowStep());
}

// A value outside the new limits is pulled inside, and that counts as a change the owner hears of.
void ScrollBar::setRange(int min, int max) {
    setParams(range_.value(), min, max, range_.pageStep(), range_.arrowStep());
}

// Steps affect neither the thumb nor the value, so this call causes no redraw and no broadcast.
void ScrollBar::setStep(int pageStep, int arrowStep) {
    setParams(range_.value(), range_.minValue(), range_.maxValue(), pageStep, arrowStep);
}

void ScrollBar::scrollDraw() { message(owner(), evBroadcast, cmScrollBarChanged, this); }

void ScrollBar::draw() {
    const auto& chars = vertical_ ? verticalChars : horizontalChars;
    const int len = length();
    const int thumb = range_.thumbPos(len);
    DrawBuffer b(len);
    // The page character fills the whole bar first, then the arrows and the thumb overwrite their
    // cells. A single cell shows just the first arrow, and the thumb needs at least three cells.
    b.moveChar(0, chars[2], mapColor(1), len);
    b.moveChar(0, chars[0], mapColor(2), 1);
    if (len > 1) b.moveChar(len - 1, chars[1], mapColor(2), 1);
    if (len > 2) b.moveChar(thumb, chars[3], mapColor(3), 1);
    if (vertical_) {
        // A column is written as len rows of one cell, with a stride of 1 so that each row takes
        // the next cell of the buffer.
        writeBuf(0, 0, 1, len, b.data(), 1);
    } else {
        writeLine(0, 0, len, height(), b);
    }
}

bool ScrollBar::handleKey(uint16_t keyCode) {
    for (const ScrollKey& k : scrollKeys) {
        if (k.keyCode != keyCode || k.vertical != vertical_) continue;
        switch (k.action) {
        case KeyAction::Part: setValue(range_.stepFor(k.part)); break;
        case KeyAction::Min: setValue(range_.minValue()); break;
        case KeyAction::Max: setValue(range_.maxValue()); break;
        }
        // A matching key counts as handled even when the value already stands at its limit.
        return true;
    }
    return false;
}

void ScrollBar::trackMouse(Event& event) {
    const int len = length();
    const ScrollPart part = range_.partAt(posOf(makeLocal(event.mouse.where)), len);
    if (part == ScrollPart::Outside) return;
    if (part == ScrollPart::Thumb) {
        // The loop ends at the button's release. The value follows the pointer's cell itself, not
        // the distance moved, so it stays within the limits however far the pointer strays.
        while (mouseEvent(event, evMouseMove | evMouseAuto))
            setValue(range_.valueAt(posOf(makeLocal(event.mouse.where)), len));
        return;
    }
    // The first step comes at once; the loop below only adds the repeats.
    setValue(range_.stepFor(part));
    // Held down, the part repeats; a page area stops once the thumb has reached the pointer.
    while (mouseEvent(event, evMouseMove | evMouseAuto)) {
        // Movement alone does not step; the auto events set the pace.
        if (event.what != evMouseAuto) continue;
        if (range_.partAt(posOf(makeLocal(event.mouse.where)), len) == part) setValue(range_.stepFor(part));
    }
}

void ScrollBar::handleEvent(Event& event) {
    // The base may clear a press that only focuses the view, so event.what is read after this
    // call.
    View::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        message(owner(), evBroadcast, cmScrollBarClicked, this);
        trackMouse(event);
        clearEvent(event);
        break;
    case evMouseWheel:
        // A horizontal bar leaves the wheel event uncleared, so it stays open to other views.
        if (vertical_) {
            setValue(value() + event.mouse.wheel * wheelLines * range_.arrowStep());
            clearEvent(event);
        }
        break;
    case evKeyDown:
        if ((state() & sfVisible) && (handlesKeyboard || (state() & sfSelected)) && handleKey(event.keyDown.keyCode))
            clearEvent(event);
        break;
    default: break;
    }
}

}  // namespace ui
