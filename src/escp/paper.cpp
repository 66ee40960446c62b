#include "escp/paper.h"

#include <algorithm>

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
    current_.height = height;
    pages_.push_back(std::move(current_));
    current_ = Page{};
}

void Paper::carryOverFrom(size_t index) {
    Page& page = pages_[index];
    Page& next = index + 1 < pages_.size() ? pages_[index + 1] : current_;
    carryOver(page.text, page.height, next.text);
    carryOver(page.rules, page.height, next.rules);
    carryOver(page.graphics, page.height, next.graphics);
}

std::vector<Page> Paper::finish() {
    // Whole forms first, each handing on what runs past its foot; the page still open
    // takes the rest and ends where its lowest mark ends, unless that is past the form.
    for (size_t i = 0; i < pages_.size(); ++i) carryOverFrom(i);
    while (!current_.empty()) {
        Units end = lowestBottom(current_.text, 0);
        end = lowestBottom(current_.rules, end);
        end = lowestBottom(current_.graphics, end);
        if (end <= pageLength_) {
            closePage(end);
            break;
        }
        closePage(pageLength_);
        carryOverFrom(pages_.size() - 1);
    }
    std::vector<Page> done = std::move(pages_);
    pages_.clear();
    current_ = Page{};
    y_ = 0;
    return done;
}

}  // namespace escp
