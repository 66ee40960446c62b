/*
 * Looks paper kinds up in a small table and turns a stream of printed pages into sheets. For
 * continuous paper each page goes straight to the sink as its own sheet; for cut sheets the pages
 * gather as pieces until the next no longer fits, and emit() sends the sheet. The last, partly
 * filled sheet is still held when the pages end, so finish() must follow the last page(). A failed
 * sheet stays recorded in ok_, and later pages are then refused.
 */
#include "escp/paper_size.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace escp {
namespace {

constexpr double millimetre = unitsPerInch / 25.4;

struct NamedPaper {
    const char* name;
    PaperKind kind;
    // A width of 0 makes sheetSize() return nullopt, which SheetFeeder takes as pass-through.
    double width, height;  // printer units; 0 for continuous paper
};

constexpr std::array<NamedPaper, 3> papers = {{
    {"continuous", PaperKind::continuous, 0, 0},
    {"a4", PaperKind::a4, 210 * millimetre, 297 * millimetre},
    {"letter", PaperKind::letter, 8.5 * unitsPerInch, 11.0 * unitsPerInch},
}};

template <class Mark>
bool reachesBelow(const std::vector<Mark>& marks, Units from, Units (*bottom)(const Mark&)) {
    // A mark that ends exactly at from does not count as below it.
    return std::any_of(marks.begin(), marks.end(), [&](const Mark& m) { return bottom(m) > from; });
}
Units textBottom(const TextMark& m) { return m.y + m.height; }
Units ruleBottom(const RuleMark& m) { return m.y + m.height; }
Units graphicsBottom(const GraphicsMark& m) { return m.y + m.needles * dotPitch; }

// Whether anything prints below from.
bool inkBelow(const Page& page, Units from) {
    return reachesBelow(page.text, from, textBottom) || reachesBelow(page.rules, from, ruleBottom) ||
           reachesBelow(page.graphics, from, graphicsBottom);
}

}  // namespace

std::optional<PaperKind> paperKindNamed(std::string_view name) {
    // The lengths must agree first: strncasecmp compares just name.size() characters, so "a" would
    // otherwise match "a4".
    for (const NamedPaper& p : papers)
        if (name.size() == std::char_traits<char>::length(p.name) && strncasecmp(name.data(), p.name, name.size()) == 0)
            return p.kind;
    return std::nullopt;
}

const char* paperKindNames() { return "continuous, a4, letter"; }

std::optional<SheetSize> sheetSize(PaperKind kind) {
    for (const NamedPaper& p : papers)
        if (p.kind == kind && p.width > 0) return SheetSize{p.width, p.height};
    return std::nullopt;
}

Sheet continuousSheet(const Page& page) {
    Sheet sheet;
    sheet.width = page.width;
    sheet.height = page.height;
    // The placement keeps a bare pointer, so the page must outlive the sheet.
    sheet.placements.push_back(Placement{&page, 0, 0, 1, 0, page.height});
    return sheet;
}

SheetFeeder::SheetFeeder(PaperKind kind, SheetSink& sheets) : size_(sheetSize(kind)), sheets_(sheets) {}

bool SheetFeeder::page(Page&& page) {
    if (!ok_) return false;
    if (!size_) {
        ok_ = sheets_.sheet(continuousSheet(page));
        return ok_;
    }
    // Shared because a long page can leave pieces on several sheets; each piece keeps it alive
    // until its sheet is out.
    auto held = std::make_shared<const Page>(std::move(page));
    const double sheetHeight = size_->height;
    const Units height = held->height;
    // On letter paper, 23760 units high, a page of 11880 after 15840 used would reach 27720, so
    // the sheet goes out first.
    if (height <= sheetHeight && used_ > 0 && used_ + height > sheetHeight && !emit()) return false;
    Units from = 0;
    for (;;) {
        const double room = sheetHeight - used_;
        if (height - from <= room) {
            pieces_.push_back({held, used_, from, height});
            used_ += height - from;
            return true;
        }
        // Cuts are whole units: an empty A4 sheet has room for 25256.69, so the cut falls at
        // 25256.
        const Units cut = from + static_cast<Units>(std::floor(room));
        if (cut > from) pieces_.push_back({held, used_, from, cut});
        if (!emit()) return false;
        from = cut;
        // A blank tail is dropped, and the next page starts at the top of the new sheet.
        if (!inkBelow(*held, from)) return true;
    }
}

bool SheetFeeder::emit() {
    // Nothing to send, as on continuous paper: the result still reports an earlier failure.
    if (pieces_.empty()) {
        used_ = 0;
        return ok_;
    }
    Sheet sheet;
    sheet.width = size_->width;
    sheet.height = size_->height;
    // y is where the page's own top would lie: a piece from 25256 placed at 0 gets -25256, which
    // brings its first line to the sheet's top.
    for (const Piece& p : pieces_)
        sheet.placements.push_back(Placement{p.page.get(), 0, p.y - p.from, 1, p.from, p.to});
    ok_ = sheets_.sheet(sheet);
    // Cleared after the sink has returned, since the placements point into these pages.
    pieces_.clear();
    used_ = 0;
    return ok_;
}

bool SheetFeeder::finish() { return emit(); }

}  // namespace escp
