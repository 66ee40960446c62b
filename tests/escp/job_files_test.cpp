// Jobs filed as numbered PDFs in a folder.
#include "escp/job_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "escp/console_fonts.h"
#include "host/file_bytes.h"
#include "host/file_size_limit.h"

namespace {

namespace fs = std::filesystem;
using hosttest::contents;

class JobFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name into its argument, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/job_files_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fonts = escp::consolePrinterFonts();
        ASSERT_NE(fonts, nullptr);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    const escp::PrinterFonts* fonts = nullptr;
};

// Number 2 is taken by a foreign file, so the second job goes to 3 and that file keeps its
// content. Neither of the two nested folders exists beforehand.
TEST_F(JobFiles, EachJobTakesTheNextFreeNumberAndTheFolderIsMade) {
    const fs::path folder = dir / "neu" / "ablage";
    auto first = escp::fileJobAsPdf(folder.string(), "\x1b@Erster\r\n", *fonts);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (folder / "druck-0001.pdf").string());
    std::ofstream(folder / "druck-0002.pdf") << "someone else's";
    auto third = escp::fileJobAsPdf(folder.string(), "Dritter\x0c", *fonts);
    ASSERT_TRUE(third);
    EXPECT_EQ(*third, (folder / "druck-0003.pdf").string());
    EXPECT_EQ(contents(folder / "druck-0002.pdf"), "someone else's");
    EXPECT_EQ(contents(*first).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(contents(*third).rfind("%PDF-", 0), 0u);
}

// A reset and a line end leave no page, so no file is made and no number is used up.
TEST_F(JobFiles, AnEmptyJobFilesNothing) {
    EXPECT_FALSE(escp::fileJobAsPdf(dir.string(), "\x1b@\r\n", *fonts));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(JobFiles, AFileThatCannotBeWrittenWholeIsRemoved) {
    // Files may grow to 100 bytes only: the PDF's write fails half-way.
    std::optional<std::string> filed;
    {
        // The limit object lives in this block only; the result is declared outside so that it can
        // be checked after the block.
        hosttest::FileSizeLimit limit(100);
        ASSERT_TRUE(limit.active());
        filed = escp::fileJobAsPdf(dir.string(), "Text\r\n", *fonts);
    }
    EXPECT_FALSE(filed);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(JobFiles, APlainFileInTheWayIsNoFolder) {
    // The folder path itself names a plain file here, so no job can be filed below it and the
    // result is empty.
    std::ofstream(dir / "datei") << "x";
    EXPECT_FALSE(escp::fileJobAsPdf((dir / "datei").string(), "Text\r\n", *fonts));
}

}  // namespace
