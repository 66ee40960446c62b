#pragma once
// The program's name at the right end of the menu-bar row, in the selected-item colour.
#include <string>

#include "ui/static_text.h"

namespace shell {

inline constexpr const char* productName = " ZAK V7.0";

class ProductLabel : public ui::StaticText {
public:
    explicit ProductLabel(const ui::Rect& bounds, std::string label = productName);
    ui::Palette getPalette() const override;
};

}  // namespace shell
