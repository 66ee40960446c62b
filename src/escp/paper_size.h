#pragma once
// The paper a job is printed on: the printer's continuous paper, 8 inches wide, each page as
// long as its form (the last as far as it printed); or cut sheets, on which the printed
// pages stand at the top left at their true size, one after the other, and a job longer
// than a sheet goes on on the next.
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "escp/job_stream.h"
#include "escp/sheet.h"

namespace escp {

enum class PaperKind { continuous, a4, letter };

// "continuous", "a4", "letter" (any case); nullopt for others.
std::optional<PaperKind> paperKindNamed(std::string_view name);
// The names, for messages: "continuous, a4, letter".
const char* paperKindNames();

// A sheet's width and height in printer units (nullopt for continuous paper).
struct SheetSize {
    double width = 0, height = 0;
};
std::optional<SheetSize> sheetSize(PaperKind kind);

// Pages in, sheets out: the pass-through of continuous paper, or the stacking onto cut
// sheets. A page that fits on a sheet is never cut: it begins a new sheet when the rest of
// the sheet is too short. A longer one is cut where the sheet ends and goes on at the top of
// the next, unless nothing of it prints there. Holds at most the pages of one sheet.
class SheetFeeder final : public PageSink {
public:
    SheetFeeder(PaperKind kind, SheetSink& sheets);
    bool page(Page&& page) override;
    // The last sheet; false when the output failed.
    bool finish();

private:
    struct Piece {
        std::shared_ptr<const Page> page;
        double y = 0;
        Units from = 0, to = 0;
    };
    bool emit();

    std::optional<SheetSize> size_;
    SheetSink& sheets_;
    std::vector<Piece> pieces_;  // what the sheet being filled holds
    double used_ = 0;            // how far down that sheet the next page begins
    bool ok_ = true;
};

}  // namespace escp
