#pragma once
// mur's menu bar and status line as tables, in display order, and the views made from them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/menu_data.h"

namespace editorapp {

enum class MenuRowKind : uint8_t { barItem, submenu, item, separator };

struct MenuRow {
    MenuRowKind kind;
    std::string_view text;     // CP437, with ~hot key~ marks
    std::string_view keyText;  // "" = none
    uint16_t keyCode;          // 0 = no hot key
    uint16_t command;          // 0 for a drop-down title and a separator
};

struct StatusRow {
    std::string_view text;  // "" = an invisible key
    uint16_t keyCode;
    uint16_t command;
};

extern const std::array<MenuRow, 50> menuRows;
extern const std::array<StatusRow, 6> statusRows;

// The bar: a row of kind barItem stands on the bar itself, a submenu row opens a drop-down
// that takes the rows after it up to the next submenu or bar item.
ui::Menu buildMenuBar();
// One definition for every help context.
ui::StatusDef buildStatusLine();

}  // namespace editorapp
