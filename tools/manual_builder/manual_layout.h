#pragma once
// The printed manual: a readable UTF-8 source laid out as CP437 pages for the dot-matrix
// printer, 66 lines a page, CR LF line ends, at most 80 columns, a form feed ending each page.
#include <string>
#include <string_view>
#include <vector>

namespace manual {

inline constexpr int pageLines = 66;  // the form feed ends the page as its last line
inline constexpr int bodyTop = 4;     // header on line 2, text from line 4
inline constexpr int bodyLines = 58;  // lines 4 ... 61; 62 ... 65 stay empty
inline constexpr int leftMargin = 4;
inline constexpr int textWidth = 72;  // wrapped text
inline constexpr int maxColumns = 80;
// A chapter that would begin at or below this body line starts the next page instead.
inline constexpr int chapterStartLimit = bodyLines - bodyLines / 3;
// Lines of text a heading or a lead-in line ("...:") keeps beside it on its page.
inline constexpr int keptFollowers = 3;
inline constexpr std::string_view headerTitle = "ZAK V7.0 und MUR - Handbuch";

struct ManualError {
    int line = 0;
    std::string message;
};

struct Manual {
    std::string bytes;
    int pages = 0;
    std::vector<ManualError> errors;
};

// Source: "# " starts a chapter (on a new page after the title page and where it would
// begin in a page's last third), "## " a
// section; a heading, or a paragraph ending in ':', is kept with what follows it;
// ".inhalt" the list of chapters with their pages; a paragraph whose first line begins
// with a blank keeps its lines, any other is word-wrapped. The text before the first
// chapter is the title page, which has no header.
Manual layoutManual(std::string_view utf8);

}  // namespace manual
