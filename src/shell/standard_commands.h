#pragma once
// Placeholders that stand for the framework's own commands in a declaration.
#include <cstdint>
#include <optional>

#include "shell/command_registry.h"

namespace shell {

void stdQuit();    // 1: quit the application
void stdMenu();    // 3: activate the menu bar
void stdClose();   // 4: close the active window
void stdZoom();    // 5: zoom the active window
void stdResize();  // 6: move or resize the active window
void stdNext();    // 7: next window
void stdPrev();    // 8: previous window
void stdHelp();    // 9: context help

// The standard command a placeholder stands for; nothing for any other procedure.
std::optional<uint16_t> standardCommandOf(Procedure procedure);
// True for the numbers the placeholders stand for.
bool isStandardCommand(uint16_t command);

}  // namespace shell
