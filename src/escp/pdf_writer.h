#pragma once
// A PDF written as it is made: each sheet goes out as soon as it is complete, so the memory
// needed is that of one sheet, whatever the length of the job. Characters are drawn from
// shapes each defined once (a form per character, size and style), bit-image graphics as an
// image mask per band, underlines as bars; under the marks lies the text in an invisible
// font whose codes map to Unicode, so the document can be searched and copied from.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "escp/byte_sink.h"
#include "escp/character_dots.h"
#include "escp/glyph_source.h"
#include "escp/sheet.h"

namespace escp {

class PdfWriter final : public SheetSink {
public:
    PdfWriter(ByteSink& out, const PrinterFonts& fonts);

    // Nothing is written before the first sheet.
    bool sheet(const Sheet& sheet) override;
    // The page tree, the cross-reference table and the trailer; false when a write failed
    // or there was no sheet.
    bool finish();
    size_t sheets() const { return kids_.size(); }

private:
    using ShapeKey = std::tuple<uint8_t, uint16_t, Units, Units>;

    int newObject();
    void beginObject(int number);
    void put(std::string_view bytes);
    void putStream(int number, std::string dictionary, std::string_view data);
    void start();

    // The form of a character's shape; 0 when it leaves no ink.
    int shape(const TextMark& mark);
    int image(const GraphicsMark& mark);
    void placeText(const Placement& placement, double sheetHeight, std::string& content);
    void placePage(const Placement& placement, std::string& content);

    ByteSink& out_;
    const PrinterFonts& fonts_;
    bool ok_ = true;
    bool started_ = false;
    uint64_t written_ = 0;
    std::vector<uint64_t> offsets_;  // by object number - 1
    std::vector<int> kids_;
    std::map<ShapeKey, int> shapes_;
    std::vector<InkDot> dots_;
    // What the sheet being written uses.
    std::vector<int> sheetShapes_;
    std::vector<int> sheetImages_;
};

}  // namespace escp
