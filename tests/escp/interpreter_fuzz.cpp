// Arbitrary bytes as a print job: the interpreter must end, never crash, and leave marks on
// the paper; the painter and the PDF writer must draw whatever it leaves. Built for libFuzzer when clang is
// there, else driven by a pseudo-random byte stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "escp/byte_sink.h"
#include "escp/glyph_source.h"
#include "escp/interpreter.h"
#include "escp/page_image.h"
#include "escp/paper_size.h"
#include "escp/pdf_writer.h"
#include "host/program_state.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// A chequered matrix: every code draws, without any font file.
class ChequeredGlyphs final : public escp::GlyphSource {
public:
    int width() const override { return 8; }
    int height() const override { return 16; }
    bool dot(uint8_t code, int x, int y) const override { return ((x + y + code) & 1) != 0; }
};

constexpr escp::Units tallestPage = 22 * escp::unitsPerInch;
constexpr escp::Units tallestCell = escp::unitsPerInch / 3;  // double height

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::ProgramRun run;
    const escp::PrintedJob job = escp::interpretJob(std::string_view(reinterpret_cast<const char*>(data), size));
    check(job.unknownCodes >= 0 && job.truncatedCodes >= 0 && job.truncatedCodes <= 1);
    for (const escp::Page& page : job.pages) {
        check(page.height > 0 && page.height <= tallestPage);
        for (const escp::TextMark& m : page.text) {
            check(m.x >= 0 && m.x < escp::paperWidth);
            check(m.width > 0 && m.height > 0 && m.height <= tallestCell);
            check(m.y + m.height > 0 && m.y < page.height);
        }
        for (const escp::GraphicsMark& g : page.graphics) {
            check(g.x >= 0 && g.x + g.pitch * escp::Units(g.columns.size()) <= escp::paperWidth);
            check(!g.columns.empty() && g.pitch > 0 && g.dotWidth > 0);
            check(g.y < page.height);
        }
    }
    static const ChequeredGlyphs glyphs;
    static const escp::PrinterFonts fonts{glyphs, glyphs};
    for (size_t i = 0; i < job.pages.size() && i < 2; ++i) {
        escp::PageImage image(job.pages[i], fonts, 12);
        check(image.ok());
    }
    // And onto A4 sheets as a PDF, which ends as one.
    escp::StringSink bytes;
    escp::PdfWriter writer(bytes, fonts);
    escp::SheetFeeder feeder(escp::PaperKind::a4, writer);
    for (size_t i = 0; i < job.pages.size() && i < 3; ++i) check(feeder.page(escp::Page(job.pages[i])));
    check(feeder.finish());
    check(writer.finish() == !job.pages.empty());
    check(job.pages.empty() || bytes.text.rfind("%PDF-", 0) == 0);
    return 0;
}

#ifdef INTERPRETER_FUZZ_STANDALONE
#include <random>
#include <string>
#include <vector>

int main() {
    std::mt19937 rng(20261222);
    // Mostly the bytes codes are made of, so that codes get built.
    static const char alphabet[] = "\x1b\x1b\x1b@ACJKLYZ*^?-WwSTx!3NQl$\\DBbef&(\r\n\x0c\x0e\x0f\x12\x13\x11\x14\t\x08"
                                   // clang-format off
                                   "\x00\x01\x02\x05\x08\x10\xff\x80" "Aa0";
    // clang-format on
    std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 2);
    std::uniform_int_distribution<int> any(0, 255);
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> job(static_cast<size_t>(any(rng) * 2));
        for (auto& b : job)
            b = (any(rng) < 200) ? static_cast<uint8_t>(alphabet[pick(rng)]) : static_cast<uint8_t>(any(rng));
        LLVMFuzzerTestOneInput(job.data(), job.size());
    }
    return 0;
}
#endif
