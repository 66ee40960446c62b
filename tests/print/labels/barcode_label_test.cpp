/*
 * Checks the Code 39 encoder and the bar code labels built on it, from single elements up to a
 * real decoder. The expected bars come from a separate table of element patterns, so the tests
 * don't repeat the encoder's own numbers. encodeCode39 yields a caption and a string of columns,
 * one byte each, and the label prints those columns as several identical bit-image rows. The last
 * test takes the columns back out of the printed job, draws them as a picture and has zbarimg read
 * it.
 */
#include "print/labels/barcode_label.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <fstream>
#include <map>

#include "print/labels/label_bytes.h"

namespace {

using namespace labeltest;

// Code 39 patterns as the standard prints them: nine elements, bar first, n narrow, w wide.
const std::map<char, std::string> standardPatterns = {
    {'*', "nwnnwnwnn"}, {' ', "nwwnnnwnn"}, {'1', "wnnwnnnnw"}, {'2', "nnwwnnnnw"},
    {'3', "wnwwnnnnn"}, {'4', "nnnwwnnnw"}, {'A', "wnnnnwnnw"}, {'B', "nnwnnwnnw"},
};

// The columns of a text: per character the narrow gap, then its nine elements.
std::string columnsOf(const std::string& text, int moduleWidth) {
    std::string out;
    for (char c : text) {
        // With its gap a character is 1 + 6 + 3 * 2 = 13 modules wide, the factor used in the size
        // checks below.
        out.append(moduleWidth, '\0');
        const std::string& pattern = standardPatterns.at(c);
        // Even positions are bars, with all eight dots of the column set, and odd ones are spaces.
        // A wide element is two modules, not three.
        for (size_t i = 0; i < pattern.size(); ++i)
            out.append((pattern[i] == 'w' ? 2 : 1) * moduleWidth, i % 2 == 0 ? '\xFF' : '\0');
    }
    return out;
}

// The bit-image line: ESC L, the count low byte first, the columns.
std::string bitImage(const std::string& columns) {
    // The count is split into two bytes: 156 columns give 0x9c and 0x00, 546 give 0x22 and 0x02.
    return join({"\x1bL", std::string(1, static_cast<char>(columns.size() & 0xFF)),
                 std::string(1, static_cast<char>(columns.size() >> 8)), columns});
}

class BarcodeLabel : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        label.articleName = "Schrauben M4";
        label.articleNumber = "1234";
        label.labelSize = 1;
    }
    records::BarcodeLabelData label;
};

TEST_F(BarcodeLabel, NumberAtSizeOneIsTwoRowsOf156Columns) {
    // Six characters with start and stop, times 13 modules, times 2 columns a module: 156.
    const std::string columns = columnsOf("*1234*", 2);
    ASSERT_EQ(columns.size(), 156u);
    // The bold and double-strike commands follow every row, not just the last. The count is
    // spelled out as bytes here, independent of bitImage().
    const std::string row = line({"\x1bL", "\x9c", nul, columns}) + boldOff + doubleStrikeOff;
    const std::string one = join({
        printerReset,
        letterQualityOn,
        line({"Schrauben M4"}),
        letterQualityOff,
        boldOn,
        doubleStrikeOn,
        // clang-format off
        line({"\x1b" "A\x08\x1bI"}),   // 8/72 inch line spacing, ESC I
        row, row,
        line({"\x1b" "0"}),            // back to 1/8 inch
        // clang-format on
        line({"*1234*"}),
        lineEnds(3),
    });
    double copies = 2;
    EXPECT_EQ(labels::printBarcodeLabel(job, label, copies), 2);
    // The count comes back used up, while the return value says how many copies were printed.
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(printed(), one + one);
}

TEST_F(BarcodeLabel, EachSizeSetsModuleWidthRowsAndExtraFeeds) {
    struct Case {
        records::Choice labelSize;
        int moduleWidth, rows, extraFeeds;
    };
    // Columns are size, module width, rows and extra feeds. Size 5, for example, prints 8 rows
    // with 3 columns a module and ends with 3 + 5 = 8 feeds.
    const Case cases[] = {{0, 1, 1, 0}, {1, 2, 2, 0}, {2, 2, 4, 1}, {3, 3, 4, 1}, {4, 2, 6, 2}, {5, 3, 8, 5}};
    label.articleNumber = "12";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labelSize);
        restart();
        label.labelSize = c.labelSize;
        double copies = 1;
        labels::printBarcodeLabel(job, label, copies);
        const std::string row = line({bitImage(columnsOf("*12*", c.moduleWidth))});
        EXPECT_EQ(occurrences(printed(), row), static_cast<size_t>(c.rows));
        const std::string end = line({"*12*"}) + lineEnds(3 + c.extraFeeds);
        // Without this check a shorter output would make the subtraction below wrap around and
        // substr throw.
        ASSERT_GE(printed().size(), end.size());
        EXPECT_EQ(printed().substr(printed().size() - end.size()), end);
    }
    restart();
    // The first size past the table: nothing is printed, even with four copies asked for.
    label.labelSize = 6;
    double copies = 4;
    EXPECT_EQ(labels::printBarcodeLabel(job, label, copies), 0);
    EXPECT_EQ(printed(), "");
}

TEST(Code39, CharactersBecomeTheirTableGroups) {
    struct Case {
        const char* number;
        std::string caption;
        std::string asText;  // what the bars carry
    };
    const Case cases[] = {
        {"ab", "*AB*", "*AB*"},        // lower case as upper case
        {"\x84#_", "*   *", "*   *"},  // ä, # and _ are not in the table: blanks
        {"", "**", "**"},              // start and stop only
        {"B 1", "*B 1*", "*B 1*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        for (int moduleWidth : {1, 3}) {
            labels::Code39Code code = labels::encodeCode39(c.number, moduleWidth);
            // The caption shows what was encoded, not what was typed: it has the asterisks, the
            // capitals and the blanks put in for unknown characters.
            EXPECT_EQ(code.barcodeCaption, c.caption);
            EXPECT_EQ(code.barcodeColumns, columnsOf(c.asText, moduleWidth));
        }
    }
}

TEST(Code39, EveryCodeStartsBlankEndsWithABarAndCarriesItsCaption) {
    // Read the bars back by their widths and compare with the caption, for the whole table.
    std::string everything;
    // The table is a run of four-character groups, a character and then three decimal digits, so a
    // step of 4 visits the characters.
    for (size_t i = 0; i < labels::code39Table.size(); i += 4) everything += labels::code39Table[i];
    for (int moduleWidth : {1, 2, 3}) {
        SCOPED_TRACE(moduleWidth);
        labels::Code39Code code = labels::encodeCode39(everything.substr(1), moduleWidth);
        const std::string& columns = code.barcodeColumns;
        ASSERT_EQ(columns.size(), code.barcodeCaption.size() * 13 * moduleWidth);
        EXPECT_EQ(columns.substr(0, moduleWidth), std::string(moduleWidth, '\0'));
        EXPECT_EQ(columns.back(), '\xFF');
        // Runs of equal columns in units of moduleWidth: per character the gap, nine elements.
        std::vector<int> runs;
        // A character starts with a blank gap and ends with a bar, so neighbouring runs never
        // merge and each character gives exactly ten runs.
        for (size_t i = 0; i < columns.size();) {
            size_t j = i;
            while (j < columns.size() && columns[j] == columns[i]) ++j;
            runs.push_back(static_cast<int>(j - i) / moduleWidth);
            i = j;
        }
        // Fatal, because the loop below reads ten runs at a time and would run past the end
        // otherwise.
        ASSERT_EQ(runs.size() % 10, 0u);
        std::string readBack;
        for (size_t k = 0; k < runs.size(); k += 10) {
            EXPECT_EQ(runs[k], 1);  // the narrow gap between characters
            std::string pattern;
            int wide = 0;
            for (size_t e = 1; e < 10; ++e) {
                // The nine elements become a binary number, the first one highest: the asterisk's
                // nwnnwnwnn is 010010100, or 148.
                pattern += runs[k + e] == 2 ? '1' : '0';
                wide += runs[k + e] == 2;
            }
            EXPECT_EQ(wide, 3);
            const int number = std::stoi(pattern, nullptr, 2);
            for (size_t i = 0; i < labels::code39Table.size(); i += 4)
                if (std::stoi(std::string(labels::code39Table.substr(i + 1, 3))) == number) {
                    readBack += labels::code39Table[i];
                    // The first match wins, so two characters with the same number would read back
                    // as one and fail the comparison.
                    break;
                }
        }
        EXPECT_EQ(readBack, code.barcodeCaption);
    }
}

TEST(Code39, ABufferThatWouldOverflowTakesNoHalfCharacter) {
    // 300 characters are meant to exceed the limit. Columns must stay 13 times the caption length,
    // which shows that a character is added whole or not at all.
    labels::Code39Code code = labels::encodeCode39(std::string(300, 'A'), 1);
    EXPECT_LE(code.barcodeColumns.size(), labels::maxBarcodeColumns);
    EXPECT_EQ(code.barcodeColumns.size(), code.barcodeCaption.size() * 13);
    EXPECT_EQ(code.barcodeCaption.back(), '*');  // the stop character still fits
    labels::Code39Code full = code;
    // Fills the remaining room; the call returns false once a character no longer fits. The checks
    // after it show that a refused character changes neither string.
    while (labels::encodeCode39Character(full, 'A')) {}
    EXPECT_FALSE(labels::encodeCode39Character(full, 'A'));
    EXPECT_EQ(full.barcodeColumns.size(), full.barcodeCaption.size() * 13);
    EXPECT_LE(full.barcodeColumns.size(), labels::maxBarcodeColumns);
}

// The bars of the first ESC L row of a job, as the printer would put them on paper.
std::string firstRowColumns(const std::string& job) {
    const size_t at = job.find("\x1bL");
    if (at == std::string::npos || at + 4 > job.size()) return {};
    // The casts keep bytes from 0x80 up from being sign-extended where char is signed; 0x9c would
    // turn into a negative number.
    const size_t count = static_cast<unsigned char>(job[at + 2]) | static_cast<unsigned char>(job[at + 3]) << 8;
    return job.substr(at + 4, count);
}

// A grey picture: a bar column black, a space white, with a quiet zone either side.
void writePgm(const std::string& path, const std::string& columns, int scale) {
    const int quiet = 40, height = 80;
    std::string row(quiet, '\xFF');
    // A set column becomes grey value 0, which is black, and the picture repeats this row for its
    // whole height. 195 columns at scale 2 make a row of 390 + 80 = 470 pixels.
    for (char c : columns) row.append(scale, c == '\xFF' ? '\0' : '\xFF');
    row.append(quiet, '\xFF');
    // Binary mode, since the pixel bytes must reach the file unchanged.
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << row.size() << " " << height << "\n255\n";
    for (int y = 0; y < height; ++y) out << row;
}

// Returns what the decoder prints without its trailing line end. If it can't be started or finds
// no code the result is empty, and the caller's comparison fails.
std::string readWithDecoder(const std::string& image) {
    const std::string command = "zbarimg --quiet --raw '" + image + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

TEST_F(BarcodeLabel, AReaderDecodesThePrintedBars) {
    if (system("command -v zbarimg >/dev/null 2>&1") != 0) GTEST_SKIP() << "zbarimg missing";
    struct Case {
        records::Choice labelSize;
        const char* number;
        const char* readBack;
    };
    // The longer codes need the high count byte: ten characters at module width 2 are 260 columns,
    // fourteen at width 3 are 546. The decoder drops the start and stop asterisks.
    const Case cases[] = {
        {0, "4006381333931", "4006381333931"},
        {1, "art-42.x", "ART-42.X"},
        {5, "ZAK 7.0 $/+%", "ZAK 7.0 $/+%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        restart();
        label.labelSize = c.labelSize;
        label.articleNumber = c.number;
        double copies = 1;
        labels::printBarcodeLabel(job, label, copies);
        const std::string columns = firstRowColumns(printed());
        ASSERT_FALSE(columns.empty());
        writePgm(path("bars.pgm"), columns, 2);
        EXPECT_EQ(readWithDecoder(path("bars.pgm")), c.readBack);
    }
}

}  // namespace
