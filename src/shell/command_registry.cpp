/*
 * Binds command numbers to plain functions and runs them: insert() fills the table, dispatch()
 * looks a number up with find() and calls what it gets.
 */
#include "shell/command_registry.h"

#include "shell/standard_commands.h"

namespace shell {

bool CommandRegistry::insert(CommandBinding binding) {
    if (!binding.procedure || isStandardCommand(binding.command)) return false;
    // Growth may move the bindings, so a pointer from find() is good only until the next insert().
    if (bindings_.size() == bindings_.capacity()) bindings_.reserve(bindings_.size() + 50);
    bindings_.push_back(binding);
    return true;
}

const CommandBinding* CommandRegistry::find(uint16_t command) const {
    for (const CommandBinding& b : bindings_)
        if (b.command == command) return &b;
    return nullptr;
}

bool CommandRegistry::dispatch(uint16_t command) const {
    const CommandBinding* b = find(command);
    if (!b) return false;
    // Copy first: the procedure may run a nested loop that changes the registry.
    Procedure procedure = b->procedure;
    procedure();
    return true;
}

}  // namespace shell
