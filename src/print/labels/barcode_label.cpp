/*
 * Turns an article number into columns of Code 39 dots and prints them between the article's name
 * and the number in plain text. printBarcodeLabel looks up the size first, since its module width
 * decides how wide the bars become, then encodes the number once and sends the same Code39Code
 * with every copy. Bars and caption grow together in encodeCode39Character, so the plain text
 * shows what the bars hold, the start and stop characters included.
 */
#include "print/labels/barcode_label.h"

#include "printer/copy_count.h"
#include "printer/printer_driver.h"

namespace labels {
namespace {

constexpr std::size_t groupSize = 4;
constexpr std::size_t blankGroup = 1;  // the group of the blank, second in the table
constexpr int elementCount = 9;

std::size_t groupOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Steps from group to group, so c is compared with the encodable characters only and not with
    // the pattern digits between them.
    for (std::size_t group = 0; group * groupSize < code39Table.size(); ++group)
        if (code39Table[group * groupSize] == c) return group;
    return blankGroup;
}

// Reads the three digits as a decimal number whose binary form is the pattern: "*" has 148, which
// is 010010100, so its elements 2, 5 and 7 are wide.
int patternOf(std::size_t group) {
    int pattern = 0;
    for (std::size_t digit = 1; digit < groupSize; ++digit)
        pattern = pattern * 10 + (code39Table[group * groupSize + digit] - '0');
    return pattern;
}

constexpr BarcodeSize sizes[] = {
    {1, 1, 0, {89, 19}},  {2, 2, 0, {89, 23}}, {2, 4, 1, {89, 36}},
    {3, 4, 1, {140, 36}}, {2, 6, 2, {89, 48}}, {3, 8, 5, {140, 99}},
};

// Line spacing 8/72 inch so the rows of dots join, then ESC I; back to 1/8 inch afterwards.
// clang-format off
constexpr std::string_view graphicsSpacing = "\x1b" "A\x08\x1bI";
// The literal is in two pieces because a hex escape takes in every hex digit that follows it, and
// the 0 would become part of the escape.
constexpr std::string_view textSpacing = "\x1b" "0";
// clang-format on
constexpr std::string_view lineEnd = "\r\n";

// ESC L: double-density bit image, the column count low byte first, then the columns.
std::string bitImageRow(const std::string& columns) {
    std::string row = "\x1bL";
    // For 3000 columns the two count bytes are 184 and 11, as 11 x 256 + 184 = 3000.
    row += static_cast<char>(columns.size() & 0xFF);
    row += static_cast<char>((columns.size() >> 8) & 0xFF);
    row += columns;
    return row;
}

void printOneLabel(printer::PrintJob& job, const records::BarcodeLabelData& label, const BarcodeSize& size,
                   const Code39Code& code) {
    printer::printerReset(job);
    printer::letterQualityOn(job);
    printer::printText(job, label.articleName.str());
    printer::printText(job, lineEnd);
    printer::letterQualityOff(job);
    printer::boldOn(job);
    printer::doubleStrikeOn(job);
    printer::printText(job, graphicsSpacing);
    printer::printText(job, lineEnd);
    const std::string row = bitImageRow(code.barcodeColumns);
    // Bold and double strike apply to the first row only. Every size has at least one row, so both
    // are off again before the caption.
    for (int i = 0; i < size.barRows; ++i) {
        printer::printText(job, row);
        printer::printText(job, lineEnd);
        printer::boldOff(job);
        printer::doubleStrikeOff(job);
    }
    printer::printText(job, textSpacing);
    printer::printText(job, lineEnd);
    printer::printText(job, code.barcodeCaption);
    printer::printText(job, lineEnd);
    printer::lineFeeds(job, 3);
    printer::lineFeeds(job, static_cast<uint8_t>(size.extraLineFeeds));
}

}  // namespace

bool encodeCode39Character(Code39Code& code, char c) {
    const std::size_t width = static_cast<std::size_t>(code.moduleWidth);
    // Ten elements, three of them wide, make 7 + 3 x 2 = 13 modules.
    if (code.barcodeColumns.size() + 13 * width > maxBarcodeColumns) return false;
    const std::size_t group = groupOf(c);
    const int pattern = patternOf(group);
    code.barcodeCaption += code39Table[group * groupSize];
    // Bit 9 is always 0: every character starts with a narrow space.
    for (int bit = elementCount; bit >= 0; --bit) {
        const char column = bit % 2 == 1 ? spaceColumn : barColumn;
        const bool wide = (pattern >> bit) & 1;
        code.barcodeColumns.append(wide ? 2 * width : width, column);
    }
    return true;
}

Code39Code encodeCode39(std::string_view number, int moduleWidth) {
    Code39Code code;
    code.moduleWidth = moduleWidth < 1 ? 1 : moduleWidth;
    const std::size_t characterColumns = 13 * static_cast<std::size_t>(code.moduleWidth);
    encodeCode39Character(code, '*');
    // At module width 3 a character takes 39 columns, so the start, 74 characters of the number
    // and the stop fill 76 x 39 = 2964 columns; the rest of a longer number is dropped.
    for (char c : number) {
        // Keep room for the stop character, or the code would not scan at all.
        if (code.barcodeColumns.size() + 2 * characterColumns > maxBarcodeColumns) break;
        encodeCode39Character(code, c);
    }
    encodeCode39Character(code, '*');
    return code;
}

std::optional<BarcodeSize> barcodeSizeOf(records::Choice labelSize) {
    if (labelSize >= std::size(sizes)) return std::nullopt;
    return sizes[labelSize];
}

int64_t printBarcodeLabel(printer::PrintJob& job, const records::BarcodeLabelData& label, double& copyCount) {
    const std::optional<BarcodeSize> size = barcodeSizeOf(label.labelSize);
    if (!size) {
        copyCount = 0;
        return 0;
    }
    const Code39Code code = encodeCode39(label.articleNumber.str(), size->moduleWidth);
    return printer::printCopies(job, copyCount, [&] {
        job.markCopy(size->label);
        printOneLabel(job, label, *size, code);
    });
}

}  // namespace labels
