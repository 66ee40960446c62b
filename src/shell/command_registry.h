#pragma once
// Which procedure serves which command number.
#include <cstdint>
#include <vector>

namespace shell {

using Procedure = void (*)();

struct CommandBinding {
    Procedure procedure = nullptr;
    uint16_t command = 0;
};

class CommandRegistry {
public:
    CommandRegistry() { bindings_.reserve(30); }

    // Standard commands belong to the framework and are never bound here; false then.
    bool insert(CommandBinding binding);
    // First binding with that number wins; null when there is none.
    const CommandBinding* find(uint16_t command) const;
    // Runs the bound procedure; false when the number has no binding.
    bool dispatch(uint16_t command) const;

    void clear() { bindings_.clear(); }
    const std::vector<CommandBinding>& bindings() const { return bindings_; }

private:
    std::vector<CommandBinding> bindings_;
};

}  // namespace shell
