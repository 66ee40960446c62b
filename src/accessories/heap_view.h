#pragma once
// The free memory on the status-line row, redrawn only when it changed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/view.h"

namespace accessories {

class HeapView : public ui::View {
public:
    // measure tells the free memory in bytes.
    HeapView(const ui::Rect& bounds, std::function<uint64_t()> measure);

    // Redraws when the free memory, as the view shows it, differs from what is shown.
    void update();
    void draw() override;

    uint64_t lastFree = 0;

private:
    std::function<uint64_t()> measure_;
    std::optional<uint64_t> measured_;  // read by update, shown by the next draw
    bool drawnOnce_ = false;
};

// The number right-aligned in width columns; one too wide for them in K units, then M.
std::string formatFreeMemory(uint64_t bytes, int width);

}  // namespace accessories
