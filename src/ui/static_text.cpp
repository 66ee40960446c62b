#include "ui/static_text.h"

namespace ui {

namespace {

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

void wrapInto(std::vector<TextLine>& lines, std::string rest, int width, bool centred) {
    do {
        std::string line;
        if (static_cast<int>(rest.size()) <= width) {
            line = rest;
            rest.clear();
        } else {
            // break at the last blank that keeps the line within the width
            size_t cut = rest.rfind(' ', static_cast<size_t>(width));
            if (cut == std::string::npos || cut == 0) {
                line = rest.substr(0, static_cast<size_t>(width));
                rest.erase(0, static_cast<size_t>(width));
            } else {
                line = rest.substr(0, cut);
                rest.erase(0, cut);
                size_t start = rest.find_first_not_of(' ');
                rest.erase(0, start == std::string::npos ? rest.size() : start);
            }
        }
        int x = centred ? (width - static_cast<int>(line.size())) / 2 : 0;
        lines.push_back({line, x < 0 ? 0 : x});
    } while (!rest.empty());
}

}  // namespace

std::vector<TextLine> layoutStaticText(const std::string& text, int width) {
    std::vector<TextLine> lines;
    if (width <= 0) return lines;
    for (std::string p : paragraphs(text)) {
        bool centred = !p.empty() && p[0] == centreMark;
        if (centred) p.erase(0, 1);
        wrapInto(lines, p, width, centred);
    }
    return lines;
}

StaticText::StaticText(const Rect& bounds, std::string t) : View(bounds), text(std::move(t)) { growMode |= gfGrowHiX; }

void StaticText::draw() {
    uint8_t attr = mapColor(color);
    auto lines = layoutStaticText(getText(), width());
    DrawBuffer b(width());
    for (int y = 0; y < height(); ++y) {
        b.moveChar(0, ' ', attr, width());
        if (y < static_cast<int>(lines.size()))
            b.moveStr(lines[static_cast<size_t>(y)].x, lines[static_cast<size_t>(y)].text, attr);
        writeLine(0, y, width(), 1, b);
    }
}

}  // namespace ui
