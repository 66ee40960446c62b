/*
 * Writes a PDF from front to back without seeking. put() counts the bytes sent, beginObject()
 * notes that count as the object's offset, and finish() turns the offsets into the cross-reference
 * table. For each sheet, sheet() builds the drawing commands in a string while the shapes and
 * images they need go out as objects of their own; the commands and the page object follow.
 * Objects cannot nest, so one must be ended before the next begins. The first failure stays in ok_
 * and silences all later writing.
 */
#include "escp/pdf_writer.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "text/cp437.h"

namespace escp {
namespace {

// Objects with fixed numbers; the others follow as they are needed.
constexpr int catalogObject = 1;
// The number is also spelled out as "2 0 R" in the page and catalog dictionaries, as are 3 for the
// font and 1 for the catalog; they must change together.
constexpr int pagesObject = 2;
constexpr int textFontObject = 3;
constexpr int firstFreeObject = 4;
// Matches the 600 thousandths in the font's /Widths; the horizontal scale in placeText() relies on
// it.
constexpr double courierAdvance = 0.6;  // of the size

// Two places, or more for scale factors: 1/30 (points per printer unit) written as 0.03
// would shrink a sheet by a tenth.
void putNumber(std::string& s, double v, int places = 2) {
    char buffer[48];
    const double unit = std::pow(10.0, places);
    const double rounded = std::round(v * unit) / unit;
    // Whole numbers go out without a point, and a tiny negative such as -0.001 becomes 0 and not
    // -0. The bound keeps the cast within long long.
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e15) {
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(rounded));
        s.append(buffer, end);
        return;
    }
    // Trailing zeros are dropped: 12.5 is printed as 12.50 and written as 12.5.
    int n = std::snprintf(buffer, sizeof buffer, "%.*f", places, rounded);
    while (n > 0 && buffer[n - 1] == '0') --n;
    s.append(buffer, static_cast<size_t>(n));
}

// Numbers separated by blanks, then the operator.
void putOp(std::string& s, std::initializer_list<double> numbers, std::string_view op, int places = 2) {
    for (double v : numbers) {
        putNumber(s, v, places);
        s += ' ';
    }
    s.append(op);
    // Callers that go on writing right behind the operator take this newline off again.
    s += '\n';
}

std::string deflate(std::string_view data) {
    // Goes in as the room available and comes back as the compressed length, hence the resize
    // below.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), 6) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

// The text layer's codes are CP437 bytes; this tells readers their Unicode letters.
std::string toUnicodeMap() {
    std::string m = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                    "/CMapName /CP437-UCS def\n/CMapType 2 def\n"
                    "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
    char line[32];
    // A CMap section may hold at most 100 entries, so the 256 codes go out as 100, 100 and 56.
    for (int block = 0; block < 256; block += 100) {
        const int end = std::min(256, block + 100);
        m += std::to_string(end - block) + " beginbfchar\n";
        for (int c = block; c < end; ++c) {
            char32_t u = cp437::toUnicode(static_cast<unsigned char>(c));
            // A code without a Unicode value reads as a space.
            if (u == 0) u = 0x20;
            std::snprintf(line, sizeof line, "<%02X> <%04X>\n", c, static_cast<unsigned>(u));
            m += line;
        }
        m += "endbfchar\n";
    }
    m += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return m;
}

void putHex(std::string& s, uint8_t c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    s += digits[c >> 4];
    s += digits[c & 15];
}

Units bottomOf(const TextMark& m) { return m.y + m.height; }

}  // namespace

PdfWriter::PdfWriter(ByteSink& out, const PrinterFonts& fonts) : out_(out), fonts_(fonts) {
    // Reserves slots for the fixed objects 1 to 3, so the first newObject() returns 4.
    offsets_.assign(firstFreeObject - 1, 0);
}

// Only reserves a number, so an object can be referred to before it is written. Each number must
// pass through beginObject() before finish(), or its table entry keeps the offset 0.
int PdfWriter::newObject() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
}

void PdfWriter::put(std::string_view bytes) {
    if (!ok_) return;
    ok_ = out_.write(bytes);
    // Offsets are taken from this count, so document bytes must not reach out_ by another way.
    written_ += bytes.size();
}

void PdfWriter::beginObject(int number) {
    offsets_[static_cast<size_t>(number - 1)] = written_;
    put(std::to_string(number) + " 0 obj\n");
}

// The dictionary comes in open, beginning with "<<" and not yet closed; the filter, the compressed
// length and the closing brackets are added here. It writes a whole object, so no other may be
// open.
void PdfWriter::putStream(int number, std::string dictionary, std::string_view data) {
    const std::string packed = deflate(data);
    beginObject(number);
    dictionary += " /Filter /FlateDecode /Length " + std::to_string(packed.size()) + " >>\nstream\n";
    put(dictionary);
    put(packed);
    put("\nendstream\nendobj\n");
}

void PdfWriter::start() {
    started_ = true;
    // The bytes above 127 in the second line mark the file as binary for programs that look at its
    // start.
    put("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    // The text layer's font: a fixed pitch the readers know, every code as wide (also those
    // the font has no glyph for), its codes CP437.
    const int unicode = newObject();
    // Both numbers are taken now because the font, written first, refers to them.
    const int descriptor = newObject();
    beginObject(textFontObject);
    std::string font = "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /FirstChar 0 /LastChar 255 /Widths [";
    for (int c = 0; c < 256; ++c) font += c ? " 600" : "600";
    font += "] /FontDescriptor " + std::to_string(descriptor) + " 0 R /ToUnicode " + std::to_string(unicode) +
            " 0 R >>\nendobj\n";
    put(font);
    beginObject(descriptor);
    put("<< /Type /FontDescriptor /FontName /Courier /Flags 33 /FontBBox [-23 -250 715 805] /ItalicAngle 0"
        " /Ascent 629 /Descent -157 /CapHeight 562 /StemV 51 >>\nendobj\n");
    putStream(unicode, "<<", toUnicodeMap());
}

// Draws a character once per document and returns the same form for every later mark with an equal
// key. The key holds no position, so the drawing has to be relative to the mark; placePage() moves
// it into place. A new form is written at once, which is possible because the sheet's own content
// is still in memory.
int PdfWriter::shape(const TextMark& m) {
    const ShapeKey key{m.code, m.style, m.width, m.height};
    auto found = shapes_.find(key);
    if (found != shapes_.end()) return found->second;
    characterDots(m, fonts_, dots_);
    int number = 0;
    if (!dots_.empty()) {
        // Round dots are strokes with round ends, as wide as the dot is high; square ones bars.
        std::string drawing;
        double lineWidth = -1;
        bool stroking = false;
        for (const InkDot& d : dots_) {
            if (!d.round) {
                putOp(drawing, {d.left, d.top, d.width, d.height}, "re");
                continue;
            }
            if (d.height != lineWidth) {
                // Stroking uses the width in force at that moment, so the lines gathered so far
                // are painted before it changes.
                if (stroking) drawing += "S\n";
                lineWidth = d.height;
                putOp(drawing, {lineWidth}, "w");
            }
            stroking = true;
            // The round ends add r on either side, so the line is drawn shorter: a dot 30 wide and
            // 20 high at left 0 runs from 10 to 20 and covers 0 to 30. For a dot no wider than
            // high the 0.01, the smallest step two places can express, keeps the line from having
            // no length.
            const double r = d.height / 2;
            const double cy = d.top + r;
            putOp(drawing, {d.left + r, cy}, "m");
            putOp(drawing, {std::max(d.left + r + 0.01, d.left + d.width - r), cy}, "l");
        }
        if (stroking) drawing += "S\n";
        if (std::any_of(dots_.begin(), dots_.end(), [](const InkDot& d) { return !d.round; })) drawing += "f\n";
        // A form is clipped to its /BBox, so these extents must enclose all the dots.
        const DotExtents e = characterExtents(m);
        std::string dictionary = "<< /Type /XObject /Subtype /Form /BBox [";
        putNumber(dictionary, e.x);
        dictionary += ' ';
        putNumber(dictionary, e.y);
        dictionary += ' ';
        putNumber(dictionary, e.x + e.width);
        dictionary += ' ';
        putNumber(dictionary, e.y + e.height);
        dictionary += "] /Resources << >>";
        number = newObject();
        // Round caps and joins are set here, once for the whole drawing.
        putStream(number, dictionary, "1 J 1 j\n" + drawing);
    }
    // A 0 is kept too, so a character without ink is worked out once.
    shapes_.emplace(key, number);
    return number;
}

int PdfWriter::image(const GraphicsMark& g) {
    // Pixels as narrow as the finer of column pitch and dot, so both come out exact.
    const Units pixel = std::gcd(g.pitch, g.dotWidth);
    const size_t perColumn = static_cast<size_t>(g.pitch / pixel);
    const size_t perDot = static_cast<size_t>(g.dotWidth / pixel);
    const size_t width = g.columns.size() * perColumn;
    // Each row begins on a byte boundary: 10 pixels take 2 bytes.
    const size_t rowBytes = (width + 7) / 8;
    std::string bits(rowBytes * static_cast<size_t>(g.needles), '\0');
    for (int row = 0; row < g.needles; ++row) {
        // The top row is the highest needle bit: with 9 needles row 0 tests 0x100 and row 8 tests
        // 1.
        const uint16_t needle = static_cast<uint16_t>(1u << (g.needles - 1 - row));
        char* line = bits.data() + static_cast<size_t>(row) * rowBytes;
        for (size_t i = 0; i < g.columns.size(); ++i) {
            if (!(g.columns[i] & needle)) continue;
            // The leftmost pixel is the high bit: pixel 10 is 0x20 in byte 1.
            for (size_t p = i * perColumn; p < i * perColumn + perDot; ++p)
                line[p / 8] = static_cast<char>(line[p / 8] | (0x80 >> (p % 8)));
        }
    }
    const int number = newObject();
    // With /Decode [1 0] the set bits are painted in the current colour and the others leave the
    // paper as it is.
    putStream(number,
              "<< /Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " +
                  std::to_string(g.needles) + " /ImageMask true /BitsPerComponent 1 /Decode [1 0]",
              bits);
    return number;
}

void PdfWriter::placeText(const Placement& p, double sheetHeight, std::string& content) {
    // Each character once, on the sheet that holds its top; in points, upright, each code as
    // wide as its cell (the horizontal scale) and as high (the size).
    const TextMark* previous = nullptr;
    for (const TextMark& m : p.page->text) {
        // The band includes its top and excludes its bottom, so a character starting exactly at a
        // cut belongs to the lower part alone.
        if (m.y < p.clipTop || m.y >= p.clipBottom) continue;
        // A character that directly adjoins the one before, in the same row and size, extends the
        // open string: after x 0 and width 216 the next must stand at 216. Anything else closes
        // the string and sets a new position.
        const bool continues = previous && m.y == previous->y && m.height == previous->height &&
                               m.width == previous->width && m.x == previous->x + previous->width;
        if (!continues) {
            if (previous) content += "> Tj\n";
            // A height of 360 units at scale 1 gives 12 points.
            const double size = m.height * p.scale / unitsPerPoint;
            const double baseline = p.y + p.scale * (m.y + m.height * 0.8);
            content += "/T ";
            putOp(content, {size}, "Tf");
            // In percent: a cell 216 wide and 360 high gives 100, one of 108 gives 50. The
            // placement's scale affects width and height alike and so drops out.
            putOp(content, {100.0 * m.width / (courierAdvance * m.height)}, "Tz");
            // The text comes before the axes are turned, so y is measured in points from the foot
            // of the sheet.
            putOp(content,
                  {1, 0, 0, 1, (p.x + p.scale * m.x) / unitsPerPoint, (sheetHeight - baseline) / unitsPerPoint},
                  "Tm <");
            content.pop_back();
        }
        putHex(content, m.code);
        previous = &m;
    }
    // Closes the last string; a band without characters has none open.
    if (previous) content += "> Tj\n";
}

namespace {

// Four Bezier quarters: an ellipse, or a rectangle's rounded corners.
void putRoundedBox(std::string& s, double x, double y, double w, double h, double rx, double ry) {
    // The path starts after the top left corner and goes round by way of the top right one. With
    // radii of half the sides the straight parts shrink to nothing and an ellipse remains. It adds
    // to the path without painting it.
    constexpr double k = 0.5523;  // a quarter circle's control points
    putOp(s, {x + rx, y}, "m");
    putOp(s, {x + w - rx, y}, "l");
    putOp(s, {x + w - rx + k * rx, y, x + w, y + ry - k * ry, x + w, y + ry}, "c");
    putOp(s, {x + w, y + h - ry}, "l");
    putOp(s, {x + w, y + h - ry + k * ry, x + w - rx + k * rx, y + h, x + w - rx, y + h}, "c");
    putOp(s, {x + rx, y + h}, "l");
    putOp(s, {x + rx - k * rx, y + h, x, y + h - ry + k * ry, x, y + h - ry}, "c");
    putOp(s, {x, y + ry}, "l");
    putOp(s, {x, y + ry - k * ry, x + rx - k * rx, y, x + rx, y}, "c h");
}

void putOutline(std::string& s, const Outline& o) {
    if (o.round) {
        putRoundedBox(s, o.x, o.y, o.width, o.height, o.width / 2, o.height / 2);
    } else if (o.cornerRadius > 0) {
        // The radius stays within half the shorter side: 30 on a 100 by 40 label becomes 20.
        const double r = std::min({o.cornerRadius, o.width / 2, o.height / 2});
        putRoundedBox(s, o.x, o.y, o.width, o.height, r, r);
    } else {
        putOp(s, {o.x, o.y, o.width, o.height}, "re");
    }
    if (o.holeRadius > 0) {
        const double r = o.holeRadius;
        putRoundedBox(s, o.x + o.width / 2 - r, o.y + o.height / 2 - r, 2 * r, 2 * r, r, r);
    }
}

}  // namespace

// Draws one placement's band: characters, then graphics, then rules. The outer q and Q confine its
// scale and clip, so the next placement starts from the sheet's own axes.
void PdfWriter::placePage(const Placement& p, std::string& content) {
    const Page& page = *p.page;
    content += "q\n";
    putOp(content, {p.scale, 0, 0, p.scale, p.x, p.y}, "cm", 6);
    // Comes after the scaling, so the clip is in page units.
    putOp(content, {0, double(p.clipTop), double(page.width), double(p.clipBottom - p.clipTop)}, "re W n");

    // The characters' ink, each a step from the one before.
    content += "q\n";
    Units atX = 0, atY = 0;
    // Characters this close to the band are drawn as well, because ink may reach past the cell;
    // the clip trims what lies outside.
    constexpr Units reach = 2 * dotPitch;
    for (const TextMark& m : page.text) {
        if (bottomOf(m) + reach <= p.clipTop || m.y - reach >= p.clipBottom) continue;
        const int form = shape(m);
        if (!form) continue;
        // Listed once per sheet, since a resource dictionary must not name a form twice.
        if (std::find(sheetShapes_.begin(), sheetShapes_.end(), form) == sheetShapes_.end())
            sheetShapes_.push_back(form);
        // Each cm adds to those before it: marks at 216 and 432 need steps of 216 and 216. Skipped
        // marks therefore must not change atX and atY, and the inner Q undoes the sum before the
        // graphics.
        putOp(content, {1, 0, 0, 1, double(m.x - atX), double(m.y - atY)}, "cm /g");
        // Without this the newline would part /g from its number, and the name would no longer
        // match the resources.
        content.pop_back();
        content += std::to_string(form) + " Do\n";
        atX = m.x;
        atY = m.y;
    }
    content += "Q\n";

    for (const GraphicsMark& g : page.graphics) {
        const Units height = g.needles * dotPitch;
        if (g.y + height <= p.clipTop || g.y >= p.clipBottom || g.columns.empty()) continue;
        const int mask = image(g);
        sheetImages_.push_back(mask);
        const double width = double(g.columns.size()) * g.pitch;
        content += "q ";
        // An image fills the unit square with its first row at the top, y = 1. As y runs downwards
        // here, the height is negative: at y 100 and 240 high, the first row lands at -240 + 340 =
        // 100.
        putOp(content, {width, 0, 0, double(-height), double(g.x), double(g.y + height)}, "cm /i");
        content.pop_back();
        content += std::to_string(mask) + " Do Q\n";
    }
    bool anyRule = false;
    for (const RuleMark& r : page.rules) {
        if (r.y + r.height <= p.clipTop || r.y >= p.clipBottom) continue;
        putOp(content, {double(r.x), double(r.y), double(r.width), double(r.height)}, "re");
        anyRule = true;
    }
    // All bars are filled in one go, the clip cutting those that cross the band's edge.
    if (anyRule) content += "f\n";
    content += "Q\n";
}

bool PdfWriter::sheet(const Sheet& sheet) {
    if (!started_) start();
    // These lists belong to one sheet, while shapes_ lasts for the document.
    sheetShapes_.clear();
    sheetImages_.clear();
    // Rendering mode 3 leaves the text invisible but searchable.
    std::string content = "BT 3 Tr\n";
    for (const Placement& p : sheet.placements)
        if (p.page) placeText(p, sheet.height, content);
    content += "ET\n";
    // Printer units, the y axis downwards as on the paper. The scale is written out in full:
    // 1/30 rounded like a position (0.03) would draw everything a tenth too small.
    char toUnits[96];
    std::snprintf(toUnits, sizeof toUnits, "%.9g 0 0 %.9g 0 ", 1 / unitsPerPoint, -1 / unitsPerPoint);
    content += toUnits;
    // Moves the origin to the sheet's top left corner; it completes the matrix begun in toUnits.
    putOp(content, {sheet.height / unitsPerPoint}, "cm");
    for (const Placement& p : sheet.placements)
        if (p.page) placePage(p, content);
    if (!sheet.outlines.empty()) {
        // Light grey hairlines of half a point.
        content += "q 0.75 G ";
        putOp(content, {0.5 * unitsPerPoint}, "w");
        // Outside any placement's q and Q, so outlines are measured in sheet units.
        for (const Outline& o : sheet.outlines) putOutline(content, o);
        content += "S Q\n";
    }
    // By now the forms and images this content uses have been written.
    const int contents = newObject();
    putStream(contents, "<<", content);
    const int page = newObject();
    beginObject(page);
    std::string dictionary = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    putNumber(dictionary, sheet.width / unitsPerPoint);
    dictionary += ' ';
    putNumber(dictionary, sheet.height / unitsPerPoint);
    dictionary += "] /Resources << /Font << /T 3 0 R >>";
    if (!sheetShapes_.empty() || !sheetImages_.empty()) {
        dictionary += " /XObject <<";
        // The names must be those placePage() wrote: the letter and the object number.
        for (int s : sheetShapes_) dictionary += " /g" + std::to_string(s) + ' ' + std::to_string(s) + " 0 R";
        for (int i : sheetImages_) dictionary += " /i" + std::to_string(i) + ' ' + std::to_string(i) + " 0 R";
        dictionary += " >>";
    }
    dictionary += " >> /Contents " + std::to_string(contents) + " 0 R >>\nendobj\n";
    put(dictionary);
    // The order here is the order of the document's pages.
    kids_.push_back(page);
    // The page is complete: out it goes, so that a reader downstream has it now.
    if (ok_) ok_ = out_.flush();
    return ok_;
}

// Must come after the last sheet, when the page list and all offsets are known. Without a sheet it
// writes nothing.
bool PdfWriter::finish() {
    if (!started_) return false;
    beginObject(pagesObject);
    std::string pages = "<< /Type /Pages /Count " + std::to_string(kids_.size()) + " /Kids [";
    for (size_t i = 0; i < kids_.size(); ++i) pages += (i ? " " : "") + std::to_string(kids_[i]) + " 0 R";
    pages += "] >>\nendobj\n";
    put(pages);
    beginObject(catalogObject);
    put("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    const int info = newObject();
    beginObject(info);
    put("<< /Creator (escp2pdf) /Producer (escp2pdf) >>\nendobj\n");
    // Taken before the table is sent, as startxref must give the table's first byte.
    const uint64_t xref = written_;
    // One more than the objects, for the entry 0 that heads the free list.
    std::string table = "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    char entry[24];
    for (uint64_t offset : offsets_) {
        // Readers find entries by position, so each must be exactly 20 bytes, including the blank
        // before the newline.
        std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(offset));
        table += entry;
    }
    table += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root 1 0 R /Info " + std::to_string(info) +
             " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    put(table);
    return ok_;
}

}  // namespace escp
