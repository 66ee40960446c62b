#include "accessories/heap_view.h"

#include <string>

#include "accessories/clock_view.h"
#include "ui/draw_buffer.h"

namespace accessories {

HeapView::HeapView(const ui::Rect& bounds, std::function<uint64_t()> measure)
    : ui::View(bounds), measure_(std::move(measure)) {}

std::string formatFreeMemory(uint64_t bytes, int width) {
    static const char* const units[] = {"", "K", "M", "G"};
    std::string text;
    uint64_t value = bytes;
    for (const char* unit : units) {
        text = std::to_string(value) + unit;
        if (static_cast<int>(text.size()) <= width) break;
        value /= 1024;
    }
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
