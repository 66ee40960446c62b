/*
 * Writes printer command files, loads them, and checks which lines reach the active table and what
 * the driver then sends. A table has 44 lines: the printer's name at index 0 and commands 1 to 43.
 * Tests start from the built-in lines and change a few, so an entry that differs afterwards comes
 * from the file. The fixture restores the active table before and after each test.
 */
#include "printer/printer_command_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "printer/printer_command_table.h"
#include "printer/printer_driver.h"
#include "printer_capture.h"

namespace {

using CommandFile = printertest::PrinterCapture;

// A complete file that restates the built-in table, for tests to change line by line.
std::vector<std::string> builtInLines() {
    // Returns a copy, so changing the lines leaves the built-in table alone.
    const printer::PrinterCommandTable& table = printer::defaultPrinterCommands();
    return {table.begin(), table.end()};
}

void writeLines(const std::string& file, const std::vector<std::string>& lines, const char* lineEnd = "\r\n") {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << line << lineEnd;
}

// Puts the colon at index 29 and the codes from index 31. "Fettdruck ein" has 13 characters and
// gets 16 blanks.
std::string codesLine(const char* description, const std::string& codes) {
    std::string line(description);
    line.resize(29, ' ');
    return line + ": " + codes;
}

TEST_F(CommandFile, FileOfFortyThreeLinesIsIgnoredEvenItsName) {
    std::vector<std::string> lines = builtInLines();
    lines[0] = "Mein Drucker";
    lines[14] = codesLine("Fettdruck ein", "27 71");
    lines.pop_back();
    writeLines(path("LX_800.DT"), lines);

    printer::loadPrinterCommandFile(path("LX_800.DT"));
    EXPECT_EQ(printer::printerCommands(), printer::defaultPrinterCommands());
    printer::boldOn(job);
    // clang-format off
    EXPECT_EQ(printed(), "\x1b" "E");
    // clang-format on
}

TEST_F(CommandFile, MissingFileKeepsTheTable) {
    printer::loadPrinterCommandFile(path("LX_800.DT"));
    EXPECT_EQ(printer::printerCommands(), printer::defaultPrinterCommands());
}

// Lines are judged one by one: a malformed line keeps its built-in entry and does not stop the
// lines after it from being read.
TEST_F(CommandFile, LinesReplaceEntriesOnlyWhenWellFormed) {
    std::vector<std::string> lines = builtInLines();
    lines[0] = "LX 800   ";
    lines[14] = codesLine("Fettdruck ein", ". 27 69");   // stored: switched off
    lines[15] = codesLine("Fettdruck aus", "- 27 70");   // "-": built-in stays
    lines[16] = codesLine("Doppeldruck ein", " 27 71");  // blank: built-in stays
    lines[17] = codesLine("Doppeldruck aus", "27 71");
    // Index 29 is where the colon has to stand.
    lines[17][29] = ';';                                                // no colon: built-in stays
    lines[18] = "Italic ein                   : ";                      // too short: built-in stays
    lines[19] = codesLine("Italic aus", "27 53 27 53   ");              // stored without the blanks
    lines[36] = codesLine("Unterstreichen ein", std::string(60, '1'));  // cut to 79
    lines.push_back(codesLine("Zuviel", "1 2 3"));                      // a 45th line is not read
    writeLines(path("LX_800.DT"), lines);

    printer::loadPrinterCommandFile(path("LX_800.DT"));
    const printer::PrinterCommandTable& table = printer::printerCommands();
    const printer::PrinterCommandTable& builtIn = printer::defaultPrinterCommands();
    EXPECT_EQ(table[0], "LX 800");
    EXPECT_EQ(table[14], codesLine("Fettdruck ein", ". 27 69"));
    for (int kept : {15, 16, 17, 18}) EXPECT_EQ(table[kept], builtIn[kept]) << kept;
    EXPECT_EQ(table[19], codesLine("Italic aus", "27 53 27 53"));
    // The 31 characters before the codes and 48 of the 60 digits make up the 79 that are kept.
    EXPECT_EQ(table[36], codesLine("Unterstreichen ein", std::string(48, '1')));
    for (int k = 20; k < 44; ++k) {
        if (k == 36) continue;
        EXPECT_EQ(table[k], builtIn[k]) << k;
    }

    // Bold on is switched off and sends nothing, bold off is still the built-in ESC F, and italic
    // off sends its pair 27 53 twice.
    printer::boldOn(job);
    printer::boldOff(job);
    printer::italicOff(job);
    // clang-format off
    EXPECT_EQ(printed(), "\x1b" "F\x1b" "5\x1b" "5");
    // clang-format on
}

// The name has no built-in value to fall back on: a blank line clears it. The file also ends its
// lines with LF alone.
TEST_F(CommandFile, EmptyNameLineGivesAnEmptyNameAndAnyLineEndCounts) {
    std::vector<std::string> lines = builtInLines();
    lines[0] = "   ";
    lines[43] = codesLine("Tiefstellung aus", "27 84 0");
    writeLines(path("LX_800.DT"), lines, "\n");
    printer::loadPrinterCommandFile(path("LX_800.DT"));
    EXPECT_EQ(printer::printerCommands()[0], "");
    printer::subscriptOff(job);
    // The length is given because the text ends in a NUL, which a plain literal would lose.
    EXPECT_EQ(printed(), std::string("\x1bT\0", 3));
}

TEST_F(CommandFile, StartUpBuildsTheDefaultsAndReadsTheFileOfTheCurrentDirectory) {
    std::vector<std::string> lines = builtInLines();
    lines[0] = "Star LC-10";
    lines[4] = codesLine("Seitenvorschub", "12 13");
    writeLines(path("LX_800.DT"), lines);
    // If this entry survived the start-up, bold on would send nothing; the ESC E expected below
    // shows that the table was rebuilt.
    printer::printerCommands()[14] = codesLine("Fettdruck ein", ".");  // earlier changes go

    // With a null buffer getcwd allocates the result itself, hence the free() below.
    char* old = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    printer::initPrinterDriver();
    // Go back before TearDown deletes the folder, or the process would be left in a directory that
    // no longer exists.
    ASSERT_EQ(chdir(old), 0);
    free(old);

    EXPECT_EQ(printer::printerCommands()[0], "Star LC-10");
    EXPECT_EQ(printer::defaultPrinterCommands()[0], "Epson RX 80");
    printer::formFeed(job);
    printer::boldOn(job);
    // clang-format off
    EXPECT_EQ(printed(), "\f\r\x1b" "E");
    // clang-format on
}

}  // namespace
