#include "shell/standard_commands.h"

#include <array>

namespace shell {

// Empty on purpose: only their addresses matter.
void stdQuit() {}
void stdMenu() {}
void stdClose() {}
void stdZoom() {}
void stdResize() {}
void stdNext() {}
void stdPrev() {}
void stdHelp() {}

namespace {

struct Placeholder {
    Procedure procedure;
    uint16_t command;
};

constexpr std::array<Placeholder, 8> placeholders{{
    {stdQuit, 1},
    {stdMenu, 3},
    {stdClose, 4},
    {stdZoom, 5},
    {stdResize, 6},
    {stdNext, 7},
    {stdPrev, 8},
    {stdHelp, 9},
}};

}  // namespace

std::optional<uint16_t> standardCommandOf(Procedure procedure) {
    for (const Placeholder& p : placeholders)
        if (p.procedure == procedure) return p.command;
    return std::nullopt;
}

bool isStandardCommand(uint16_t command) {
    for (const Placeholder& p : placeholders)
        if (p.command == command) return true;
    return false;
}

}  // namespace shell
