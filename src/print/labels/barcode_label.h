#pragma once
// Article labels with a Code 39 bar code: the article's name, the number as bars in the
// printer's double-density bit-image graphics, and the number in plain text below them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// 44 groups of four characters: the encodable character, then its pattern as a number of
// three digits. Bit 8 of a pattern is the first of its nine elements (bar, space, bar ...),
// bit 0 the last; a 1 bit is a wide element. "*" is the start and stop character.
inline constexpr std::string_view code39Table =
    "*148 1961289209733524049530461127037829291000052A265B073C328D025E280F088G013H268I076J028K259"
    "L067M322N019O274P082Q007R262S070T022U385V193W448X145Y400Z208$168/162-133.388+138%042";

inline constexpr char barColumn = '\xFF';  // all eight needles
inline constexpr char spaceColumn = '\0';
inline constexpr std::size_t maxBarcodeColumns = 3000;

// The bars of one label, column by column, and the characters they carry.
struct Code39Code {
    int moduleWidth = 1;         // columns per narrow element; a wide one takes twice as many
    std::string barcodeColumns;  // at most maxBarcodeColumns bytes of barColumn or spaceColumn
    std::string barcodeCaption;
};

// Appends the columns of c and its table character to the code: letters a to z as upper
// case, a character outside the table as the blank. Each character takes 13 x moduleWidth
// columns, beginning with one narrow space, the gap between characters. False, and nothing
// appended, when its columns would not fit in maxBarcodeColumns: bars and caption always carry
// the same characters.
bool encodeCode39Character(Code39Code& code, char c);

// "*", every character of the number, "*".
Code39Code encodeCode39(std::string_view number, int moduleWidth);

// Sizes by labelSize, from " 89 x 19 mm" to "140 x 99 mm".
struct BarcodeSize {
    int moduleWidth;
    int barRows;         // graphics rows, one above the other, that make the bars' height
    int extraLineFeeds;  // after the label
    printer::LabelSize label;
};
std::optional<BarcodeSize> barcodeSizeOf(records::Choice labelSize);

// Print the record's labels into the job it is given, one per copy of copyCount (used up
// afterwards). Returns the copies printed in full; a labelSize without a size prints nothing.
int64_t printBarcodeLabel(printer::PrintJob& job, const records::BarcodeLabelData& label, double& copyCount);

}  // namespace labels
