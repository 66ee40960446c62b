#pragma once
// Text that is only shown: CR or LF breaks a line, character 3 at the start of a line
// centres it (and the lines it wraps into), long lines wrap at blanks.
#include <string>
#include <vector>

#include "ui/view.h"

namespace ui {

inline constexpr char centreMark = '\x03';

struct TextLine {
    std::string text;
    int x = 0;  // column where the line starts
};

// The lines of text laid out in width columns; UTF-8 text by its characters' widths.
std::vector<TextLine> layoutStaticText(const std::string& text, int width, bool utf8 = false);

class StaticText : public View {
public:
    StaticText(const Rect& bounds, std::string text);

    void draw() override;
    virtual std::string getText() const { return text; }

    std::string text;
    uint8_t color = dcStaticText;
    bool utf8 = false;  // text in UTF-8 rather than CP437
};

}  // namespace ui
