// zak's letter labels through the printer port's sheet: form and escp2pdf onto Zweckform 3475
// sheets (3 x 8 labels of 198.570 x 102.121 pt, the first row 12.566 pt down): the PDFs as
// pdfinfo and the rendered pages show them, and the next free label remembered between jobs.
#include "printer/sheet_port.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "host/printer_port.h"
#include "print/labels/label_bytes.h"
#include "print/labels/letter_label.h"
#include "printer/print_job.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

namespace fs = std::filesystem;

// The session that the "sheet:" factory hands targets out from. The factory is registered once for
// the whole suite and captures nothing, so it reads this pointer anew for each port; startSession
// sets it and TearDown clears it. It owns nothing: the fixture's owned member keeps the session
// alive.
printer::SheetSession* session = nullptr;

// A page rendered by poppler at 72 dpi: one pixel a point.
struct Picture {
    int width = 0, height = 0;
    std::string grey;
    // The pixels lie row by row from the top, one byte each. The cast matters where char is
    // signed: white, 255, would otherwise read as -1 and count as ink.
    bool ink(int x, int y) const { return static_cast<unsigned char>(grey[size_t(y) * width + x]) < 128; }
};

// Renders one page through pdftoppm and reads the picture back. With -singlefile the name gets no
// page number, so each call overwrites the same page.pgm in dir. Yields nullopt when the command
// fails or the file is not an 8-bit grey picture of the size its header gives.
std::optional<Picture> render(const std::string& pdf, int page, const std::string& dir) {
    const std::string out = dir + "/page";
    const std::string command = "pdftoppm -r 72 -gray -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                " -singlefile '" + pdf + "' '" + out + "'";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    std::ifstream in(out + ".pgm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Picture p;
    in >> magic >> p.width >> p.height >> maxValue;
    // Exactly one whitespace byte parts the header from the pixels. Left unread, it would become
    // the first pixel and make the size check below fail.
    in.get();
    p.grey.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (magic != "P5" || maxValue != 255 || p.grey.size() != size_t(p.width) * p.height) return std::nullopt;
    return p;
}

// The labels (from 1) whose cells hold ink; ink outside every cell counts as label 0.
std::set<int> inkedLabels(const Picture& p) {
    std::set<int> labels;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (!p.ink(x, y)) continue;
            // Example: the pixel at x 200, y 115 has column 1 and row 102.434 / 102.121 = 1, so it
            // is label 1 * 3 + 1 + 1 = 5. The cast cuts towards zero, so the strip above the first
            // row would also give row 0; the test for y >= 12 keeps it out. Below the last row, y
            // 830 gives row 8 and so label 0.
            const int column = static_cast<int>(x / 198.570), row = static_cast<int>((y - 12.566) / 102.121);
            const bool inside = y >= 12 && column < 3 && row < 8;
            labels.insert(inside ? row * 3 + column + 1 : 0);
        }
    return labels;
}

// Both ends belong to the range.
std::set<int> range(int first, int last) {
    std::set<int> s;
    for (int n = first; n <= last; ++n) s.insert(n);
    return s;
}

// Error output is joined in, so that a failed expectation that prints this text also shows why
// pdfinfo refused the file.
std::string pdfInfo(const std::string& pdf) {
    std::string text;
    if (FILE* f = popen(("pdfinfo '" + pdf + "' 2>&1").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, f)) text += buffer;
        pclose(f);
    }
    return text;
}

class SheetTarget : public labeltest::LabelTest {
protected:
    static void SetUpTestSuite() {
        // substr(6) drops "sheet:" and leaves the folder the PDFs go to.
        host::addTargetKind({[](const std::string& t) { return t.rfind("sheet:", 0) == 0; },
                             [](const std::string& t) { return session->target(t.substr(6)); }});
    }
    void SetUp() override {
        LabelTest::SetUp();
        // A skip here leaves out the test's body, but gtest still calls TearDown, so the base
        // class must have been set up before it.
        if (sheets::installedTemplateFolder().empty()) GTEST_SKIP() << "glabels-data is not installed";
        if (std::system("command -v pdftoppm >/dev/null && command -v pdfinfo >/dev/null") != 0)
            GTEST_SKIP() << "poppler-utils is not installed";
    }
    void TearDown() override {
        session = nullptr;
        LabelTest::TearDown();
    }
    // May be called again within a test: the new session replaces the old one and keeps nothing of
    // it in memory, so whatever carries over comes from the files in the folder.
    void startSession(const std::string& sheet, std::optional<std::string> start) {
        owned = std::make_unique<printer::SheetSession>(
            printer::SheetSettings{sheet, std::move(start), sheets::installedTemplateFolder(), {ESCP2PDF}});
        session = owned.get();
    }
    // A letter-label job of copies through the sheet: port; the reason when it was not filed.
    host::Result printLetters(int copies) {
        host::PrinterPort sheetPort("sheet:" + dir + "/bogen");
        printer::PrintJob sheetJob{sheetPort};
        host::Result outcome;
        if (sheetJob.begin()) {
            records::LetterLabelData letter;
            letter.salutation = "Herrn";
            letter.name = "Max Mustermann";
            letter.city = "12345 Musterstadt";
            double count = copies;
            labels::printLetterLabel(sheetJob, letter, count);
            const printer::JobResult result = sheetJob.end();
            outcome = result ? host::Result() : result.reason;
        } else {
            outcome = sheetJob.failure();
        }
        // Read on both paths while the port still exists, so a refused job also replaces what the
        // job before it left in filed and note.
        filed = sheetPort.renderedFile();
        note = sheetPort.renderedNote();
        return outcome;
    }
    // The state file holds two lines, the sheet's name and the next free label. A missing file
    // reads as empty text.
    std::string state() const {
        std::ifstream in(dir + "/bogen/" + printer::sheetStateFile);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void expectPage(int page, const std::set<int>& labels) {
        SCOPED_TRACE("page " + std::to_string(page));
        std::optional<Picture> p = render(filed, page, dir);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width, 596);  // A4: 595.28 x 841.89 points
        EXPECT_EQ(p->height, 842);
        // No expected set holds 0, so ink outside the cells fails the comparison too.
        EXPECT_EQ(inkedLabels(*p), labels);
    }

    std::unique_ptr<printer::SheetSession> owned;
    std::string filed, note;
};

// Ends the note of each Zweckform 3475 job here, and its leading \r starts a new line. The cell is
// 198.570 pt wide and the letter label 89 mm, or 252.28 pt: 0.787, given as 78 %.
const std::string smaller = "\rVerkleinert auf 78 %: das Etikett ist größer\rals die Etiketten des Bogens."_cp.data();

TEST_F(SheetTarget, JobsUseUpTheSheetFromTheStartLabelOn) {
    startSession("zweckform 3475", "5");
    ASSERT_TRUE(printLetters(3));
    EXPECT_EQ(filed, dir + "/bogen/druck-0001.pdf");
    EXPECT_EQ(note, "Etiketten 5 bis 7 von 24" + smaller);
    // Labels 5 to 7 are used, so 8 is next. The name is stored as the database writes it, not as
    // it was typed above.
    EXPECT_EQ(state(), "Zweckform 3475\n8\n");
    EXPECT_NE(pdfInfo(filed).find("Pages:           1\n"), std::string::npos) << pdfInfo(filed);
    EXPECT_NE(pdfInfo(filed).find("595.28 x 841.89 pts (A4)"), std::string::npos) << pdfInfo(filed);
    expectPage(1, range(5, 7));

    // The next job goes on on the same sheet; ZAK_SHEET_START counted for the first one only.
    ASSERT_TRUE(printLetters(3));
    EXPECT_EQ(filed, dir + "/bogen/druck-0002.pdf");
    EXPECT_EQ(note, "Etiketten 8 bis 10 von 24" + smaller);
    expectPage(1, range(8, 10));

    // 30 more: the rest of the sheet, then a new one.
    ASSERT_TRUE(printLetters(30));
    // Labels 11 to 24 take 14 of the 30; the other 16 fill the second sheet up to label 16, which
    // leaves 17 as the next free one.
    EXPECT_EQ(note, "Etiketten 11 bis 24 von 24,\rweiter bis Etikett 16 auf Bogen 2" + smaller);
    EXPECT_NE(pdfInfo(filed).find("Pages:           2\n"), std::string::npos) << pdfInfo(filed);
    expectPage(1, range(11, 24));
    expectPage(2, range(1, 16));
    EXPECT_EQ(state(), "Zweckform 3475\n17\n");

    // Another sheet in the same folder begins at its first label.
    startSession("Zweckform 3477", std::nullopt);
    ASSERT_TRUE(printLetters(1));
    // 17 characters reach just past the first \r. What follows depends on this sheet's own label
    // size and is not compared.
    EXPECT_EQ(note.substr(0, 17), "Etikett 1 von 14\r");
    EXPECT_EQ(state(), "Zweckform 3477\n2\n");
}

TEST_F(SheetTarget, AJobWhosePlaceOnTheSheetCannotBeKeptIsFiledAndSaysSo) {
    // A folder where the sheet's state file should be: no file can take its name.
    fs::create_directories(dir + "/bogen/" + printer::sheetStateFile);
    const std::string log = dir + "/debug.log";
    ::setenv("ZAK_DEBUG_LOG", log.c_str(), 1);
    startSession("Zweckform 3475", "5");
    // The log variable is unset straight after the job, before the first ASSERT can leave the
    // test, so that it does not stay set for later tests.
    const host::Result r = printLetters(1);
    ::unsetenv("ZAK_DEBUG_LOG");
    // The PDF is filed and the job counts as printed; the lost position shows only in the note and
    // the log.
    ASSERT_TRUE(r) << r.describe();
    EXPECT_EQ(filed, dir + "/bogen/druck-0001.pdf");
    EXPECT_EQ(note, "Etikett 5 von 24" + smaller + "\rDas nächste freie Etikett ist nicht gemerkt."_cp.data());
    std::ifstream in(log);
    const std::string logged{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(logged.find(" label sheet position not kept: "), std::string::npos) << logged;
    EXPECT_NE(logged.find(printer::sheetStateFile), std::string::npos) << logged;
}

// Making the session succeeds even with wrong settings; the reason comes out when a job is
// printed.
TEST_F(SheetTarget, AWrongSheetOrStartIsAPrinterThatIsNotReady) {
    struct Case {
        const char* sheet;
        std::optional<std::string> start;
        const char* reason;
    };
    // The sheet has 24 labels, so 0 and 25 are the nearest numbers outside it on either side.
    const Case cases[] = {
        {"", std::nullopt, "ZAK_SHEET names no label sheet (escp2pdf --list-sheets shows them)"},
        {"Zweckform 99999", std::nullopt, "no label sheet \"Zweckform 99999\" in the label-sheet database"},
        {"Zweckform 3475", "25", "ZAK_SHEET_START=25 is no label of Zweckform 3475 (1 to 24)"},
        {"Zweckform 3475", "0", "ZAK_SHEET_START=0 is no label of Zweckform 3475 (1 to 24)"},
        {"Zweckform 3475", "fünf", "ZAK_SHEET_START=fünf is no label of Zweckform 3475 (1 to 24)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        startSession(c.sheet, c.start);
        const host::Result r = printLetters(1);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.describe(), c.reason);
        EXPECT_EQ(filed, "");
        // The cases share one folder, so a PDF filed by one would fail the later ones as well.
        EXPECT_FALSE(fs::exists(dir + "/bogen/druck-0001.pdf"));
    }
}

}  // namespace
