/*
 * Shows one help topic as laid-out lines, with a scroll offset and a selected cross reference.
 * switchToTopic loads a topic and layout breaks it to the current width; scrolling, hit testing
 * and drawing then work on those lines. Cross references count bytes of the whole topic text, so
 * they are translated to lines and columns whenever they are drawn, clicked or scrolled to. The
 * vertical offset is kept equal to the scroll bar's value in both directions, and the bar may be
 * absent.
 */
#include "accessories/help_viewer.h"

#include <algorithm>

#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/draw_buffer.h"
#include "ui/scroll_bar.h"

namespace accessories {

namespace {
constexpr uint8_t textColor = 1, crossRefColor = 2, selectedColor = 3;
}

HelpViewer::HelpViewer(const ui::Rect& bounds, ui::ScrollBar* vScrollBar, std::shared_ptr<const HelpFile> file,
                       uint16_t context)
    : ui::View(bounds), vScrollBar_(vScrollBar), file_(std::move(file)) {
    setOptions(ui::ofSelectable, true);
    eventMask |= ui::evBroadcast | ui::evMouseWheel;
    growMode = ui::gfGrowHiX | ui::gfGrowHiY;
    switchToTopic(context);
}

ui::Palette HelpViewer::getPalette() const { return helpViewerPalette; }

void HelpViewer::switchToTopic(uint16_t context) {
    context_ = context;
    // Without a help file the no-help topic is shown, so the rest of the viewer always has a topic
    // to work on.
    topic_ = file_ ? file_->topic(context) : noHelpTopic();
    selected_ = topic_.crossRefs.empty() ? -1 : 0;
    // The offset must be reset before layout, which hands it to the scroll bar as the new value.
    delta_ = {};
    // From the top, even when the first reference lies further down.
    layout();
    drawView();
}

// Must run after each change of topic or size, since both alter the line breaks. The offset is
// clamped to the new line count: 40 lines in a view 10 high scroll from 0 to 30, with a page step
// of 9.
void HelpViewer::layout() {
    lines_ = layoutHelpTopic(topic_, width());
    const int rows = static_cast<int>(lines_.size());
    delta_.x = std::clamp(delta_.x, 0, maxDeltaX());
    delta_.y = std::clamp(delta_.y, 0, std::max(0, rows - height()));
    if (vScrollBar_) vScrollBar_->setParams(delta_.y, 0, std::max(0, rows - height()), std::max(1, height() - 1), 1);
}

// Sideways room left for the longest line: 100 characters in a view 60 wide count as 78, which
// leaves 18.
int HelpViewer::maxDeltaX() const {
    size_t longest = 0;
    for (const HelpLine& l : lines_) longest = std::max(longest, l.text.size());
    const int shown = std::min(static_cast<int>(longest), maxColumns);
    return std::max(0, shown - width());
}

void HelpViewer::changeBounds(const ui::Rect& r) {
    setBounds(r);
    // The lines must be rebuilt for the new width first, because the selected reference is looked
    // up in them.
    layout();
    makeSelectedVisible();
    drawView();
}

void HelpViewer::scrollTo(int x, int y) {
    delta_.x = std::clamp(x, 0, maxDeltaX());
    const int maxY = std::max(0, static_cast<int>(lines_.size()) - height());
    delta_.y = std::clamp(y, 0, maxY);
    // The bar tells us back through its broadcast; the value is the same then.
    if (vScrollBar_ && vScrollBar_->value() != delta_.y) vScrollBar_->setValue(delta_.y);
    drawView();
}

// A reference may begin with a blank dropped at a line break, which no line shows. The search
// therefore goes on to its first visible byte, and gives line -1 if there is none.
HelpPlace HelpViewer::placeOf(const HelpCrossRef& ref) const {
    for (size_t p = ref.position; p < size_t{ref.position} + ref.length; ++p) {
        HelpPlace place = placeOfPosition(lines_, p);
        if (place.line >= 0) return place;
    }
    return {};
}

void HelpViewer::makeSelectedVisible() {
    if (selected_ < 0) return;
    const HelpCrossRef& ref = topic_.crossRefs[static_cast<size_t>(selected_)];
    const HelpPlace place = placeOf(ref);
    if (place.line < 0) return;
    ui::Point d = delta_;
    if (place.line < d.y)
        d.y = place.line;
    else if (place.line >= d.y + height())
        d.y = place.line - height() + 1;
    if (place.column < d.x)
        d.x = place.column;
    else if (place.column + ref.length > d.x + width())
        d.x = place.column + ref.length - width();
    scrollTo(d.x, d.y);
}

void HelpViewer::selectCrossRef(int index) {
    const int n = static_cast<int>(topic_.crossRefs.size());
    if (n == 0) return;
    // Wraps at both ends; adding n keeps a negative remainder in range. With 5 references, index
    // -1 gives (-1 + 5) % 5 = 4, the last one.
    selected_ = ((index % n) + n) % n;
    makeSelectedVisible();
    drawView();
}

void HelpViewer::followSelected() {
    if (selected_ < 0) return;
    // The target is passed by value, so it outlives the topic that switchToTopic replaces.
    switchToTopic(topic_.crossRefs[static_cast<size_t>(selected_)].target);
}

int HelpViewer::crossRefAt(ui::Point local) const {
    const long at = positionAt(lines_, local.y + delta_.y, local.x + delta_.x);
    if (at < 0) return -1;
    // Where references overlap, the first in the topic's list takes the click.
    for (size_t i = 0; i < topic_.crossRefs.size(); ++i) {
        const HelpCrossRef& r = topic_.crossRefs[i];
        if (at >= r.position && at < long{r.position} + r.length) return static_cast<int>(i);
    }
    return -1;
}

void HelpViewer::draw() {
    const uint8_t normal = mapColor(textColor);
    const uint8_t refAttr = mapColor(crossRefColor);
    const uint8_t selectedAttr = mapColor(selectedColor);
    for (int y = 0; y < height(); ++y) {
        ui::DrawBuffer b(width());
        b.moveChar(0, ' ', normal, width());
        const int index = y + delta_.y;
        if (index < static_cast<int>(lines_.size())) {
            const HelpLine& line = lines_[static_cast<size_t>(index)];
            const int shownEnd = std::min(static_cast<int>(line.text.size()), maxColumns);
            for (int col = delta_.x; col < shownEnd && col - delta_.x < width(); ++col)
                b.moveChar(col - delta_.x, static_cast<uint8_t>(line.text[static_cast<size_t>(col)]), normal, 1);
            // Each reference is cut to the part lying on this line, so one broken across two lines
            // is coloured on both. Only the attribute changes, over text already in the buffer.
            // For a line starting at byte 100 and a reference at 110, with a sideways offset of 4,
            // colouring starts at column 110 - 100 - 4 = 6.
            for (size_t i = 0; i < topic_.crossRefs.size(); ++i) {
                const HelpCrossRef& r = topic_.crossRefs[i];
                const long from = std::max<long>(r.position, static_cast<long>(line.position));
                const long to =
                    std::min<long>(long{r.position} + r.length, static_cast<long>(line.position) + shownEnd);
                for (long p = from; p < to; ++p) {
                    const int x = static_cast<int>(p - static_cast<long>(line.position)) - delta_.x;
                    if (x >= 0 && x < width())
                        b.putAttribute(x, static_cast<int>(i) == selected_ ? selectedAttr : refAttr, 1);
                }
            }
        }
        writeLine(0, y, width(), 1, b);
    }
}

void HelpViewer::handleEvent(ui::Event& event) {
    ui::View::handleEvent(event);
    switch (event.what) {
    case ui::evKeyDown:
        switch (event.keyDown.keyCode) {
        case term::kbTab: selectCrossRef(selected_ + 1); break;
        case term::kbShiftTab: selectCrossRef(selected_ - 1); break;
        case term::kbEnter: followSelected(); break;
        // No horizontal bar: the arrows scroll sideways over fixed lines wider than the view.
        case term::kbLeft: scrollTo(delta_.x - 1, delta_.y); break;
        case term::kbRight: scrollTo(delta_.x + 1, delta_.y); break;
        // Other keys return before clearEvent, so the event stays available to other views.
        default: return;
        }
        clearEvent(event);
        break;
    case ui::evMouseWheel:
        scrollTo(delta_.x, delta_.y + event.mouse.wheel * ui::wheelLines);
        clearEvent(event);
        break;
    case ui::evMouseDown: {
        const int hit = crossRefAt(makeLocal(event.mouse.where));
        if (hit >= 0) {
            // A single click only selects; following needs the selection set first, because
            // followSelected reads it.
            selectCrossRef(hit);
            if (event.mouse.doubleClick) followSelected();
        }
        clearEvent(event);
        break;
    }
    case ui::evBroadcast:
        if (event.message.command == ui::cmScrollBarChanged && vScrollBar_ &&
            event.message.info.refersTo(vScrollBar_)) {
            // The bar already holds this value, so the offset is taken over directly instead of
            // through scrollTo.
            delta_.y = vScrollBar_->value();
            drawView();
        }
        break;
    default: break;
    }
}

}  // namespace accessories
