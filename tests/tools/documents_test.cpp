// The documents beside the programs agree: each manual page has its exit-status section,
// and mur's F7 is described alike in the manual, the manual page and the README.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string sourceFile(const std::string& name) {
    std::ifstream in(std::string(ZAK_SOURCE_DIR) + "/" + name, std::ios::binary);
    // A file that does not open fails the test here but does not stop it: the text comes back
    // empty, and the caller's search for a phrase fails as well.
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Text as read: roff requests and escapes, letter case and line breaks do not count.
std::string asRead(const std::string& text) {
    std::string out;
    // The text's first line counts as a line start too, so a request there is recognised.
    bool lineStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Only the request's name goes, its arguments stay: ".B mur" leaves " mur". A full stop
        // inside a line is kept.
        if (lineStart && c == '.') {
            while (i < text.size() && text[i] != ' ' && text[i] != '\n') ++i;  // ".B ", ".IP"
            // A request may end the text without a line break; there is no character left to read
            // then.
            if (i >= text.size()) break;
            c = text[i];
        }
        // Taken from c after the skip: for ".PP" alone on its line c is now the line break, so a
        // request on the next line is still seen.
        lineStart = c == '\n';
        if (c == '\\') continue;
        if (c == '\n' || c == ' ') {
            // A run of blanks and line breaks becomes one blank, and none stands at the beginning,
            // so a sentence matches wherever its lines are broken.
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        // Only A to Z are folded; the UTF-8 bytes of umlauts pass unchanged, so Ü and ü stay
        // different.
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}

TEST(ManualPages, EachHasItsExitStatusSection) {
    struct Page {
        const char* file;
        const char* section;
    };
    const Page pages[] = {
        {"data/man/zak.1", ".SH RÜCKGABEWERT\n"},
        {"data/man/mur.1", ".SH RÜCKGABEWERT\n"},
        {"data/man/escp2pdf.1", ".SH EXIT STATUS\n"},
    };
    // Searched in the raw file, since asRead would drop the ".SH"; the line break in the section
    // text makes the heading end there.
    for (const Page& p : pages) EXPECT_NE(sourceFile(p.file).find(p.section), std::string::npos) << p.file;
}

TEST(Documents, DescribeMursVideoModeAlike) {
    // The expected sentence goes through asRead as well, so both sides are folded by the same
    // rules.
    const std::string german = asRead(
        "Video Mode (F7) bittet das Terminal um 50 Zeilen und beim nächsten Mal wieder um 25 (die Anfrage nach "
        "der Fenstergröße, die xterm kennt). Ein Terminal, das sie nicht annimmt, behält seine Größe; MUR zeichnet "
        "dann abwechselnd auf den obersten 25 Zeilen und auf der ganzen Höhe des Terminals.");
    for (const char* file : {"data/manual/handbuch.txt", "data/man/mur.1"}) {
        const std::string text = asRead(sourceFile(file));
        EXPECT_NE(text.find(german), std::string::npos) << file;
        EXPECT_EQ(text.find("43/50"), std::string::npos) << file;
    }
    const std::string readme = asRead(sourceFile("README.md"));
    EXPECT_NE(readme.find(asRead("F7 asks the terminal for 50 lines and back for 25 (xterm's window-size request); a "
                                 "terminal that does not take it keeps its size, and mur then switches between drawing "
                                 "on its top 25 rows and on its whole height.")),
              std::string::npos);
}

}  // namespace
