#include "accessories/heap_view.h"

#include <algorithm>
#include <limits>
#include <string>

#include "accessories/clock_view.h"
#include "kit/number_functions.h"
#include "ui/draw_buffer.h"

namespace accessories {

HeapView::HeapView(const ui::Rect& bounds, std::function<uint64_t()> measure)
    : ui::View(bounds), measure_(std::move(measure)) {}

std::string formatFreeMemory(uint64_t bytes, int width) {
    constexpr uint64_t largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    std::string text = kit::numberInWidth(static_cast<int64_t>(std::min(bytes, largest)), width);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

void HeapView::update() {
    if (!measure_) return;
    const uint64_t free = measure_();
    // A change the view cannot show (a few bytes of a number shown in K) draws nothing.
    if (drawnOnce_ && formatFreeMemory(free, width()) == formatFreeMemory(lastFree, width())) return;
    measured_ = free;
    drawView();
}

void HeapView::draw() {
    // What is drawn is what the next update compares with.
    if (!measured_ && measure_) measured_ = measure_();
    if (measured_) lastFree = *measured_;
    measured_.reset();
    drawnOnce_ = true;
    const uint8_t attr = mapColor(gadgetColor);
    ui::DrawBuffer b(width());
    b.moveChar(0, ' ', attr, width());
    b.moveStr(0, formatFreeMemory(lastFree, width()), attr);
    writeLine(0, 0, width(), 1, b);
}

}  // namespace accessories
