/*
 * Splits a text into paragraphs, wraps each one to a column width and paints the resulting lines.
 * The layout is worked out afresh in each draw from getText and the current width, so nothing has
 * to be kept in step when either changes. Lines beyond the view's height are not shown, and rows
 * without a line are blanked.
 */
#include "ui/static_text.h"

#include <algorithm>

#include "text/char_width.h"
#include "text/utf8.h"

namespace ui {

namespace {

// CR LF counts as one break. An empty text still gives one empty paragraph, and a break at the end
// adds another.
std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

// Columns of text, and the bytes of its first `columns` columns: one byte each in CP437.
int columnsOf(const std::string& text, bool utf8) {
    return utf8 ? unicode::textWidth(text) : static_cast<int>(text.size());
}

// The UTF-8 branch stops before the character that would pass the width, so a valid sequence is
// not cut in two; an invalid one counts as one column.
size_t bytesWithin(const std::string& text, int columns, bool utf8) {
    if (!utf8) return std::min(text.size(), static_cast<size_t>(columns));
    size_t i = 0;
    while (i < text.size()) {
        const utf8::Decoded d = utf8::decode(text, i);
        const int w = d.valid ? unicode::charWidth(d.ch) : 1;
        if (w > columns) break;
        columns -= w;
        i += static_cast<size_t>(d.length);
    }
    return i;
}

void wrapInto(std::vector<TextLine>& lines, std::string rest, int width, bool centred, bool utf8) {
    // The body runs once even for an empty paragraph, which keeps blank lines in the output.
    do {
        std::string line;
        if (columnsOf(rest, utf8) <= width) {
            line = rest;
            rest.clear();
        } else {
            // break at the last blank that keeps the line within the width
            const size_t within = bytesWithin(rest, width, utf8);
            // The search includes the byte just past the width: "hello world" in 5 columns finds
            // the blank at 5 and gives "hello" and "world".
            size_t cut = rest.rfind(' ', within);
            // A cut at 0 would produce an empty line, so a blank at the very start is treated like
            // none at all.
            if (cut == std::string::npos || cut == 0) {
                // At least one character, so that a character wider than the line goes too.
                const size_t take =
                    std::max<size_t>(within, utf8 ? static_cast<size_t>(utf8::decode(rest, 0).length) : 1);
                line = rest.substr(0, take);
                rest.erase(0, take);
            } else {
                line = rest.substr(0, cut);
                rest.erase(0, cut);
                // The blanks at the break are dropped, and a rest made only of blanks adds no
                // further line.
                size_t start = rest.find_first_not_of(' ');
                rest.erase(0, start == std::string::npos ? rest.size() : start);
            }
        }
        int x = centred ? (width - columnsOf(line, utf8)) / 2 : 0;
        lines.push_back({line, x < 0 ? 0 : x});
    } while (!rest.empty());
}

}  // namespace

std::vector<TextLine> layoutStaticText(const std::string& text, int width, bool utf8) {
    std::vector<TextLine> lines;
    if (width <= 0) return lines;
    for (std::string p : paragraphs(text)) {
        bool centred = !p.empty() && p[0] == centreMark;
        // The mark goes before wrapping, so it is neither measured nor drawn.
        if (centred) p.erase(0, 1);
        wrapInto(lines, p, width, centred, utf8);
    }
    return lines;
}

StaticText::StaticText(const Rect& bounds, std::string t) : View(bounds), text(std::move(t)) { growMode |= gfGrowHiX; }

void StaticText::draw() {
    uint8_t attr = mapColor(color);
    auto lines = layoutStaticText(getText(), width(), utf8);
    DrawBuffer b(width());
    for (int y = 0; y < height(); ++y) {
        b.moveChar(0, ' ', attr, width());
        if (y < static_cast<int>(lines.size())) {
            const TextLine& line = lines[static_cast<size_t>(y)];
            if (utf8)
                b.moveUtf8(line.x, line.text, attr);
            else
                b.moveStr(line.x, line.text, attr);
        }
        writeLine(0, y, width(), 1, b);
    }
}

}  // namespace ui
