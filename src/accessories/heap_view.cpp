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
    if (measure_ && measure_() != lastFree) drawView();
}

void HeapView::draw() {
    // What is drawn is what the next update compares with.
    if (measure_) lastFree = measure_();
    const uint8_t attr = mapColor(gadgetColor);
    ui::DrawBuffer b(width());
    b.moveChar(0, ' ', attr, width());
    b.moveStr(0, formatFreeMemory(lastFree, width()), attr);
    writeLine(0, 0, width(), 1, b);
}

}  // namespace accessories
