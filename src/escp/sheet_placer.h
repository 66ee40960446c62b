#pragma once
// The copies of a job on the labels of a label sheet: each copy on the next free label, at its
// true size at the top left of the label's printable area, or scaled down uniformly until it
// fits, never cut; a full sheet goes on on a new one. A copy is as large as its label kind,
// or as its print where that reaches further; feed lines print nothing and so take no room.
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "escp/interpreter.h"
#include "escp/sheet.h"
#include "sheets/sheet_template.h"

namespace escp {

// A copy's label kind in printer units; 0 x 0 for a kind without a size of its own.
struct CopyKind {
    Units width = 0, height = 0;
};

// Where the copies begin: at the positions the interpreter notes for their marks (a job
// without marks is one copy), or, for a job from elsewhere, every pitch down the paper, where
// a stretch that prints nothing is no copy.
struct CopySource {
    const CopyStarts* marks = nullptr;
    std::vector<CopyKind> kinds;  // by copy; the last one for any further copy
    Units pitch = 0;
};

// What a job used of the sheets.
struct SheetUse {
    int copies = 0;
    int firstLabel = 0;  // 0-based, on the first sheet
    int lastLabel = 0;   // 0-based, on the last sheet
    int nextLabel = 0;   // 0-based: the next free label; 0 after a full sheet (a new one)
    size_t sheets = 0;
    double smallestScale = 1;
};

class SheetPlacer final : public PageSink {
public:
    // firstLabel: 0-based on the first sheet; outlines: each label's outline drawn too.
    SheetPlacer(const sheets::SheetTemplate& sheet, int firstLabel, CopySource copies, SheetSink& out,
                bool outlines = false);
    bool page(Page&& page) override;
    // The copies still open and the last sheet; false when the output failed.
    bool finish();
    const SheetUse& use() const { return use_; }

private:
    struct Band {
        std::shared_ptr<const Page> page;
        double top = 0;  // the page's top, down the continuous paper
        Units from = 0, to = 0;
    };
    struct Copy {
        size_t startPage = 0;
        Units startY = 0;   // where its band begins on its first page
        double origin = 0;  // its top-left corner, down the continuous paper
        CopyKind kind;
        bool fromMark = false;  // a copy zak marked, printed even when empty
        std::vector<Band> bands;
    };

    void beginCopy(size_t page, Units y, double top);
    bool place(const Copy& copy);
    bool emitSheet();
    CopyKind kindOf(size_t copy) const;

    const sheets::SheetTemplate& sheet_;
    std::vector<sheets::Box> labels_;
    sheets::Box area_;
    CopySource source_;
    SheetSink& out_;
    bool outlines_;
    SheetUse use_;

    size_t pagesSeen_ = 0;
    double pageTop_ = 0;    // the next page's top down the continuous paper
    size_t marksSeen_ = 0;  // of source_.marks->positions
    size_t copiesBegun_ = 0;
    std::deque<Copy> open_;  // begun, not yet placed
    int label_ = 0;          // the next label on the sheet being filled
    Sheet current_;
    bool begun_ = false;                             // current_ has its size and outlines
    std::vector<std::shared_ptr<const Page>> held_;  // what current_ points into
    bool ok_ = true;
};

}  // namespace escp
