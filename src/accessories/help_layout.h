#pragma once
// A help topic as the lines a viewer of some width shows: wrapped paragraphs broken at
// blanks, fixed ones at their line ends; every line knows where it stands in the topic text.
#include <string>
#include <vector>

#include "accessories/help_file.h"

namespace accessories {

struct HelpLine {
    std::string text;
    size_t position = 0;  // of its first byte in the topic text
    bool operator==(const HelpLine&) const = default;
};

struct HelpPlace {
    int line = -1;
    int column = -1;
};

std::vector<HelpLine> layoutHelpTopic(const HelpTopic& topic, int width);

// The line and column showing a byte of the topic text; line -1 when no line shows it
// (a blank dropped at a line break).
HelpPlace placeOfPosition(const std::vector<HelpLine>& lines, size_t position);

// The byte of the topic text shown at a line and column, or -1 for none.
long positionAt(const std::vector<HelpLine>& lines, int line, int column);

}  // namespace accessories
