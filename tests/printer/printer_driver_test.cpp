/*
 * Checks the built-in command table and how the driver turns an entry into bytes. Each entry is
 * text: a description padded to 29 characters, a colon, a blank, and decimal codes separated by
 * blanks, where n may stand for a parameter. One list gives the expected bytes of each command
 * separately from the table, so an error in the table's codes shows up. Other tests change the
 * active table, which the fixture resets, and confirm that both numbered and named commands read
 * from it.
 */
#include "printer/printer_driver.h"

#include <gtest/gtest.h>

#include "printer/printer_command_table.h"
#include "printer_capture.h"

namespace {

using printertest::cp437;
using Driver = printertest::PrinterCapture;

// number is the command's index in the table. Bytes with a NUL inside are given with their length,
// or they would end there. Literals such as "\x1b" "E" are split because a hex escape takes in
// every hex digit that follows, and E is one.
struct BuiltIn {
    int number;
    const char* description;  // UTF-8
    std::string bytes;        // what the command sends with the parameter 7
};

// The built-in commands, written from their character form (ESC @, FF, ESC N n ...).
const BuiltIn builtIns[] = {
    {1, "Drucker normieren", "\x1b@"},
    // clang-format off
    {2, "Papierenderkennung ein", "\x1b" "9"},
    {3, "Papierenderkennung aus", "\x1b" "8"},
    // clang-format on
    {4, "Seitenvorschub", "\f"},
    {5, "Perforation überspr. aus", "\x1bO"},
    {6, "Perforation n Zeilen überspr.", "\x1bN\x07"},
    {7, "Normalschrift ein", "\x1bP"},
    {8, "Eliteschrift ein", "\x1bM"},
    {9, "Eliteschrift aus", "\x1bP"},
    {10, "Gedehnte Schrift ein", "\x1bW\x01"},
    {11, "Gedehnte Schrift aus", std::string("\x1bW\0", 3)},
    {12, "Kleinschrift ein", "\x0f"},
    {13, "Kleinschrift aus", "\x12"},
    // clang-format off
    {14, "Fettdruck ein", "\x1b" "E"},
    {15, "Fettdruck aus", "\x1b" "F"},
    {16, "Doppeldruck ein", "\x1bG"},
    {17, "Doppeldruck aus", "\x1bH"},
    {18, "Italic ein", "\x1b" "4"},
    {19, "Italic aus", "\x1b" "5"},
    // clang-format on
    {20, "Druckrichtung unidirektional", "\x1bU\x01"},
    {21, "Druckrichtung bidirektional", std::string("\x1bU\0", 3)},
    {22, "Linker Rand auf Grad n", "\x1bl\x07"},
    {23, "Rechter Rand auf Grad n", "\x1bQ\x07"},
    // clang-format off
    {24, "Zeilenabstand auf n/72 Zoll", "\x1b" "A\x07"},
    {25, "Formularlänge auf n Zeilen", "\x1b" "C\x07"},
    {26, "Formularlänge auf n Zoll", std::string("\x1b" "C\0\x07", 4)},
    // clang-format on
    {27, "Langsamdruck ein", "\x1bs\x01"},
    {28, "Langsamdruck aus", std::string("\x1bs\0", 3)},
    {29, "Zeichensatz USA", std::string("\x1bR\0", 3)},
    {30, "Zeichensatz France", "\x1bR\x01"},
    {31, "Zeichensatz Germany", "\x1bR\x02"},
    {32, "Zeichensatz England", "\x1bR\x03"},
    {33, "Zeichensatz Sweden", "\x1bR\x05"},
    {34, "Zeichensatz Italy", "\x1bR\x06"},
    {35, "Zeichensatz Spain", "\x1bR\x07"},
    {36, "Unterstreichen ein", "\x1b-\x01"},
    {37, "Unterstreichen aus", std::string("\x1b-\0", 3)},
    {38, "Schönschrift (LQ) ein", "\x1bx\x01"},
    {39, "Schönschrift (LQ) aus", std::string("\x1bx\0", 3)},
    {40, "Hochstellung ein", std::string("\x1bS\0", 3)},
    {41, "Hochstellung aus", "\x1bT"},
    {42, "Tiefstellung ein", "\x1bS\x01"},
    {43, "Tiefstellung aus", "\x1bT"},
};

// The codes start at index 31, after 29 characters of description, the colon and a blank. An entry
// that ends there would send nothing, so each line must be longer.
TEST_F(Driver, BuiltInTableHoldsEachCommandAsOnePaddedLine) {
    const printer::PrinterCommandTable& table = printer::defaultPrinterCommands();
    EXPECT_EQ(table[0], "Epson RX 80");
    EXPECT_EQ(table[14], "Fettdruck ein                : 27 69");
    EXPECT_EQ(table[26], cp437("Formularlänge auf n Zoll     : 27 67 0 n"));
    EXPECT_EQ(table[6], cp437("Perforation n Zeilen überspr.: 27 78 n"));
    for (const BuiltIn& b : builtIns) {
        SCOPED_TRACE(b.number);
        const std::string& line = table[b.number];
        // Converted before padding, because resize counts bytes: the "ä" in "Formularlänge" takes
        // two in UTF-8 but one in CP437.
        std::string description = cp437(b.description);
        description.resize(29, ' ');
        EXPECT_EQ(line.substr(0, 31), description + ": ");
        EXPECT_GT(line.size(), 31u);
        EXPECT_EQ(line.find_last_not_of(' '), line.size() - 1);
    }
    EXPECT_EQ(printer::printerCommands(), table);  // the active table starts as a copy
}

// Commands 6 and 22 to 26 contain n and send the 7. The rest ignore it; the 7 at the end of
// command 35 is its own code.
TEST_F(Driver, EveryBuiltInCommandSendsItsCodesAndOnlyParameterCommandsUseTheParameter) {
    std::string expected;
    for (const BuiltIn& b : builtIns) {
        // The output is collected over the whole list and compared once, so the order of sending
        // matters too.
        printer::sendPrinterCommand(job, static_cast<uint8_t>(b.number), 7);
        expected += b.bytes;
    }
    EXPECT_EQ(printed(), expected);
}

TEST_F(Driver, NameEntryAndNumbersPastTheTableSendNothing) {
    // Gives the name entry text beyond index 31, so it is refused for its number and not for being
    // too short.
    printer::printerCommands()[0] = std::string(31, 'x') + " 27 69";
    // 44 is the first number past the table, and 255 is the largest that fits the parameter type.
    for (int number : {0, 44, 200, 255}) printer::sendPrinterCommand(job, static_cast<uint8_t>(number), 7);
    EXPECT_EQ(printed(), "");
}

// A command line with the given codes in its codes column.
std::string entry(const std::string& codes) { return "Test                         : " + codes; }

// Calls commandBytes directly with parameter 8, so it needs neither a port nor the active table.
TEST(CommandTokens, FollowTheTokenRules) {
    struct Case {
        const char* what;
        std::string entry;
        int number;
        std::string bytes;
    };
    // A single blank separates tokens, so two in a row enclose an empty token, which gives 0.
    // Numbers keep their low eight bits: 300 becomes 44, a comma, and -1 becomes 255. Longer
    // numbers are first cut to three characters, so 12345 gives 123, the "{". Outside the
    // parameter commands n sends nothing; 21 and 27 are the neighbours of the range 22 to 26. A
    // full stop at the start of the codes silences the entry, but further on it is just a token
    // that gives 0.
    const Case cases[] = {
        // clang-format off
        {"plain codes", entry("27 69"), 14, "\x1b" "E"},
        {"parameter of command 24", entry("27 65 n"), 24, "\x1b" "A\x08"},
        {"parameter of command 6", entry("n"), 6, "\x08"},
        {"n in another command", entry("27 n 69"), 14, "\x1b" "E"},
        // clang-format on
        {"n next to the parameter range", entry("n 1"), 21, "\x01"},
        {"n next to the parameter range", entry("n 1"), 27, "\x01"},
        {"low eight bits", entry("300"), 14, ","},
        {"five digits keep three", entry("12345 1"), 14, "{\x01"},
        {"negative", entry("-1"), 14, "\xFF"},
        {"two blanks give 0", entry("27  69"), 14, std::string("\x1b\0E", 3)},
        {"not a number gives 0", entry("x1 27"), 14, std::string("\0\x1b", 2)},
        {"decimal point gives 0", entry("2.5"), 14, std::string("\0", 1)},
        {"nn is not the parameter", entry("nn"), 24, std::string("\0", 1)},
        // clang-format off
        {"trailing blank ends the last token", entry("27 69 "), 14, "\x1b" "E"},
        // clang-format on
        {"full stop switches off", entry(". 27 69"), 14, ""},
        {"full stop only in the codes column", entry("27 . 69"), 14, std::string("\x1b\0E", 3)},
        {"shorter than the codes column", "Fettdruck ein                : ", 14, ""},
        {"empty", "", 14, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " / " + std::to_string(c.number));
        EXPECT_EQ(printer::commandBytes(c.entry, static_cast<uint8_t>(c.number), 8), c.bytes);
    }
}

// Entry 14 is silenced, so neither the named nor the numbered call sends anything. Entry 24 sends
// 27, 65, the parameter 8, and 300 reduced to 44, the comma.
TEST_F(Driver, CommandsAreSentFromTheActiveTable) {
    printer::printerCommands()[14] = entry(". 27 69");
    printer::printerCommands()[24] = entry("27 65 n 300");
    printer::boldOn(job);
    printer::sendPrinterCommand(job, 24, 8);
    printer::sendPrinterCommand(job, 14, 8);
    // clang-format off
    EXPECT_EQ(printed(), "\x1b" "A\x08,");
    // clang-format on
}

TEST_F(Driver, NamedOperationsSendTheirCommandWithParameterZero) {
    using Operation = void (*)(printer::PrintJob&);
    struct Case {
        Operation operation;
        std::string bytes;
    };
    // Built by count, since a literal holding just a NUL would convert to an empty string.
    const std::string zero(1, '\0');
    // Superscript and subscript are ended by the same bytes, ESC T, but through separate table
    // entries, 41 and 43, which a command file can set differently.
    const Case cases[] = {
        // clang-format off
        {printer::printerReset, "\x1b@"},          {printer::paperEndOn, "\x1b" "9"},
        {printer::paperEndOff, "\x1b" "8"},        {printer::formFeed, "\f"},
        {printer::expandedOn, "\x1bW\x01"},        {printer::expandedOff, "\x1bW" + zero},
        {printer::condensedOn, "\x0f"},            {printer::condensedOff, "\x12"},
        {printer::boldOn, "\x1b" "E"},             {printer::boldOff, "\x1b" "F"},
        {printer::doubleStrikeOn, "\x1bG"},        {printer::doubleStrikeOff, "\x1bH"},
        {printer::italicOn, "\x1b" "4"},           {printer::italicOff, "\x1b" "5"},
        // clang-format on
        {printer::unidirectionalOn, "\x1bU\x01"},
        {printer::bidirectionalOn, "\x1bU" + zero},
        {printer::slowPrintOn, "\x1bs\x01"},
        {printer::slowPrintOff, "\x1bs" + zero},
        {printer::underlineOn, "\x1b-\x01"},
        {printer::underlineOff, "\x1b-" + zero},
        {printer::letterQualityOn, "\x1bx\x01"},
        {printer::letterQualityOff, "\x1bx" + zero},
        {printer::superscriptOn, "\x1bS" + zero},
        {printer::superscriptOff, "\x1bT"},
        {printer::subscriptOn, "\x1bS\x01"},
        {printer::subscriptOff, "\x1bT"},
    };
    std::string expected;
    // The operations run in list order into one job, so a command that sends too much or too
    // little shifts everything after it and fails the final comparison.
    for (const Case& c : cases) {
        c.operation(job);
        expected += c.bytes;
    }
    EXPECT_EQ(printed(), expected);
}

// A count of 0 sends nothing. The second comparison covers the whole output so far, so it holds
// just the three line ends of the second call.
TEST_F(Driver, LineFeedsSendThatManyLineEnds) {
    printer::lineFeeds(job, 0);
    EXPECT_EQ(printed(), "");
    printer::lineFeeds(job, 3);
    EXPECT_EQ(printed(), "\r\n\r\n\r\n");
}

}  // namespace
