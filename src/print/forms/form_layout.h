#pragma once
// A form kept as data: sections of steps, and the commands that end the form. Shared parts (the head, the signature
// block) are sections that several forms list.
#include <cstdint>
#include <span>

#include "printer/layout_line.h"

namespace forms {

// `lineFeeds` n, then the line's items and CR LF; a step without items is n empty lines.
struct FormStep {
    uint8_t lineFeeds = 0;
    printer::LayoutLine line{};
};

constexpr FormStep emptyLines(uint8_t count) { return {count, {}}; }

using FormSection = std::span<const FormStep>;

struct FormLayout {
    std::span<const FormSection> sections;
    std::span<const printer::Op> closing;  // sent last, with no line end after them
};

void printForm(printer::PrintJob& job, const FormLayout& form, printer::LayoutValues values);

}  // namespace forms
