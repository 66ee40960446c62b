#include "escp/sheet_placer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace escp {
namespace {

// Characters that leave no ink do not make a copy larger.
bool blank(const TextMark& m) { return m.code == 0 || m.code == ' ' || m.code == 0xFF; }

// The ink of marks whose tops lie in [from, to) of a page: its extent and lowest bottom.
struct Extent {
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;

    void add(double l, double t, double r, double b) {
        if (!any) {
            *this = {true, l, t, r, b};
            return;
        }
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
};

Extent inkOf(const Page& page, Units from, Units to) {
    Extent e;
    auto in = [&](Units y) { return y >= from && y < to; };
    // Emphasised print reaches half a dot right of its cell; a dot is the margin for all.
    for (const TextMark& m : page.text)
        if (in(m.y) && !blank(m)) e.add(m.x, m.y, m.x + m.width + dotPitch, m.y + m.height);
    for (const RuleMark& r : page.rules)
        if (in(r.y)) e.add(r.x, r.y, r.x + r.width, r.y + r.height);
    for (const GraphicsMark& g : page.graphics)
        if (in(g.y) && !g.columns.empty())
            e.add(g.x, g.y, g.x + double(g.columns.size()) * g.pitch + g.dotWidth, g.y + g.needles * dotPitch);
    return e;
}

sheets::Box inUnits(const sheets::Box& b) {
    return {b.x * unitsPerPoint, b.y * unitsPerPoint, b.width * unitsPerPoint, b.height * unitsPerPoint};
}

// label: in printer units.
Outline outlineOf(const sheets::SheetTemplate& t, const sheets::Box& label) {
    Outline o{label.x, label.y, label.width, label.height};
    switch (t.shape) {
    case sheets::LabelShape::rectangle: o.cornerRadius = t.cornerRadius * unitsPerPoint; break;
    case sheets::LabelShape::round:
    case sheets::LabelShape::ellipse: o.round = true; break;
    case sheets::LabelShape::cd:
        o.round = true;
        o.holeRadius = t.holeRadius * unitsPerPoint;
        break;
    }
    return o;
}

}  // namespace

SheetPlacer::SheetPlacer(const sheets::SheetTemplate& sheet, int firstLabel, CopySource copies, SheetSink& out,
                         bool outlines)
    : sheet_(sheet),
      labels_(sheet.labelBoxes()),
      area_(inUnits(sheet.printableArea())),
      source_(std::move(copies)),
      out_(out),
      outlines_(outlines) {
    label_ = std::clamp(firstLabel, 0, std::max(0, int(labels_.size()) - 1));
    use_.firstLabel = label_;
    for (sheets::Box& b : labels_) b = inUnits(b);
    // The first copy holds whatever prints before its mark too; its corner is at the mark.
    beginCopy(0, 0, 0);
}

CopyKind SheetPlacer::kindOf(size_t copy) const {
    if (source_.kinds.empty()) return {};
    return source_.kinds[std::min(copy, source_.kinds.size() - 1)];
}

void SheetPlacer::beginCopy(size_t page, Units y, double top) {
    Copy c;
    c.startPage = page;
    c.startY = y;
    c.origin = top + y;
    c.kind = kindOf(copiesBegun_++);
    c.fromMark = source_.marks && !source_.marks->offsets.empty();
    open_.push_back(std::move(c));
}

bool SheetPlacer::page(Page&& printed) {
    if (!ok_) return false;
    auto held = std::make_shared<const Page>(std::move(printed));
    const size_t index = pagesSeen_++;
    const double top = pageTop_;
    pageTop_ += held->height;

    if (source_.marks) {
        const std::vector<PaperPosition>& at = source_.marks->positions;
        for (; marksSeen_ < at.size() && at[marksSeen_].page <= index; ++marksSeen_) {
            if (marksSeen_ == 0)
                open_.front().origin = top + at[0].y;
            else
                beginCopy(index, at[marksSeen_].y, top);
        }
    } else if (source_.pitch > 0) {
        // The copies after the first that begin on this page, every pitch down the paper.
        for (auto k = static_cast<long long>(std::ceil(std::max(top, 1.0) / source_.pitch));
             double(k) * source_.pitch < pageTop_; ++k)
            beginCopy(index, static_cast<Units>(std::lround(double(k) * source_.pitch - top)), top);
    }
    // Each copy takes the page from where it begins (the top, for one begun before) to where
    // the next begins; all but the last are complete then.
    for (size_t i = 0; i < open_.size(); ++i) {
        Copy& c = open_[i];
        const Units from = c.startPage == index ? c.startY : 0;
        const Units to = i + 1 < open_.size() ? open_[i + 1].startY : held->height;
        if (to > from) c.bands.push_back({held, top, from, to});
    }
    while (ok_ && open_.size() > 1) {
        ok_ = place(open_.front());
        open_.pop_front();
    }
    return ok_;
}

bool SheetPlacer::place(const Copy& copy) {
    Extent ink;
    std::vector<double> bandBottoms;
    for (const Band& b : copy.bands) {
        const Extent e = inkOf(*b.page, b.from, b.to);
        bandBottoms.push_back(e.any ? std::max<double>(b.to, e.bottom) : b.to);
        if (e.any) ink.add(e.left, b.top + e.top - copy.origin, e.right, b.top + e.bottom - copy.origin);
    }
    // A stretch of paper from elsewhere that prints nothing is no label.
    if (!ink.any && !copy.fromMark) return true;
    if (labels_.empty()) return true;

    // The label kind's box, reaching as far as the print does.
    const double left = ink.any ? std::min(0.0, ink.left) : 0, top = ink.any ? std::min(0.0, ink.top) : 0;
    const double right = std::max<double>(copy.kind.width, ink.any ? ink.right : 0);
    const double bottom = std::max<double>(copy.kind.height, ink.any ? ink.bottom : 0);
    double scale = 1;
    if (right - left > area_.width) scale = std::min(scale, area_.width / (right - left));
    if (bottom - top > area_.height) scale = std::min(scale, area_.height / (bottom - top));

    if (!begun_) {
        begun_ = true;
        current_.width = sheet_.paperWidth * unitsPerPoint;
        current_.height = sheet_.paperHeight * unitsPerPoint;
        if (outlines_)
            for (const sheets::Box& l : labels_) current_.outlines.push_back(outlineOf(sheet_, l));
    }
    const sheets::Box& label = labels_[static_cast<size_t>(label_)];
    const double x = label.x + area_.x, y = label.y + area_.y;
    if (ink.any && scale > 0)
        for (size_t i = 0; i < copy.bands.size(); ++i) {
            const Band& b = copy.bands[i];
            current_.placements.push_back(Placement{b.page.get(), x - scale * left,
                                                    y + scale * (b.top - copy.origin - top), scale, b.from,
                                                    static_cast<Units>(std::ceil(bandBottoms[i]))});
            held_.push_back(b.page);
        }
    use_.smallestScale = std::min(use_.smallestScale, scale);
    ++use_.copies;
    use_.lastLabel = label_;
    if (++label_ < int(labels_.size())) return true;
    label_ = 0;
    return emitSheet();
}

bool SheetPlacer::emitSheet() {
    const bool written = out_.sheet(current_);
    ++use_.sheets;
    current_ = Sheet{};
    held_.clear();
    begun_ = false;
    return written;
}

bool SheetPlacer::finish() {
    while (ok_ && !open_.empty()) {
        ok_ = place(open_.front());
        open_.pop_front();
    }
    use_.nextLabel = label_;
    // A sheet begun and not full goes out as it is.
    if (ok_ && begun_) ok_ = emitSheet();
    return ok_;
}

}  // namespace escp
