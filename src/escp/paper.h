#pragma once
// Continuous paper cut into pages: the vertical position, top of form, form length and the
// perforation skip. Marks are placed relative to the top of the current page; each page goes
// to the sink as soon as the paper leaves it, taking along what reaches past its foot.
#include <cstddef>

#include "escp/job_stream.h"
#include "escp/page.h"

namespace escp {

class Paper {
public:
    explicit Paper(PageSink& sink) : sink_(sink) {}

    Units y() const { return y_; }
    // Down the paper; passing the end of the form (or the start of the skipped perforation)
    // goes on at the top of the next page.
    void feed(Units amount);
    // Up the paper, never above the top of the current page.
    void reverseFeed(Units amount);
    void formFeed();
    void setPageLength(Units length);
    void setPerforationSkip(Units skip) { perforationSkip_ = skip; }

    void add(const TextMark& mark) { current_.text.push_back(mark); }
    void add(const RuleMark& mark) { current_.rules.push_back(mark); }
    void add(GraphicsMark mark) { current_.graphics.push_back(std::move(mark)); }

    // The last page, only as long as its marks reach (whole forms where they reach past one).
    void finish();
    size_t pagesDone() const { return pages_; }
    // The sink refused a page: nothing more is worth printing.
    bool stopped() const { return stopped_; }

private:
    void closePage(Units height);
    Units perforationStart() const;

    PageSink& sink_;
    Page current_;
    Units y_ = 0;
    Units pageLength_ = defaultPageLength;
    Units perforationSkip_ = 0;
    size_t pages_ = 0;
    bool stopped_ = false;
};

}  // namespace escp
