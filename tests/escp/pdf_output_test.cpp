// The PDFs of zak's jobs read by the real tools: valid to qpdf on every paper, and their text
// layer giving the layout's own lines to pdftotext.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "escp/console_fonts.h"
#include "escp/interpreter.h"
#include "escp/pdf_document.h"
#include "escp/pdf_tools.h"
#include "escp/zak_jobs.h"
#include "host/clock.h"

namespace {

using pdftest::run;

// Runs print jobs through the whole path from printer bytes to PDF and lets outside programs judge
// the result. Each test gets a job's bytes, has pdfFile interpret and render them into a temporary
// folder made for that test, and then runs a tool on the returned path. A test whose tool is not
// installed is skipped rather than failed. The fonts must load in SetUp before a PDF can be made,
// since pdfFile dereferences them.
class ZakPdfs : public zakjobs::ZakJobs {
protected:
    void SetUp() override {
        ZakJobs::SetUp();
        fonts = escp::consolePrinterFonts();
        ASSERT_NE(fonts, nullptr) << "console fonts (console-setup-linux) are missing";
        // mkdtemp overwrites the six X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/zak_pdfs_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // If SetUp stopped early, folder is still empty and remove_all deletes nothing.
        std::filesystem::remove_all(folder);
        ZakJobs::TearDown();
    }

    // The job's PDF in a file of the folder.
    std::string pdfFile(const std::string& bytes, escp::PaperKind paper, const std::string& name = "job.pdf") {
        const escp::PrintedJob printed = escp::interpretJob(bytes);
        std::optional<std::string> pdf = escp::pdfDocument(printed.pages, *fonts, paper);
        // ASSERT_TRUE would not compile in a function that returns a value. After a failure an
        // empty file is written, so the tool then fails on it too.
        EXPECT_TRUE(pdf);
        // With the default name each call overwrites the previous PDF, so a caller must run its
        // tool before asking for the next one.
        const std::string path = folder + "/" + name;
        pdftest::writeFile(path, pdf.value_or(""));
        return path;
    }

    const escp::PrinterFonts* fonts = nullptr;
    std::string folder;
};

TEST_F(ZakPdfs, EveryKindAndStyleIsAValidPdfOnEveryPaper) {
    if (!pdftest::installed("qpdf")) GTEST_SKIP() << "qpdf is missing (scripts/install-deps.sh)";
    const auto jobs = everyKind();
    // Keeps the loops below from passing on an empty or shortened list.
    ASSERT_GE(jobs.size(), 60u);
    for (escp::PaperKind paper : {escp::PaperKind::continuous, escp::PaperKind::a4, escp::PaperKind::letter}) {
        for (const auto& j : jobs) {
            const pdftest::Run check = run("qpdf --check " + pdfFile(j.bytes, paper));
            EXPECT_EQ(check.status, 0) << j.name << ": " << check.output;
            EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << j.name << ": " << check.output;
            EXPECT_NE(check.output.find("No syntax or stream encoding errors"), std::string::npos) << j.name;
        }
    }
}

TEST_F(ZakPdfs, BarCodesFromThePdfScanAsTheirText) {
    if (!pdftest::installed("zbarimg") || !pdftest::installed("pdftoppm"))
        GTEST_SKIP() << "zbarimg (zbar-tools) or pdftoppm (poppler-utils) is missing";
    for (const std::string text : {"ZAK-70", "4006381333931"}) {
        for (records::Choice size = 0; size < 6; ++size) {
            SCOPED_TRACE(text + " at size " + std::to_string(size));
            const std::string pdf = pdfFile(barcode(text, size), escp::PaperKind::a4);
            // At 300 dpi the crop of 2400 x 900 pixels is the top left 8 x 3 inches of the page.
            // -singlefile leaves out the page number, so the picture is exactly code.png.
            const pdftest::Run render =
                run("pdftoppm -r 300 -png -singlefile -x 0 -y 0 -W 2400 -H 900 " + pdf + " " + folder + "/code");
            ASSERT_EQ(render.status, 0) << render.output;
            EXPECT_EQ(pdftest::scanCode39(folder + "/code.png").value_or("(nothing)"), text);
        }
    }
}

TEST_F(ZakPdfs, TheDiskLabelsTextLayerIsItsLines) {
    if (!pdftest::installed("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    // Only the time changes, so the label must still show the clock's own date a minute before
    // midnight.
    host::LocalTime lateEvening = clock.now();
    lateEvening.hour = 23;
    lateEvening.minute = 59;
    clock.setNow(lateEvening);
    records::DiskLabel35Data d;
    d.styleSize = 3;  // Normal: pica, draft
    d.number = "4711";
    d.programName = "ZAK";
    d.programVersion = "Version 7.0";
    d.copyrightNote = "(c) 1993 M. Muster";
    double copies = 1;
    const std::string bytes = printedJob([&] { labels::printDiskLabel35(job, d, copies); });
    // The label as its layout prints it: number, program, version, note, HD, 7 July 1993.
    const std::vector<std::string> expected = {
        "╒════════════════╤═════════╕",  "│   █▒▒▒▒▒▒█  D  │ ZAK 7.0 │", "│   █▒▒▒▒▒▒█  I  ├─────────┤",
        "│   ██▀▀▀▀██  S  │ 3½\"  HD │", "│   ██ █  ██  K  ├─────────┤", "│   ▀▀────▀▀     │    4711 │",
        "├────────────────┴─────────┤",  "│                      ZAK │", "│              Version 7.0 │",
        "├──────────────────────────┤",  "│       (c) 1993 M. Muster │", "├──────────────────────────┤",
        "│   Datum:  7. 7.1993      │",  "╘══════════════════════════╛",
    };
    for (escp::PaperKind paper : {escp::PaperKind::continuous, escp::PaperKind::a4}) {
        // Pica is 10 characters an inch, so one column is 72 / 10 = 7.2 points.
        const pdftest::TextLayer text = pdftest::textLayer(pdfFile(bytes, paper), 7.2);
        ASSERT_TRUE(text.ok) << text.output;
        EXPECT_EQ(text.columns, expected) << text.output;
        // Here runs of blanks count as one: the date line is compared as "│ Datum: 7. 7.1993 │".
        EXPECT_EQ(text.words, pdftest::wordsOfLines(expected)) << text.output;
    }
}

}  // namespace
