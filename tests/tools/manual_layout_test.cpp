// The manual as the printer gets it: CP437, CR LF, at most 80 columns, pages of 66 lines
// of which the form feed is the last, chapters on new pages, the list of chapters right.
#include "manual_builder/manual_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

using Page = std::vector<std::string>;

// Each page's lines without their CR LF; fails the test on a line end without CR.
std::vector<Page> pagesOf(const std::string& bytes) {
    // Cuts at form feeds first, then each page at CR LF. The checks are EXPECT with a break
    // because gtest's ASSERT can't be used in a function that returns a value.
    std::vector<Page> pages;
    size_t from = 0;
    while (from < bytes.size()) {
        const size_t ff = bytes.find('\f', from);
        EXPECT_NE(ff, std::string::npos) << "the last page ends with a form feed";
        // Without this break, npos + 1 would wrap to 0 and the loop would start again at the first
        // page for ever.
        if (ff == std::string::npos) break;
        const std::string page = bytes.substr(from, ff - from);
        Page lines;
        size_t at = 0;
        while (at < page.size()) {
            const size_t crlf = page.find("\r\n", at);
            EXPECT_NE(crlf, std::string::npos) << "every line ends with CR LF";
            // Going on would set "at" to npos + 2, which wraps to 1, and the same page would be
            // cut again without end.
            if (crlf == std::string::npos) break;
            lines.push_back(page.substr(at, crlf - at));
            at = crlf + 2;
        }
        pages.push_back(lines);
        // After the closing form feed this equals the size, so no empty page is added at the end.
        from = ff + 1;
    }
    return pages;
}

std::string manyLines(int n) {
    std::string s;
    // The leading blank makes each a fixed line that is not joined with others. With the empty
    // line after it, n gives 2n lines of source.
    for (int i = 1; i <= n; ++i) s += " Zeile " + std::to_string(i) + "\n\n";
    return s;
}

TEST(ManualLayout, PagesHaveHeaderBodyAndFormFeedAsTheirSixtySixthLine) {
    const manual::Manual m = manual::layoutManual("Titel\n\n.inhalt\n\n# 1. Eins\n\nDer Text über alles.\n");
    ASSERT_TRUE(m.errors.empty());
    const std::vector<Page> pages = pagesOf(m.bytes);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(m.pages, 2);
    for (const Page& p : pages) EXPECT_EQ(p.size(), 65u) << "65 lines, then the form feed";
    // Title page: no header, the text from line 4.
    EXPECT_EQ(pages[0][1], "");
    EXPECT_EQ(pages[0][3], "    Titel");
    EXPECT_EQ(pages[0][4], "");
    EXPECT_EQ(pages[0][5], "    1. Eins " + std::string(72 - 7 - 1 - 2, '.') + " 2");
    // Chapter page: header on line 2, right-aligned with the text at column 76.
    const std::string header = "    ZAK V7.0 und MUR - Handbuch";
    EXPECT_EQ(pages[1][1], header + std::string(76 - header.size() - 7, ' ') + "Seite 2");
    EXPECT_EQ(pages[1][3], "    1. Eins");
    EXPECT_EQ(pages[1][4], "    =======");
    EXPECT_EQ(pages[1][6], "    Der Text über alles."_cp);
    for (size_t i = 7; i < 65; ++i) EXPECT_EQ(pages[1][i], "") << i;
}

TEST(ManualLayout, LongTextGoesOnToFurtherPagesAndNoLineIsWiderThan80) {
    std::string word = "Wort ";
    std::string paragraph;
    // 400 words at 14 a line make 29 lines; the 200 source lines of manyLines(100) then push the
    // text well past two pages.
    for (int i = 0; i < 400; ++i) paragraph += word;
    const manual::Manual m = manual::layoutManual("# 1. Lang\n\n" + paragraph + "\n\n" + manyLines(100));
    ASSERT_TRUE(m.errors.empty());
    const std::vector<Page> pages = pagesOf(m.bytes);
    ASSERT_GE(pages.size(), 3u);
    int words = 0;
    for (const Page& p : pages) {
        ASSERT_EQ(p.size(), 65u);
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_LE(p[i].size(), 80u);
            // Indexes 3 to 60 are the 58 body lines and index 1 is the header. The other lines
            // must stay empty, so text that runs over the body shows up here.
            if (i >= 3 && i < 61) {
                for (size_t at = p[i].find("Wort"); at != std::string::npos; at = p[i].find("Wort", at + 1)) ++words;
            } else if (i != 1) {
                EXPECT_EQ(p[i], "") << "outside the body, line " << i + 1;
            }
        }
    }
    // The count over all pages shows that no word is lost, doubled or cut in two at a line or page
    // break.
    EXPECT_EQ(words, 400);
    EXPECT_EQ(pages[0][3], "    1. Lang");
    // 72 columns of text: 14 words and their blanks.
    EXPECT_EQ(pages[0][6].size(), 4u + 14 * 5 - 1);
}

std::string fixedLines(int n, const char* word = "Zeile") {
    std::string s;
    for (int i = 1; i <= n; ++i) s += " " + std::string(word) + " " + std::to_string(i) + "\n";
    return s;
}

// The body line (0-based, below the header) of the first page line that is `text`; -1 if none.
int bodyLineOf(const Page& page, const std::string& text) {
    for (size_t i = 0; i < page.size(); ++i)
        if (page[i] == text) return static_cast<int>(i) - (manual::bodyTop - 1);
    return -1;
}

TEST(ManualLayout, AChapterGoesOnOnItsPageUnlessItWouldBeginInTheLastThird) {
    // The body has 58 lines; a chapter beginning on line 39 (0-based) or lower takes a new page.
    // "# 1." takes 2 lines, each source line below one; two empty lines stand before a chapter.
    struct Case {
        int lines;           // fixed lines after chapter 1's heading
        int secondPage;      // 0-based page of chapter 2
        int secondBodyLine;  // its body line there
    };
    const Case cases[] = {
        {10, 1, 2 + 10 + 2},  // well up the page
        {32, 1, 2 + 32 + 2},  // begins on body line 36
        {34, 1, 2 + 34 + 2},  // line 38, the last before the last third
        {35, 2, 0},           // it would begin on line 39
        {50, 2, 0},
    };
    for (const Case& c : cases) {
        const manual::Manual m =
            manual::layoutManual("Titel\n\n# 1. Eins\n" + fixedLines(c.lines) + "\n# 2. Zwei\n\nkurz\n");
        ASSERT_TRUE(m.errors.empty());
        const std::vector<Page> pages = pagesOf(m.bytes);
        ASSERT_EQ(pages.size(), static_cast<size_t>(c.secondPage + 1)) << c.lines;
        EXPECT_EQ(bodyLineOf(pages[1], "    1. Eins"), 0) << "the first chapter follows the title page";
        const Page& second = pages[static_cast<size_t>(c.secondPage)];
        EXPECT_EQ(bodyLineOf(second, "    2. Zwei"), c.secondBodyLine) << c.lines;
        EXPECT_EQ(second[static_cast<size_t>(manual::bodyTop + c.secondBodyLine)], "    =======") << c.lines;
        EXPECT_EQ(bodyLineOf(second, "    kurz"), c.secondBodyLine + 3) << c.lines;
        if (c.secondBodyLine > 0) {
            EXPECT_EQ(second[static_cast<size_t>(manual::bodyTop - 1 + c.secondBodyLine - 1)], "");
            EXPECT_EQ(second[static_cast<size_t>(manual::bodyTop - 1 + c.secondBodyLine - 2)], "");
        }
    }
}

TEST(ManualLayout, TheListOfChaptersNamesEachChaptersPage) {
    const manual::Manual m =
        manual::layoutManual(".inhalt\n# 1. Eins\n" + fixedLines(80) + "\n# 2. Zwei\nkurz\n# 3. Drei\nauch kurz\n");
    ASSERT_TRUE(m.errors.empty());
    const std::vector<Page> pages = pagesOf(m.bytes);
    // contents; Eins with 56 lines on page 2; 24 more, Zwei and Drei on page 3
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(bodyLineOf(pages[1], "    1. Eins"), 0);
    EXPECT_EQ(bodyLineOf(pages[2], "     Zeile 57"), 0);
    EXPECT_EQ(bodyLineOf(pages[2], "    2. Zwei"), 24 + 2);
    EXPECT_EQ(bodyLineOf(pages[2], "    3. Drei"), 24 + 2 + 3 + 2);
    EXPECT_EQ(pages[0][3].substr(pages[0][3].size() - 2), " 2");
    EXPECT_EQ(pages[0][4].substr(pages[0][4].size() - 2), " 3");
    EXPECT_EQ(pages[0][5].substr(pages[0][5].size() - 2), " 3");
}

// A heading or a lead-in line ("...:") never stays at a page's foot with fewer than three
// lines of what it introduces; it moves on with them, and the page ends before it.
TEST(ManualLayout, HeadingsAndLeadInsMoveOnWithWhatTheyIntroduce) {
    struct Case {
        const char* what;
        std::string source;
        std::string movedLine;  // the first line of the next page
        int firstPageEnds;      // fixed lines left on the first page
    };
    const std::string para4 =
        "Ein Absatz. " + std::string(280, 'x').replace(70, 1, " ").replace(140, 1, " ").replace(210, 1, " ") + "\n";
    const Case cases[] = {
        // 52 lines, empty, heading (2) would leave room for only 3 more lines of the 4
        {"a heading with no room for three lines after it", "# 1. A\n" + fixedLines(50) + "\n## Abschnitt\n\n" + para4,
         "    Abschnitt", 50},
        // the heading fits with room to spare, but the short table after it goes on whole
        {"a heading whose table goes on", "# 1. A\n" + fixedLines(44) + "\n## Abschnitt\n\n" + fixedLines(12, "T"),
         "    Abschnitt", 44},
        {"a lead-in whose table goes on", "# 1. A\n" + fixedLines(48) + "\nDie Tasten:\n\n" + fixedLines(10, "T"),
         "    Die Tasten:", 48},
        // only two lines of a long table would stay: they go on too
        {"a lead-in of a long table", "# 1. A\n" + fixedLines(51) + "\nDie Tasten:\n\n" + fixedLines(30, "T"),
         "    Die Tasten:", 51},
        // heading, lead-in and table are one: none stays behind
        {"a heading and a lead-in",
         "# 1. A\n" + fixedLines(48) + "\n## Abschnitt\n\nDie Tasten:\n\n" + fixedLines(30, "T"), "    Abschnitt", 48},
    };
    for (const Case& c : cases) {
        const manual::Manual m = manual::layoutManual(c.source);
        ASSERT_TRUE(m.errors.empty()) << c.what;
        const std::vector<Page> pages = pagesOf(m.bytes);
        ASSERT_GE(pages.size(), 2u) << c.what;
        EXPECT_EQ(pages[1][static_cast<size_t>(manual::bodyTop - 1)], c.movedLine) << c.what;
        const int last = bodyLineOf(pages[0], "     Zeile " + std::to_string(c.firstPageEnds));
        EXPECT_EQ(last, 2 + c.firstPageEnds - 1) << c.what;
        for (size_t i = static_cast<size_t>(manual::bodyTop) + static_cast<size_t>(last); i < pages[0].size(); ++i)
            EXPECT_EQ(pages[0][i], "") << c.what << ": nothing after the last line, page line " << i + 1;
    }
}

TEST(ManualLayout, AHeadingWithThreeLinesAfterItStaysAtTheFoot) {
    const manual::Manual m =
        manual::layoutManual("# 1. A\n" + fixedLines(49) + "\n## Abschnitt\n\n" + fixedLines(20, "T"));
    ASSERT_TRUE(m.errors.empty());
    const std::vector<Page> pages = pagesOf(m.bytes);
    ASSERT_EQ(pages.size(), 2u);
    // 2 + 49 lines, empty, heading on 52 and 53, empty, T 1 ... T 4 on 55 ... 57 would be 3
    EXPECT_EQ(bodyLineOf(pages[0], "    Abschnitt"), 52);
    EXPECT_EQ(bodyLineOf(pages[0], "     T 3"), 57);
    EXPECT_EQ(bodyLineOf(pages[1], "     T 4"), 0);
}

TEST(ManualLayout, NumberedStepsHangAndNoPageStartsWithAnEmptyLine) {
    // Each step is 78 columns wide with its number, over the 72, and so takes two lines and an
    // empty one. With 3 lines of title, 20 steps need about 63 lines, more than the 58 of one
    // page.
    std::string steps;
    for (int i = 1; i <= 20; ++i)
        steps +=
            std::to_string(i) + ". Ein Schritt mit so viel Text, dass er auf eine zweite Zeile umbrechen muss.\n\n";
    const manual::Manual m = manual::layoutManual("# 1. Schritte\n\n" + steps);
    ASSERT_TRUE(m.errors.empty());
    const std::vector<Page> pages = pagesOf(m.bytes);
    ASSERT_EQ(pages.size(), 2u);
    // title, underline, empty line, then three lines a step
    EXPECT_EQ(pages[0][6].substr(0, 10), "    1. Ein");
    // Seven blanks are the margin of 4 plus the 3 columns of "1. ". The next check wants text
    // right after them, so the indent is neither smaller nor larger.
    EXPECT_EQ(pages[0][7].substr(0, 7), "       ") << "continued under the text, not the number";
    EXPECT_NE(pages[0][7][7], ' ');
    EXPECT_EQ(pages[0][9].substr(0, 10), "    2. Ein");
    EXPECT_EQ(pages[0][10].substr(0, 7), "       ");
    EXPECT_NE(pages[1][3], "") << "the text goes on at the top of the next page";
}

TEST(ManualLayout, AShortParagraphIsNotSplitOverTwoPages) {
    std::string fixed;
    // The 56 fixed lines fill indexes 3 to 58 and leave only 59 and 60 of the body.
    for (int i = 1; i <= 56; ++i) fixed += " Zeile " + std::to_string(i) + "\n";
    std::string three;  // three lines of 72 columns
    // 40 words at 14 a line give lines of 14, 14 and 12 words.
    for (int i = 0; i < 40; ++i) three += "Wort ";
    const manual::Manual m = manual::layoutManual(fixed + "\n" + three + "\n");
    ASSERT_TRUE(m.errors.empty());
    const std::vector<Page> pages = pagesOf(m.bytes);
    ASSERT_EQ(pages.size(), 2u);
    // Five blanks: the margin of 4 and the source line's own leading blank, which fixed lines
    // keep.
    EXPECT_EQ(pages[0][3 + 55], "     Zeile 56");
    EXPECT_EQ(pages[0][3 + 56], "") << "two lines were free, but the paragraph has three";
    EXPECT_EQ(pages[1][3].substr(0, 8), "    Wort");
    // The third line of the paragraph, so the whole of it moved to the second page.
    EXPECT_EQ(pages[1][5].substr(0, 8), "    Wort");
}

TEST(ManualLayout, SourceMistakesAreRefused) {
    const std::string wide = " " + std::string(77, 'x') + "\n";
    EXPECT_FALSE(manual::layoutManual(wide).errors.empty()) << "a fixed line past column 80";
    EXPECT_TRUE(manual::layoutManual(" " + std::string(75, 'x') + "\n").errors.empty());
    EXPECT_FALSE(manual::layoutManual("Ein €\n").errors.empty()) << "no CP437 form";
}

}  // namespace

namespace {

// buch.txt as built: what the printer gets, and the subjects a reader looks for.
TEST(BuiltManual, PrintsCleanlyAndCoversEverySubject) {
    std::ifstream in(ZAK_MANUAL_FILE, std::ios::binary);
    ASSERT_TRUE(in) << ZAK_MANUAL_FILE;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (unsigned char c : bytes)
        ASSERT_TRUE(c >= 0x20 || c == '\r' || c == '\n' || c == '\f') << "control byte " << int(c);
    const std::vector<Page> pages = pagesOf(bytes);
    ASSERT_GE(pages.size(), 10u);
    std::string text;
    for (const Page& p : pages) {
        ASSERT_EQ(p.size(), 65u);
        for (const std::string& line : p) {
            EXPECT_LE(line.size(), 80u) << line;
            text += line + "\n";
        }
    }
    for (const char* subject : {"zak",
                                "mur DATEI",
                                "F10",
                                "Diskettenetikett 3½"_cp.data(),
                                "Barcode",
                                "Aktenordner",
                                "Rechnungs Formular",
                                "Überweisung"_cp.data(),
                                "BEISPIEL.ZAK",
                                "Vorschau",
                                "LX_800.DT",
                                "Tiefstellung aus",
                                "ZAK_PRINTER",
                                "lp -d NAME -o raw",
                                "Rechner",
                                "Kalender",
                                "Ctrl-Q A",
                                "Ctrl-K B",
                                ".BAK",
                                "COMSPEC",
                                "ZAK_DRIVE_A",
                                "nicht betriebsbereit"})
        EXPECT_NE(text.find(subject), std::string::npos) << subject;
}

// mur's menu bar as its menus show it: each title, and each item with its key text.
TEST(BuiltManual, NamesEveryMenuOfMurWithItsItemsAndKeys) {
    struct Item {
        const char* text;  // CP437
        const char* key;
    };
    const Item murMenus[] = {
        {"Option", ""},
        {"Video Mode", "F7"},
        {"Farbpalette", "F8"},
        {"Maus", "Alt-F3"},
        {"Information", ""},
        {"DOS shell", ""},
        {"Ende", "Alt-X"},
        {"Datei", ""},
        {"Datei editieren / laden", "F3"},
        {"Neue Datei anlegen", ""},
        {"Speichere Datei", "F2"},
        {"Speichere Datei als...", ""},
        {"Verzeichnis wechseln", ""},
        {"AUTOEXEC.BAT", "Shift-F2"},
        {"CONFIG.SYS", "Shift-F3"},
        {"Bearbeiten", ""},
        {"Datum einfügen"_cp.data(), "Ctrl-F7"},
        {"Wochentag einfügen"_cp.data(), "Ctrl-F8"},
        {"Wie Vorher", ""},
        {"Ausschneiden", "Shift-Del"},
        {"Kopieren", "Ctrl-Ins"},
        {"Einsetzen", "Shift-Ins"},
        {"Zwischenablage", ""},
        {"Löschen"_cp.data(), "Ctrl-Del"},
        {"Suchen", ""},
        {"Finde...", ""},
        {"Ersetzen...", ""},
        {"Suche nochmal", ""},
        {"Fenster", ""},
        {"Größe/Verschieben"_cp.data(), "Ctrl-F5"},
        {"Volle/Alte Größe"_cp.data(), "F5"},
        {"Kacheln", ""},
        {"Überlappend"_cp.data(), ""},
        {"Nächstes"_cp.data(), "F6"},
        {"Vorhergehendes", "Shift-F6"},
        {"Schließen"_cp.data(), "Alt-F2"},
        {"Zubehör"_cp.data(), ""},
        {"Rechner", "Alt-F4"},
        {"Kalender", "Alt-F5"},
        {"Ascii Tabelle", "Alt-F6"},
    };
    std::ifstream in(ZAK_MANUAL_FILE, std::ios::binary);
    ASSERT_TRUE(in) << ZAK_MANUAL_FILE;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Line breaks, page breaks and the padding of tables do not count.
    const auto squeezed = [](std::string_view t) {
        std::string out;
        for (char c : t)
            if (c != ' ' && c != '\r' && c != '\n' && c != '\f') out += c;
        return out;
    };
    // The chapter, not its line in the list of chapters.
    const size_t chapter = bytes.rfind("10. MUR, der Editor");
    ASSERT_NE(chapter, std::string::npos);
    const std::string mur = bytes.substr(chapter);
    const std::string text = squeezed(mur.substr(0, mur.find("11. Umgebungsvariablen")));
    for (const Item& i : murMenus) {
        std::string named = squeezed(i.text);
        if (*i.key) named += "(" + std::string(i.key) + ")";
        EXPECT_NE(text.find(named), std::string::npos) << named;
    }
}

}  // namespace

namespace {

bool isRule(const std::string& line) {
    const size_t at = line.find_first_not_of(' ');
    return at != std::string::npos && (line[at] == '=' || line[at] == '-') &&
           line.find_first_not_of(line[at], at) == std::string::npos;
}

// What a reader of the printed pages would hold against them: a heading or a lead-in line
// with fewer than three lines of text after it at a page's foot, a chapter on a new page
// that could have begun in the first two thirds of the page before, or one that begins in
// a page's last third.
std::vector<std::string> pageFillingFaults(const std::vector<Page>& pages) {
    std::vector<std::string> faults;
    const size_t top = static_cast<size_t>(manual::bodyTop - 1);
    const auto body = [&](const Page& p) {
        return Page(p.begin() + static_cast<std::ptrdiff_t>(top),
                    p.begin() + static_cast<std::ptrdiff_t>(top + manual::bodyLines));
    };
    const auto lastUsed = [](const Page& b) {
        int last = -1;
        for (size_t i = 0; i < b.size(); ++i)
            if (!b[i].empty()) last = static_cast<int>(i);
        return last;
    };
    for (size_t p = 1; p < pages.size(); ++p) {
        const Page b = body(pages[p]);
        const bool lastPage = p + 1 == pages.size();
        const auto isHeading = [&](size_t i) { return i + 1 < b.size() && !b[i].empty() && isRule(b[i + 1]); };
        const auto textAfter = [&](size_t from) {
            int n = 0;
            for (size_t j = from; j < b.size(); ++j)
                if (!b[j].empty() && !isRule(b[j]) && !isHeading(j)) ++n;
            return n;
        };
        const std::string where = "page " + std::to_string(p + 1) + ": ";
        for (size_t i = 0; i < b.size(); ++i) {
            const bool leadIn =
                !b[i].empty() && b[i].back() == ':' && (i + 1 == b.size() || b[i + 1].empty()) && !isHeading(i);
            if (isHeading(i) && !lastPage && textAfter(i + 2) < manual::keptFollowers)
                faults.push_back(where + "heading '" + b[i] + "' at the foot");
            if (leadIn && !lastPage && textAfter(i + 1) < manual::keptFollowers)
                faults.push_back(where + "lead-in '" + b[i] + "' at the foot");
            if (!isHeading(i) || b[i + 1].find('=') == std::string::npos) continue;
            if (i >= static_cast<size_t>(manual::chapterStartLimit))
                faults.push_back(where + "chapter '" + b[i] + "' begins in the last third");
            if (i == 0 && p >= 2) {
                // Two empty lines stand before a chapter on the page it shares.
                const int before = lastUsed(body(pages[p - 1]));
                if (before + 3 < manual::chapterStartLimit)
                    faults.push_back(where + "chapter '" + b[i] + "' could have begun on the page before");
            }
        }
    }
    return faults;
}

TEST(ManualPageFilling, TheCheckFindsEachFault) {
    // A page of the rules the check knows, laid out by hand: header, body, empty lines.
    const auto page = [](std::vector<std::pair<int, std::string>> lines) {
        Page p(65);
        p[1] = "header";
        for (const auto& [at, text] : lines)
            p[static_cast<size_t>(manual::bodyTop - 1) + static_cast<size_t>(at)] = text;
        return p;
    };
    const Page title = page({{0, "    Titel"}});
    const Page chapterAtTop = page({{0, "    1. Eins"}, {1, "    ======="}, {2, "    a"}, {3, "    b"}, {4, "    c"}});
    const Page shortPage = page({{0, "    kurz"}, {30, "    bis hier"}});
    const Page longPage = page({{0, "    lang"}, {37, "    bis hier"}});
    const Page headingAtFoot =
        page({{0, "    x"}, {54, "    Abschnitt"}, {55, "    ---------"}, {56, "    a"}, {57, "    b"}});
    const Page leadInAtFoot = page({{0, "    x"}, {55, "    Die Tasten:"}, {57, "     F1 Hilfe"}});
    const Page chapterLow =
        page({{0, "    x"}, {40, "    2. Zwei"}, {41, "    ======="}, {42, "    a"}, {43, "    b"}, {44, "    c"}});
    const Page end = page({{0, "    Ende"}});
    struct Case {
        const char* what;
        std::vector<Page> pages;
        size_t faults;
    };
    const Case cases[] = {
        {"a chapter after a page with room", {title, chapterAtTop, shortPage, chapterAtTop}, 1},
        {"a chapter after a full page", {title, chapterAtTop, longPage, chapterAtTop}, 0},
        {"a heading at the foot", {title, chapterAtTop, headingAtFoot, end}, 1},
        {"a lead-in at the foot", {title, chapterAtTop, leadInAtFoot, end}, 1},
        {"the last page may end as it likes", {title, chapterAtTop, leadInAtFoot}, 0},
        {"a chapter begun low on a page", {title, chapterAtTop, chapterLow, end}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(pageFillingFaults(c.pages).size(), c.faults) << c.what;
}

TEST(BuiltManual, FillsItsPagesAndLeavesNoHeadingAlone) {
    std::ifstream in(ZAK_MANUAL_FILE, std::ios::binary);
    ASSERT_TRUE(in) << ZAK_MANUAL_FILE;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<Page> pages = pagesOf(bytes);
    ASSERT_GE(pages.size(), 3u);
    for (const std::string& fault : pageFillingFaults(pages)) ADD_FAILURE() << fault;
}

}  // namespace
