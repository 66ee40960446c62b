#pragma once
// The character table: the grid of all 256 characters above the report of the focused one.
#include "accessories/character_grid.h"
#include "accessories/character_report.h"
#include "ui/window.h"

namespace accessories {

class AsciiTableWindow : public ui::Window {
public:
    AsciiTableWindow();
    CharacterGrid* grid() const { return grid_; }
    CharacterReport* report() const { return report_; }

private:
    CharacterGrid* grid_;
    CharacterReport* report_;
};

}  // namespace accessories
