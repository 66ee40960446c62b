// Moving through the text: characters (CR LF as one), lines, words, columns with tab
// stops every eight, and mouse positions.
#include <algorithm>
#include <cstdlib>

#include "editor/editor_view.h"

namespace editor {

namespace {
constexpr uint8_t CR = 13;
constexpr uint8_t LF = 10;
}  // namespace

// Only ASCII letters, digits and the underscore form words; bytes from 128 up separate them.
const std::array<bool, 256> wordChars = [] {
    std::array<bool, 256> set{};
    for (int c = 0; c < 256; ++c)
        set[static_cast<size_t>(c)] =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    return set;
}();

// Only a CR ends a line; an LF on its own is ordinary text.
uint32_t EditorView::lineEnd(uint32_t p) const {
    while (p < textLength && bufferChar(p) != CR) ++p;
    return p;
}

uint32_t EditorView::lineStart(uint32_t p) const {
    uint32_t i = p;
    while (i > 0) {
        if (bufferChar(i - 1) == CR) {
            // In "ab", CR, LF, "cd" the second line starts at 4. For p = 3, between CR and LF, the
            // result is also 4 and so lies after p.
            if (i < textLength && bufferChar(i) == LF) ++i;
            return i;
        }
        --i;
    }
    return 0;
}

uint32_t EditorView::nextChar(uint32_t p) const {
    if (p >= textLength) return textLength;
    if (p + 1 < textLength && bufferChar(p) == CR && bufferChar(p + 1) == LF) return p + 2;
    return p + 1;
}

uint32_t EditorView::prevChar(uint32_t p) const {
    // Also keeps p - 2 from wrapping below zero.
    if (p <= 1) return 0;
    if (bufferChar(p - 2) == CR && bufferChar(p - 1) == LF) return p - 2;
    return p - 1;
}

// Skips the rest of the current word, then the separators, line breaks included: in "foo  bar"
// offset 1 leads to 5.
uint32_t EditorView::nextWord(uint32_t p) const {
    while (p < textLength && isWordChar(bufferChar(p))) p = nextChar(p);
    while (p < textLength && !isWordChar(bufferChar(p))) p = nextChar(p);
    return p;
}

uint32_t EditorView::prevWord(uint32_t p) const {
    while (p > 0 && !isWordChar(bufferChar(prevChar(p)))) p = prevChar(p);
    while (p > 0 && isWordChar(bufferChar(prevChar(p)))) p = prevChar(p);
    return p;
}

int EditorView::columnOf(uint32_t s, uint32_t p) const {
    int column = 0;
    // A tab advances to the next multiple of eight: column 3 goes to 8, column 8 to 16.
    for (uint32_t i = s; i < p; ++i) column = bufferChar(i) == '\t' ? (column | 7) + 1 : column + 1;
    return column;
}

uint32_t EditorView::offsetAtColumn(uint32_t s, int c) const {
    int column = 0;
    uint32_t p = s;
    while (column < c && p < textLength && bufferChar(p) != CR) {
        if (bufferChar(p) == '\t') {
            column = (column | 7) + 1;
            // A column inside a tab's span yields the tab itself, so the cursor lands before it.
            if (column > c) return p;
        } else {
            ++column;
        }
        ++p;
    }
    return p;
}

uint32_t EditorView::moveByLines(uint32_t p, int count) const {
    const int column = columnOf(lineStart(p), p);
    uint32_t q = lineStart(p);
    uint32_t prev = q;
    for (int i = 0; i < std::abs(count); ++i) {
        prev = q;
        q = count < 0 ? prevLine(q) : nextLine(q);
    }
    // A last step that went nowhere means the edge of the text was reached; that offset is
    // returned without seeking the old column.
    if (count != 0 && q == prev) return q;
    return offsetAtColumn(q, column);
}

uint32_t EditorView::offsetAtPoint(ui::Point mouse) const {
    ui::Point local = makeLocal(mouse);
    local.x = std::clamp(local.x, 0, std::max(0, width() - 1));
    local.y = std::clamp(local.y, 0, std::max(0, height() - 1));
    // Counts from the remembered line instead of the text's start: with topLine 40, scrollPos.y 38
    // and row 5, it walks 3 lines down.
    const uint32_t start = moveByLines(topLineOffset, local.y + scrollPos.y - topLine);
    return offsetAtColumn(start, local.x + scrollPos.x);
}

}  // namespace editor
