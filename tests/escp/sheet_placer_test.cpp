// Copies of zak's letter label on the labels of a Zweckform 3475 sheet (3 x 8 labels of
// 198.570 x 102.121 pt, the first row 12.566 pt down, no margin), in printer units computed
// here from those numbers.
#include "escp/sheet_placer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "escp/console_fonts.h"
#include "escp/interpreter.h"
#include "escp/pdf_job.h"
#include "print/labels/label_bytes.h"
#include "print/labels/letter_label.h"
#include "printer/print_job.h"
#include "printer/recording_target.h"
#include "sheets/template_library.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

constexpr double unitsPerPt = 30;  // 2160 / 72
constexpr double unitsPerMm = 2160 / 25.4;
constexpr double labelW = 198.570 * unitsPerPt, labelH = 102.121 * unitsPerPt, firstRow = 12.566 * unitsPerPt;
constexpr double copyPitch = 9 * 360;  // a letter label: nine lines of 1/6 inch

struct Collected final : escp::SheetSink {
    bool sheet(const escp::Sheet& s) override {
        sheets.push_back(s);
        return true;
    }
    std::vector<escp::Sheet> sheets;
};

class SheetPlacerTest : public labeltest::LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        const std::string folder = sheets::installedTemplateFolder();
        if (folder.empty()) GTEST_SKIP() << "glabels-data is not installed (scripts/install-deps.sh installs it)";
        library = sheets::TemplateLibrary::readFolder(folder);
        sheet = library.find("Zweckform 3475");
        ASSERT_NE(sheet, nullptr);
        printertest::serveRecordingTargets();
    }

    // A letter-label job of copies as zak prints it, with its copy marks.
    void printLetterLabels(int copies) {
        host::PrinterPort recorder{std::string(printertest::recordingPrefix)};
        printer::PrintJob recorded{recorder};
        ASSERT_TRUE(recorded.begin());
        records::LetterLabelData letter;
        letter.salutation = "Herrn";
        letter.name = "Max Mustermann";
        letter.city = "12345 Musterstadt";
        double count = copies;
        labels::printLetterLabel(recorded, letter, count);
        EXPECT_TRUE(recorded.end());
    }

    escp::SheetUse place(int firstLabel, Collected& out) {
        const printertest::Recording& recorded = printertest::recording();
        escp::CopyStarts starts;
        escp::CopySource source;
        for (const host::CopyMark& m : recorded.marks) {
            starts.offsets.push_back(m.offset);
            source.kinds.push_back({static_cast<escp::Units>(std::lround(m.widthMm * unitsPerMm)),
                                    static_cast<escp::Units>(std::lround(m.heightMm * unitsPerMm))});
        }
        source.marks = &starts;
        escp::SheetPlacer placer(*sheet, firstLabel, source, out);
        escp::StringSource bytes(recorded.bytes);
        escp::interpretJob(bytes, placer, &starts);
        EXPECT_TRUE(placer.finish());
        return placer.use();
    }

    // Where label n (from 1) of the sheet begins.
    static double labelX(int n) { return ((n - 1) % 3) * labelW; }
    static double labelY(int n) {
        const int row = (n - 1) / 3;  // three labels a row
        return firstRow + row * labelH;
    }

    sheets::TemplateLibrary library;
    const sheets::SheetTemplate* sheet = nullptr;
};

// 89 x 36 mm is wider than the 70 mm label: the copy is made smaller, the same way across
// and down, until its width fits.
// The label kind's size in whole printer units, as zak's millimetres become.
double units(int mm) { return std::lround(mm * unitsPerMm); }
const double letterScale = std::min(labelW / units(89), labelH / units(36));

TEST_F(SheetPlacerTest, ThreeCopiesFromLabelFiveTakeLabelsFiveToSeven) {
    printLetterLabels(3);
    Collected out;
    const escp::SheetUse use = place(4, out);
    EXPECT_EQ(use.copies, 3);
    EXPECT_EQ(use.firstLabel, 4);
    EXPECT_EQ(use.lastLabel, 6);
    EXPECT_EQ(use.nextLabel, 7);
    EXPECT_EQ(use.sheets, 1u);
    EXPECT_NEAR(use.smallestScale, letterScale, 1e-6);
    ASSERT_EQ(out.sheets.size(), 1u);
    const escp::Sheet& s = out.sheets[0];
    EXPECT_NEAR(s.width, 210 * unitsPerMm, 0.5);
    EXPECT_NEAR(s.height, 297 * unitsPerMm, 0.5);
    ASSERT_EQ(s.placements.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const escp::Placement& p = s.placements[k];
        EXPECT_NEAR(p.scale, letterScale, 1e-6);
        // The copy's top-left corner, k letter labels down the paper, on label 5 + k.
        EXPECT_NEAR(p.x, labelX(5 + k), 1e-6);
        EXPECT_NEAR(p.y + p.scale * k * copyPitch, labelY(5 + k), 1e-6);
        EXPECT_EQ(p.clipTop, k * copyPitch);
        // Down to the fifth line at least, the city, the last one that prints.
        EXPECT_GE(p.clipBottom, k * copyPitch + 5 * 360);
        EXPECT_TRUE(s.outlines.empty());
    }
}

TEST_F(SheetPlacerTest, ThirtyCopiesFillTheSheetAndGoOnOnTheNext) {
    printLetterLabels(30);
    Collected out;
    const escp::SheetUse use = place(10, out);
    EXPECT_EQ(use.copies, 30);
    EXPECT_EQ(use.sheets, 2u);
    EXPECT_EQ(use.lastLabel, 15);  // label 16 of the second sheet
    EXPECT_EQ(use.nextLabel, 16);
    ASSERT_EQ(out.sheets.size(), 2u);
    // Labels 11 to 24, then 1 to 16; the continuous paper's 12-inch forms each hold eight
    // copies, so no copy is split.
    ASSERT_EQ(out.sheets[0].placements.size(), 14u);
    ASSERT_EQ(out.sheets[1].placements.size(), 16u);
    auto check = [&](const escp::Placement& p, int copy, int label) {
        SCOPED_TRACE(copy);
        const double onPage = std::fmod(copy * copyPitch, 12 * 2160.0);
        EXPECT_NEAR(p.x, labelX(label), 1e-6);
        EXPECT_NEAR(p.y + p.scale * onPage, labelY(label), 1e-6);
        EXPECT_EQ(p.clipTop, onPage);
    };
    for (int i = 0; i < 14; ++i) check(out.sheets[0].placements[i], i, 11 + i);
    for (int i = 0; i < 16; ++i) check(out.sheets[1].placements[i], 14 + i, 1 + i);
}

TEST_F(SheetPlacerTest, ACopyThatFitsStaysAtItsTrueSize) {
    // 48 x 19 mm sender tags fit a 70 x 36 mm label.
    const std::string sent = "\x1b@Erika\r\nWeg 2\r\n\r\n";
    escp::CopyStarts starts;
    starts.offsets = {2};
    escp::CopySource source{
        &starts, {{static_cast<escp::Units>(48 * unitsPerMm), static_cast<escp::Units>(19 * unitsPerMm)}}, 0};
    Collected out;
    escp::SheetPlacer placer(*sheet, 23, source, out, true);
    escp::StringSource bytes(sent);
    escp::interpretJob(bytes, placer, &starts);
    ASSERT_TRUE(placer.finish());
    ASSERT_EQ(out.sheets.size(), 1u);
    ASSERT_EQ(out.sheets[0].placements.size(), 1u);
    EXPECT_EQ(out.sheets[0].placements[0].scale, 1);
    EXPECT_NEAR(out.sheets[0].placements[0].x, labelX(24), 1e-6);
    EXPECT_NEAR(out.sheets[0].placements[0].y, labelY(24), 1e-6);
    EXPECT_EQ(placer.use().nextLabel, 0);  // the sheet is full: the next job takes a new one
    // The test print's outlines: every label of the sheet.
    ASSERT_EQ(out.sheets[0].outlines.size(), 24u);
    EXPECT_NEAR(out.sheets[0].outlines[4].x, labelX(5), 1e-6);
    EXPECT_NEAR(out.sheets[0].outlines[4].y, labelY(5), 1e-6);
    EXPECT_NEAR(out.sheets[0].outlines[4].width, labelW, 1e-6);
}

TEST_F(SheetPlacerTest, AJobFromElsewhereIsCutEveryPitchAndBlankStretchesTakeNoLabel) {
    // Two labels' worth of print 1.5 inches apart, a blank stretch, then a third.
    const std::string sent = "A\r\n" + std::string(8, '\n') + "B\r\n" + std::string(8 + 9, '\n') + "C\r\n";
    escp::CopySource source;
    source.kinds = {{static_cast<escp::Units>(89 * unitsPerMm), static_cast<escp::Units>(36 * unitsPerMm)}};
    source.pitch = 3240;
    Collected out;
    escp::SheetPlacer placer(*sheet, 0, source, out);
    escp::StringSource bytes(sent);
    escp::interpretJob(bytes, placer);
    ASSERT_TRUE(placer.finish());
    EXPECT_EQ(placer.use().copies, 3);
    ASSERT_EQ(out.sheets.size(), 1u);
    ASSERT_EQ(out.sheets[0].placements.size(), 3u);
    const double copyTop[] = {0, 3240, 3 * 3240};
    for (int i = 0; i < 3; ++i) {
        const escp::Placement& p = out.sheets[0].placements[i];
        EXPECT_NEAR(p.x, labelX(1 + i), 1e-6) << i;
        EXPECT_NEAR(p.y + p.scale * copyTop[i], labelY(1 + i), 1e-6) << i;
    }
}

// Ten full blocks at 10 characters an inch are an inch of ink on an A4 sheet as poppler
// renders it at 72 dpi: the PDF's scale from printer units to points is exact (1/30 written
// as 0.03 once made every sheet a tenth smaller).
TEST(SheetTrueSize, AnInchOfPrintIsAnInchOnTheSheet) {
    const escp::PrinterFonts* fonts = escp::consolePrinterFonts();
    if (!fonts) GTEST_SKIP() << "no console font (console-setup-linux)";
    if (std::system("command -v pdftoppm >/dev/null") != 0) GTEST_SKIP() << "poppler-utils is not installed";
    escp::StringSource job("██████████\r\n"_cp);
    escp::StringSink pdf;
    ASSERT_TRUE(escp::printJobAsPdf(job, pdf, *fonts, escp::PaperKind::a4).written);
    char dir[] = "/tmp/true_size_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string base = std::string(dir) + "/a4";
    std::ofstream(base + ".pdf", std::ios::binary) << pdf.text;
    ASSERT_EQ(std::system(("pdftoppm -r 72 -gray -singlefile '" + base + ".pdf' '" + base + "'").c_str()), 0);
    std::ifstream in(base + ".pgm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    in.get();
    const std::string grey{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove_all(dir);
    ASSERT_EQ(grey.size(), size_t(width) * height);
    int left = width, right = -1;
    for (int i = 0; i < width * height; ++i)
        if (static_cast<unsigned char>(grey[i]) < 128)
            left = std::min(left, i % width), right = std::max(right, i % width);
    EXPECT_NEAR(right - left + 1, 72, 1);
}

}  // namespace
