#pragma once
// Continuous paper cut into pages: the vertical position, top of form, form length and the
// perforation skip. Marks are placed relative to the top of the current page.
#include <cstddef>
#include <vector>

#include "escp/page.h"

namespace escp {

class Paper {
public:
    Units y() const { return y_; }
    // Down the paper; passing the end of the form (or the start of the skipped perforation)
    // goes on at the top of the next page.
    void feed(Units amount);
    // Up the paper, never above the top of the current page.
    void reverseFeed(Units amount);
    void formFeed();
    void setPageLength(Units length);
    Units pageLength() const { return pageLength_; }
    void setPerforationSkip(Units skip) { perforationSkip_ = skip; }

    void add(const TextMark& mark) { current_.text.push_back(mark); }
    void add(const RuleMark& mark) { current_.rules.push_back(mark); }
    void add(GraphicsMark mark) { current_.graphics.push_back(std::move(mark)); }

    // The pages printed: full forms, and the last one only as long as its marks reach.
    std::vector<Page> finish();

private:
    void closePage(Units height);
    void carryOverFrom(size_t index);
    Units perforationStart() const;

    std::vector<Page> pages_;
    Page current_;
    Units y_ = 0;
    Units pageLength_ = defaultPageLength;
    Units perforationSkip_ = 0;
};

}  // namespace escp
