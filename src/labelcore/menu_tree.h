#pragma once
// zak's menu bar and status line as one table, in display order.
#include <array>
#include <cstdint>
#include <string_view>

#include "shell/command_registry.h"

namespace labelcore {

enum class DeclarationKind : uint8_t { submenu, item, separator, statusKey };

struct Declaration {
    DeclarationKind kind;
    std::string_view text;     // CP437, with ~hot key~ marks
    std::string_view keyText;  // shown right of an item; "" = none
    uint16_t keyCode;          // 0 = no hot key
    shell::Procedure procedure;
};

extern const std::array<Declaration, 58> menuTree;

// Makes one shell declaration per row, in table order.
void declareMenuTree();

}  // namespace labelcore
