/*
 * Checks a buffer that keeps the end of a program's output and gives it as one line of text.
 * Pieces are added as they were read, text() trims the lines, drops blank ones and joins the rest
 * with " / ", and clear() empties the buffer for reuse.
 */
#include "host/output_tail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OutputTail, KeepsTheLastLinesWithinItsBound) {
    struct Case {
        const char* what;
        std::vector<std::string> pieces;  // as they were read
        std::string text;
    };
    // Longer than the bound of 64. In "many reads past the bound" the last 64 bytes are a line
    // end, 60 letters with their line end, and "b" with its own, so "a" is gone and both later
    // lines are whole.
    const std::string longLine(100, 'x');
    const Case cases[] = {
        {"nothing", {}, ""},
        {"only blanks and empty lines", {"\n  \n\t\r\n"}, ""},
        {"one line", {"lp: The printer or class does not exist.\n"}, "lp: The printer or class does not exist."},
        {"a line without its end", {"sh: 1: lpx: not found"}, "sh: 1: lpx: not found"},
        {"lines split across reads", {"eins\nzw", "ei\r\n\n  drei  \n"}, "eins / zwei / drei"},
        {"only the last lines", {"1\n2\n3\n4\n5\n6\n7\n"}, "3 / 4 / 5 / 6 / 7"},
        // the bound is 64 bytes here: the cut line is left out, not shown from its middle
        {"a line whose start was dropped", {longLine + "\nam Ende\n"}, "am Ende"},
        {"many reads past the bound",
         {longLine + "\n", "a\n", longLine.substr(0, 60) + "\n", "b\n"},
         longLine.substr(0, 60) + " / b"},
        {"one line longer than the bound", {longLine + "y"}, longLine.substr(0, 63) + "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::OutputTail tail(64, 5);
        for (const std::string& piece : c.pieces) tail.add(piece);
        EXPECT_EQ(tail.text(), c.text);
        tail.clear();
        EXPECT_EQ(tail.text(), "");
    }
}

}  // namespace
