#pragma once
// The records a menu bar and a status line are built from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {

struct Menu;

// One drop-down title, item or separator. A separator has no name and command 0.
struct MenuItem {
    std::string name;      // with ~hot key~ marks; empty for a separator
    uint16_t command = 0;  // 0 for a drop-down title and a separator
    bool disabled = false;
    uint16_t keyCode = 0;  // hot key that fires the item without opening the menu
    uint16_t helpCtx = 0;
    std::string keyText;            // shown right-aligned; empty = none
    std::unique_ptr<Menu> subMenu;  // only for a drop-down title

    bool isSeparator() const { return name.empty() && !subMenu; }
};

struct Menu {
    std::vector<MenuItem> items;
    int defaultIndex = 0;  // the entry highlighted when the menu opens
};

struct StatusItem {
    std::string text;  // with ~ marks; empty = invisible, the key still works
    uint16_t keyCode = 0;
    uint16_t command = 0;
};

// Keys shown while the help context lies in minCtx..maxCtx.
struct StatusDef {
    uint16_t minCtx = 0;
    uint16_t maxCtx = 0xFFFF;
    std::vector<StatusItem> items;
};

}  // namespace ui
