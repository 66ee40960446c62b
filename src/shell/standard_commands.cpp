/*
 * Maps placeholder procedures to the framework's command numbers by comparing function addresses.
 * A declaration passes a placeholder like any other procedure; commandFor asks here first, and a
 * match yields the framework's command without a registry binding.
 */
#include "shell/standard_commands.h"

#include <array>

#include "ui/commands.h"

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
    {stdQuit, ui::cmQuit},
    {stdMenu, ui::cmMenu},
    {stdClose, ui::cmClose},
    {stdZoom, ui::cmZoom},
    {stdResize, ui::cmResize},
    {stdNext, ui::cmNext},
    {stdPrev, ui::cmPrev},
    {stdHelp, ui::cmHelp},
}};

}  // namespace

// Returns the first match, so each placeholder has to keep an address of its own.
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
