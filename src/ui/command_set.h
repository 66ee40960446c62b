#pragma once
// The set of enabled commands; menu items and status keys of disabled ones are greyed.
#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace ui {

class CommandSet {
public:
    CommandSet() { bits_.set(); }
    bool has(uint16_t command) const { return bits_.test(command); }
    void enable(uint16_t command) { bits_.set(command); }
    void disable(uint16_t command) { bits_.reset(command); }
    void enable(std::initializer_list<uint16_t> commands) {
        for (auto c : commands) enable(c);
    }
    void disable(std::initializer_list<uint16_t> commands) {
        for (auto c : commands) disable(c);
    }
    bool operator==(const CommandSet&) const = default;

private:
    std::bitset<65536> bits_;
};

}  // namespace ui
