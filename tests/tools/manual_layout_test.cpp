// The manual as the printer gets it: CP437, CR LF, at most 80 columns, pages of 66 lines
// of which the form feed is the last, chapters on new pages, the list of chapters right.
#include "manual_builder/manual_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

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
    // Margin 4, title 7, blank 1, 62 dots and " 2" add up to 76, so the page number ends in the
    // same column as the text.
    EXPECT_EQ(pages[0][5], "    1. Eins " + std::string(72 - 7 - 1 - 2, '.') + " 2");
    // Chapter page: header on line 2, right-aligned with the text at column 76.
    const std::string header = "    ZAK V7.0 und MUR - Handbuch";
    // The header is 31 wide and "Seite 2" 7, which leaves 38 blanks between them to end at column
    // 76.
    EXPECT_EQ(pages[1][1], header + std::string(76 - header.size() - 7, ' ') + "Seite 2");
    EXPECT_EQ(pages[1][3], "    1. Eins");
    EXPECT_EQ(pages[1][4], "    =======");
    // clang-format off
    EXPECT_EQ(pages[1][6], "    Der Text \x81" "ber alles.");
    // clang-format on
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

TEST(ManualLayout, EveryChapterStartsAPageAndTheListNamesIt) {
    const manual::Manual m =
        manual::layoutManual(".inhalt\n# 1. Eins\n" + manyLines(70) + "# 2. Zwei\nkurz\n# 3. Drei\nauch kurz\n");
    ASSERT_TRUE(m.errors.empty());
    const std::vector<Page> pages = pagesOf(m.bytes);
    // Title, underline and empty line, then 140 lines of manyLines(70), need about 143 body lines.
    // At 58 a page that is three pages, so "Zwei" starts on page 5.
    ASSERT_EQ(pages.size(), 6u);  // contents, Eins on 2 ... 4, Zwei, Drei
    EXPECT_EQ(pages[1][3], "    1. Eins");
    EXPECT_EQ(pages[4][3], "    2. Zwei");
    EXPECT_EQ(pages[5][3], "    3. Drei");
    // The blank before the digit is compared too, so a number such as 12 would not pass for 2.
    EXPECT_EQ(pages[0][3].substr(pages[0][3].size() - 2), " 2");
    EXPECT_EQ(pages[0][4].substr(pages[0][4].size() - 2), " 5");
    EXPECT_EQ(pages[0][5].substr(pages[0][5].size() - 2), " 6");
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
    // 78 characters and the margin of 4 reach column 82.
    const std::string wide = " " + std::string(77, 'x') + "\n";
    EXPECT_FALSE(manual::layoutManual(wide).errors.empty()) << "a fixed line past column 80";
    // The widest fixed line that still fits: 4 + 1 + 75 = 80.
    EXPECT_TRUE(manual::layoutManual(" " + std::string(75, 'x') + "\n").errors.empty());
    EXPECT_FALSE(manual::layoutManual("Ein \xE2\x82\xAC\n").errors.empty()) << "no CP437 form";
}

}  // namespace

namespace {

// buch.txt as built: what the printer gets, and the subjects a reader looks for.
TEST(BuiltManual, PrintsCleanlyAndCoversEverySubject) {
    // Binary mode keeps CR LF as it is in the file; a text mode that turns it into LF would make
    // pagesOf fail.
    std::ifstream in(ZAK_MANUAL_FILE, std::ios::binary);
    ASSERT_TRUE(in) << ZAK_MANUAL_FILE;
    // Braces, because with parentheses this would declare a function instead of reading the file.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // unsigned char lets CP437 letters from 0x80 up pass the comparison; as a signed char they
    // would be negative and count as control bytes.
    for (unsigned char c : bytes)
        ASSERT_TRUE(c >= 0x20 || c == '\r' || c == '\n' || c == '\f') << "control byte " << int(c);
    const std::vector<Page> pages = pagesOf(bytes);
    ASSERT_GE(pages.size(), 10u);
    std::string text;
    for (const Page& p : pages) {
        ASSERT_EQ(p.size(), 65u);
        for (const std::string& line : p) {
            EXPECT_LE(line.size(), 80u) << line;
            // Lines are joined with a line feed, so a subject is found only if it stands on one
            // line of the manual, not broken over two.
            text += line + "\n";
        }
    }
    // The subjects are CP437 like the manual: \xAB is the half sign and \x9A the capital U umlaut.
    for (const char* subject : {"zak", "mur DATEI", "F10", "Diskettenetikett 3\xAB", "Barcode", "Aktenordner",
                                // clang-format off
                                "Rechnungs Formular", "\x9A" "berweisung", "BEISPIEL.ZAK", "Vorschau", "LX_800.DT",
                                // clang-format on
                                "Tiefstellung aus", "ZAK_PRINTER", "lp -d NAME -o raw", "Rechner", "Kalender",
                                "Ctrl-Q A", "Ctrl-K B", ".BAK", "COMSPEC", "ZAK_DRIVE_A", "nicht betriebsbereit"})
        EXPECT_NE(text.find(subject), std::string::npos) << subject;
}

// mur's menu bar as its menus show it: each title, and each item with its key text.
TEST(BuiltManual, NamesEveryMenuOfMurWithItsItemsAndKeys) {
    struct Item {
        const char* text;  // CP437
        // Empty for a menu title or an item without a key; then the text alone is searched for.
        const char* key;
    };
    // Literals are split where a hex digit follows an escape, as in "N\x84" "chstes";
    // "einf\x81gen" needs no split, since g is none.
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
        {"Datum einf\x81gen", "Ctrl-F7"},
        {"Wochentag einf\x81gen", "Ctrl-F8"},
        {"Wie Vorher", ""},
        {"Ausschneiden", "Shift-Del"},
        {"Kopieren", "Ctrl-Ins"},
        {"Einsetzen", "Shift-Ins"},
        {"Zwischenablage", ""},
        {"L\x94schen", "Ctrl-Del"},
        {"Suchen", ""},
        {"Finde...", ""},
        {"Ersetzen...", ""},
        {"Suche nochmal", ""},
        // clang-format off
        {"Fenster", ""}, {"Gr\x94\xE1" "e/Verschieben", "Ctrl-F5"}, {"Volle/Alte Gr\x94\xE1" "e", "F5"},
        {"Kacheln", ""}, {"\x9A" "berlappend", ""}, {"N\x84" "chstes", "F6"}, {"Vorhergehendes", "Shift-F6"},
        {"Schlie\xE1" "en", "Alt-F2"},
        // clang-format on
        {"Zubeh\x94r", ""},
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
    const size_t chapter = bytes.rfind("9. MUR, der Editor");
    ASSERT_NE(chapter, std::string::npos);
    const std::string mur = bytes.substr(chapter);
    // Ends before the next chapter, so its words can't stand in for a missing item. If that title
    // is absent, find gives npos and substr takes all the rest.
    const std::string text = squeezed(mur.substr(0, mur.find("10. Umgebungsvariablen")));
    for (const Item& i : murMenus) {
        std::string named = squeezed(i.text);
        if (*i.key) named += "(" + std::string(i.key) + ")";
        EXPECT_NE(text.find(named), std::string::npos) << named;
    }
}

}  // namespace
