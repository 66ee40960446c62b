/*
 * Turns a topic into display lines and maps between text bytes and line cells. Each line keeps the
 * offset of its first byte in the joined topic text, which both lookups rely on. Blanks and line
 * ends dropped during layout belong to no line, so they have no place.
 */
#include "accessories/help_layout.h"

#include <algorithm>

namespace accessories {

namespace {

void wrapParagraph(const std::string& text, size_t base, size_t width, std::vector<HelpLine>& out) {
    const size_t n = text.size();
    size_t i = 0;
    bool emitted = false;
    auto emit = [&](size_t from, size_t to) {
        out.push_back({text.substr(from, to - from), base + from});
        emitted = true;
    };
    while (i < n) {
        while (i < n && text[i] == ' ') ++i;
        if (i >= n) break;
        if (n - i <= width) {
            emit(i, n);
            break;
        }
        // The search starts one past the last column, so a line may fill the width exactly: at
        // width 10 "alpha beta gamma" is cut at 10, giving "alpha beta" and then "gamma" at 11.
        const size_t cut = text.rfind(' ', i + width);
        if (cut == std::string::npos || cut <= i) {
            // A word longer than the line is broken where the line ends.
            emit(i, i + width);
            i += width;
            continue;
        }
        size_t end = cut;
        while (end > i && text[end - 1] == ' ') --end;
        emit(i, end);
        i = cut + 1;
    }
    // An empty or all-blank paragraph still takes up one line.
    if (!emitted) out.push_back({"", base});
}

// A text ending in LF yields an empty last line.
void splitFixed(const std::string& text, size_t base, std::vector<HelpLine>& out) {
    size_t from = 0;
    for (;;) {
        const size_t lf = text.find('\n', from);
        if (lf == std::string::npos) {
            out.push_back({text.substr(from), base + from});
            return;
        }
        out.push_back({text.substr(from, lf - from), base + from});
        from = lf + 1;
    }
}

}  // namespace

std::vector<HelpLine> layoutHelpTopic(const HelpTopic& topic, int width) {
    // At width 0 the loop that breaks long words would never advance.
    const size_t w = static_cast<size_t>(std::max(width, 1));
    std::vector<HelpLine> lines;
    size_t base = 0;
    for (const HelpParagraph& p : topic.paragraphs) {
        if (p.wrap)
            wrapParagraph(p.text, base, w, lines);
        else
            splitFixed(p.text, base, lines);
        // Counts the dropped bytes too, matching HelpTopic::text.
        base += p.text.size();
    }
    return lines;
}

HelpPlace placeOfPosition(const std::vector<HelpLine>& lines, size_t position) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const HelpLine& l = lines[i];
        if (position >= l.position && position < l.position + l.text.size())
            return {static_cast<int>(i), static_cast<int>(position - l.position)};
    }
    return {};
}

long positionAt(const std::vector<HelpLine>& lines, int line, int column) {
    if (line < 0 || column < 0 || line >= static_cast<int>(lines.size())) return -1;
    const HelpLine& l = lines[static_cast<size_t>(line)];
    if (static_cast<size_t>(column) >= l.text.size()) return -1;
    return static_cast<long>(l.position + static_cast<size_t>(column));
}

}  // namespace accessories
