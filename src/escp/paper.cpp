#include "escp/paper.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace escp {
namespace {

Units bottomOf(const TextMark& m) { return m.y + m.height; }
Units bottomOf(const RuleMark& m) { return m.y + m.height; }
Units bottomOf(const GraphicsMark& m) { return m.y + m.needles * dotPitch; }

template <class Mark>
Units lowestBottom(const std::vector<Mark>& marks, Units below) {
    for (const Mark& m : marks) below = std::max(below, bottomOf(m));
    return below;
}

// Marks reaching past the foot of a page go on printing on the next one; those wholly below
// it leave the page.
template <class Mark>
void carryOver(std::vector<Mark>& from, Units height, std::vector<Mark>& to) {
    std::vector<Mark> kept;
    for (Mark& m : from) {
        if (bottomOf(m) <= height) {
            kept.push_back(std::move(m));
            continue;
        }
        Mark moved = m;
        moved.y -= height;
        if (m.y < height) kept.push_back(std::move(m));
        to.push_back(std::move(moved));
    }
    from = std::move(kept);
}

// Forms shorter than one line at the default spacing are refused: a character would
// otherwise reach over many of them.
constexpr Units shortestPage = unitsPerInch / 6;
constexpr Units longestPage = 22 * unitsPerInch;  // the printer's longest form

}  // namespace

Units Paper::perforationStart() const {
    Units start = pageLength_ - perforationSkip_;
    return start > 0 ? start : pageLength_;
}

void Paper::feed(Units amount) {
    if (amount <= 0) return;
    y_ += amount;
    if (y_ < perforationStart()) return;
    // A skip over the perforation lands on the top of the next form; an ordinary feed keeps
    // what it went past the end of the form.
    Units rest = perforationSkip_ > 0 ? 0 : y_ - pageLength_;
    closePage(pageLength_);
    y_ = rest;
    while (y_ >= pageLength_) {
        closePage(pageLength_);
        y_ -= pageLength_;
    }
}

void Paper::reverseFeed(Units amount) { y_ = std::max<Units>(0, y_ - std::max<Units>(0, amount)); }

void Paper::formFeed() {
    closePage(pageLength_);
    y_ = 0;
}

void Paper::setPageLength(Units length) {
    if (length < shortestPage || length > longestPage) return;
    // The new form begins where the old one would have ended when the paper is already past it.
    if (y_ >= length) formFeed();
    pageLength_ = length;
}

void Paper::closePage(Units height) {
    Page next;
    current_.height = height;
    carryOver(current_.text, height, next.text);
    carryOver(current_.rules, height, next.rules);
    carryOver(current_.graphics, height, next.graphics);
    if (!stopped_) {
        stopped_ = !sink_.page(std::move(current_));
        ++pages_;
    }
    current_ = std::move(next);
}

void Paper::finish() {
    // The page still open ends where its lowest mark ends, unless that is past the form.
    while (!current_.empty()) {
        Units end = lowestBottom(current_.text, 0);
        end = lowestBottom(current_.rules, end);
        end = lowestBottom(current_.graphics, end);
        closePage(std::min(end, pageLength_));
    }
    y_ = 0;
}

}  // namespace escp
