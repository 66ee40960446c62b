#include "shell/product_label.h"

#include <array>
#include <utility>

namespace shell {

namespace {
// Application entry 5: a highlighted menu item.
constexpr std::array<uint8_t, 1> productLabelPalette{5};
}  // namespace

ProductLabel::ProductLabel(const ui::Rect& bounds, std::string label) : ui::StaticText(bounds, std::move(label)) {
    color = 1;
}

ui::Palette ProductLabel::getPalette() const { return productLabelPalette; }

}  // namespace shell
