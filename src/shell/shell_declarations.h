#pragma once
// The menu bar and status line as the main program declares them, one call at a time.
// Every declaration takes the next serial number; an item's serial is its help context
// and, unless it names a standard command, its command number is serial + 100.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_registry.h"
#include "ui/menu_data.h"

namespace shell {

inline constexpr uint16_t commandOffset = 100;

void addSubmenu(std::string_view title);
void addMenuItem(std::string_view name, std::string_view keyText, uint16_t keyCode, Procedure procedure);
void addMenuSeparator();
void addStatusKey(std::string_view text, uint16_t keyCode, Procedure procedure);
void setStartupInfo(std::string_view text);

// What has been declared so far: drop-down titles (each with its sub-menu) and status keys.
const ui::Menu& declaredMenuBar();
const std::vector<ui::StatusItem>& declaredStatusKeys();

// Hand the declarations over to the application; the declared lists are left empty.
ui::Menu takeMenuBar();
// One definition for every help context, so the status line never changes.
ui::StatusDef takeStatusDef();

// Back to the state before any declaration: empty lists and registry, counter 0,
// no help file, no start-up text, hooks doing nothing.
void resetShell();

}  // namespace shell
