#pragma once
// Choosing a sheet for a label: the sheets whose labels take it, least waste first.
#include <optional>
#include <vector>

#include "sheets/lengths.h"
#include "sheets/template_library.h"

namespace sheets {

struct SheetChoice {
    const SheetTemplate* sheet = nullptr;
    double waste = 0;  // 0 to 1
};

// With a label size: the sheets whose printable area takes it at its true size, waste being
// the part of each label it leaves empty. Without: every sheet, waste being the part of the
// paper that is no label. Equivalents are left out (they are the aliases of the sheet listed).
std::vector<SheetChoice> sheetsFor(const TemplateLibrary& library, std::optional<LabelSize> label);

// The label's own area in square points (round shapes as round, a CD without its hole).
double labelArea(const SheetTemplate& sheet);

}  // namespace sheets
