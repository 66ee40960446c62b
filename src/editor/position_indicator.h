#pragma once
// The line:column display on an editor window's bottom frame row, with the modified mark.
#include <string>

#include "ui/view.h"

namespace editor {

class PositionIndicator : public ui::View {
public:
    explicit PositionIndicator(const ui::Rect& bounds);

    // 0-based column and line; redraws only when something changed.
    void setValue(ui::Point newLocation, bool newModified);

    void draw() override;
    ui::Palette getPalette() const override;
    void setState(uint16_t flag, bool enable) override;

    ui::Point location;
    bool modified = false;
};

// " %d:%d " of 1-based line and column.
std::string positionText(ui::Point location);

}  // namespace editor
