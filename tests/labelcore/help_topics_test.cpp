// zak's own help file, as built: a topic for the desktop and for every drop-down title and
// item of the menu tree (the context is the declaration's serial number), and every cross
// reference leading to a topic that is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "accessories/help_file.h"
#include "labelcore/menu_tree.h"
#include "shell/help_window.h"
#include "text/cp437_literal.h"

namespace labelcore {
namespace {

using namespace cp437::literals;

// Opens the file anew for each test. The tests assert that the result is not null before they use
// it, so a help file that cannot be opened ends the test with a message instead of a crash.
std::unique_ptr<accessories::HelpFile> builtHelp() { return accessories::HelpFile::open(ZAK_HELP_FILE); }

// A menu text as it reads: no hot-key marks, and blanks do not count (the menu pads its
// texts into columns, a heading or a manual line need not).
std::string asRead(std::string_view text) {
    std::string out;
    // Line ends and form feeds go as well as blanks, so a text broken over two lines or two pages
    // of the manual still compares equal. "~P~aket Aufkleber " comes out as "PaketAufkleber".
    for (char c : text)
        if (c != '~' && c != ' ' && c != '\r' && c != '\n' && c != '\f') out += c;
    return out;
}

// Separators are declarations too and use up a serial number, but nobody can ask for help on them,
// so the loops over the menu tree pass them by.
bool titleOrItem(const Declaration& d) { return d.kind == DeclarationKind::submenu || d.kind == DeclarationKind::item; }

// Asks only whether the topics are there; what they say is checked by the tests further down.
TEST(ZakHelpFile, EveryMenuTitleAndItemHasATopic) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr) << ZAK_HELP_FILE;
    EXPECT_TRUE(help->hasTopic(0)) << "the desktop";
    for (size_t i = 0; i < menuTree.size(); ++i) {
        const Declaration& d = menuTree[i];
        // Serial numbers start at 1 because context 0 is the desktop's: menuTree[0] has topic 1.
        // The index must run over all declarations, skipped ones included, or the later serials
        // would shift.
        const auto serial = static_cast<uint16_t>(i + 1);
        if (titleOrItem(d)) {
            EXPECT_TRUE(help->hasTopic(serial)) << serial << " " << d.text;
        }
    }
}

// Goes through the contexts of the file and not through the menu tree, so references in topics
// that belong to no menu entry are followed as well.
TEST(ZakHelpFile, EveryCrossReferenceLeadsToATopic) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    for (size_t c = 0; c < help->contextCount(); ++c) {
        const auto context = static_cast<uint16_t>(c);
        // Context numbers may have gaps; contextCount() is the bound of the numbers to try, not
        // the number of topics.
        if (!help->hasTopic(context)) continue;
        for (const accessories::HelpCrossRef& r : help->topic(context).crossRefs)
            EXPECT_TRUE(help->hasTopic(r.target)) << "topic " << c << " leads to " << r.target;
    }
}

// Demands a direct reference from topic 0 to each drop-down title. Items are not asked for here.
TEST(ZakHelpFile, TheDesktopTopicLeadsToEveryMenu) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    // A set, since the topic may refer to one target several times and only its presence matters.
    std::set<uint16_t> targets;
    for (const accessories::HelpCrossRef& r : help->topic(0).crossRefs) targets.insert(r.target);
    for (size_t i = 0; i < menuTree.size(); ++i) {
        if (menuTree[i].kind == DeclarationKind::submenu) {
            EXPECT_TRUE(targets.count(static_cast<uint16_t>(i + 1))) << menuTree[i].text;
        }
    }
}

// Takes the first line of a topic's first paragraph as its heading and compares it with the
// declaration the topic belongs to, so a topic filed under the wrong serial number shows up here.
TEST(ZakHelpFile, EachTopicIsHeadedByItsMenuTextAndKey) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    for (size_t i = 0; i < menuTree.size(); ++i) {
        const Declaration& d = menuTree[i];
        if (!titleOrItem(d)) continue;
        const accessories::HelpTopic topic = help->topic(static_cast<uint16_t>(i + 1));
        ASSERT_FALSE(topic.paragraphs.empty()) << d.text;
        const std::string& first = topic.paragraphs[0].text;
        // Without a line break find() gives npos, and substr then takes the whole paragraph as the
        // heading.
        const std::string heading = first.substr(0, first.find('\n'));
        // A heading must be a fixed line; in a wrapped paragraph it would run together with the
        // text after it.
        EXPECT_FALSE(topic.paragraphs[0].wrap) << heading;
        // The heading may hold more than the menu text, such as the key, so it is enough that the
        // text occurs in it.
        EXPECT_NE(asRead(heading).find(asRead(d.text)), std::string::npos) << heading << " for " << d.text;
        if (!d.keyText.empty()) {
            // Looked for in the heading as it stands, blanks included. The parentheses make the
            // match exact: "(F1)" is not found in "(Shift-F1)".
            EXPECT_NE(heading.find("(" + std::string(d.keyText) + ")"), std::string::npos) << heading;
        }
    }
}

// The window has no horizontal bar: a fixed line wider than its viewer would be cut.
TEST(ZakHelpFile, EveryFixedLineFitsTheHelpWindow) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    // The text has four columns less than the window is wide.
    constexpr size_t viewerWidth = shell::HelpWindow::windowWidth - 4;
    for (size_t c = 0; c < help->contextCount(); ++c) {
        const auto context = static_cast<uint16_t>(c);
        if (!help->hasTopic(context)) continue;
        for (const accessories::HelpParagraph& p : help->topic(context).paragraphs) {
            // Wrapped paragraphs are broken to fit when shown, so only fixed ones can be too wide.
            if (p.wrap) continue;
            size_t from = 0;
            // Measures the lines between the breaks. For "ab\ncd" the pairs from and end are 0, 2
            // and 3, 5; then from is 6, past the size of 5, and the loop ends. An empty text is
            // measured once, with width 0.
            while (from <= p.text.size()) {
                // The last line has no break after it: find() gives npos there, and min() turns
                // that into the end of the text.
                const size_t end = std::min(p.text.find('\n', from), p.text.size());
                EXPECT_LE(end - from, viewerWidth) << "topic " << c << ": " << p.text.substr(from, end - from);
                from = end + 1;
            }
        }
    }
}

// buch.txt as built: the manual names every menu title and item by its menu text, an item
// with a key as "text (key)".
TEST(ZakManual, NamesEveryMenuTitleAndItemWithItsKey) {
    // Binary, so that the CP437 bytes and the line ends arrive unchanged.
    std::ifstream in(ZAK_MANUAL_FILE, std::ios::binary);
    ASSERT_TRUE(in) << ZAK_MANUAL_FILE;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The manual becomes one long run without blanks, and each name is squeezed the same way
    // before it is looked for. The place in the manual does not matter.
    const std::string manual = asRead(bytes);
    for (const Declaration& d : menuTree) {
        if (!titleOrItem(d)) continue;
        std::string named = asRead(d.text);
        // The key has to follow the text directly: "~E~nde" with the key "Alt-X" is looked for as
        // "Ende(Alt-X)".
        if (!d.keyText.empty()) named += "(" + asRead(d.keyText) + ")";
        EXPECT_NE(manual.find(named), std::string::npos) << named;
    }
}

// EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. A file
// that does not open is reported as a failure and read as an empty string.
std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isNameChar(char c) {
    // The casts are needed because the texts hold CP437 bytes above 0x7F, which may be negative as
    // char, and the ctype functions are undefined for those.
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
}

// The variables of the README's "## Environment" table: every `NAME` in a row's first cell.
std::vector<std::string> readmeVariables(const std::string& readme) {
    std::vector<std::string> names;
    // The line break in front ties the heading to the start of a line. Without such a section the
    // list stays empty, and the caller has to notice that.
    const size_t start = readme.find("\n## Environment\n");
    if (start == std::string::npos) return names;
    // Searching from start + 1 keeps the section's own heading from being found as its end. A
    // section at the end of the file has no next heading and runs to the last byte.
    const size_t end = readme.find("\n## ", start + 1);
    const std::string section = readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t line = 0;
    while (line < section.size()) {
        size_t eol = section.find('\n', line);
        if (eol == std::string::npos) eol = section.size();
        const std::string row = section.substr(line, eol - line);
        line = eol + 1;
        // rfind with position 0 tests the beginning of the row only. The table's head and its
        // dashes have no backtick there and drop out, as does text between the rows.
        if (row.rfind("| `", 0) != 0) continue;
        // The text between the first two bars, so code in the later cells, even with a bar of its
        // own as in `|cmd`, is not looked at.
        const std::string cell = row.substr(1, row.find('|', 1) - 1);
        // Takes the backticks in pairs, so a cell such as `ZAK_DRIVE_A` ... `ZAK_DRIVE_Z` gives
        // two names and the dots between them are ignored. A backtick without a partner ends the
        // cell.
        for (size_t at = cell.find('`'); at != std::string::npos; at = cell.find('`', at)) {
            const size_t close = cell.find('`', at + 1);
            if (close == std::string::npos) break;
            const std::string name = cell.substr(at + 1, close - at - 1);
            // Code in the cell that is not made of capitals, digits and underscores alone is no
            // variable name.
            if (!name.empty() && std::all_of(name.begin(), name.end(), isNameChar)) names.push_back(name);
            at = close + 1;
        }
    }
    return names;
}

// The name as a word of its own: ZAK_PRINTER inside ZAK_PRINTER_TIMEOUT does not count.
bool namesVariable(const std::string& text, const std::string& name) {
    // Goes on after a hit inside a longer name, because the name may still stand alone further on.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        // The beginning and the end of the text count as word boundaries, hence the tests of the
        // position before a neighbour is read.
        const bool before = at > 0 && isNameChar(text[at - 1]);
        const bool after = at + name.size() < text.size() && isNameChar(text[at + name.size()]);
        if (!before && !after) return true;
    }
    return false;
}

// Tries the two helpers on small texts, so that the test after this one does not pass or fail
// because of them. E2E_TIMEOUT stands under another heading and must not be listed.
TEST(ZakHelpAndManual, TheReadmesVariablesFindTheirNamesInTheReadmeTable) {
    const std::string readme =
        "# x\n\n## Environment\n\n| variable | read by | meaning |\n| --- | --- | --- |\n"
        "| `TERM` | both | the type |\n| `ZAK_DRIVE_A` ... `ZAK_DRIVE_Z` | both | drives, `|cmd` |\n"
        "\n## Tests\n\n| `E2E_TIMEOUT` | seconds |\n";
    EXPECT_EQ(readmeVariables(readme), (std::vector<std::string>{"TERM", "ZAK_DRIVE_A", "ZAK_DRIVE_Z"}));
    EXPECT_TRUE(namesVariable("ZAK_PRINTER: wohin", "ZAK_PRINTER"));
    EXPECT_FALSE(namesVariable("ZAK_PRINTER_TIMEOUT", "ZAK_PRINTER"));
    EXPECT_FALSE(namesVariable("MY_TERM", "TERM"));
}

// Every setting the README lists is explained in German too, in the help and in the manual.
TEST(ZakHelpAndManual, NameEveryEnvironmentVariableTheReadmeLists) {
    const std::vector<std::string> variables = readmeVariables(fileText(ZAK_README));
    // Guards against an empty or nearly empty list, with which the loop below would pass without
    // checking much.
    ASSERT_GE(variables.size(), 10u) << "the README's \"## Environment\" table";
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    std::string helpText;
    // The line break between topics keeps the last word of one from joining the first word of the
    // next, which would hide a name from namesVariable().
    for (size_t c = 0; c < help->contextCount(); ++c)
        if (help->hasTopic(static_cast<uint16_t>(c))) helpText += help->topic(static_cast<uint16_t>(c)).text() + "\n";
    const std::string manualText = fileText(ZAK_MANUAL_FILE);
    for (const std::string& name : variables) {
        // Both texts are searched as they are and not through asRead(): without the blanks, names
        // would be glued to the words beside them.
        EXPECT_TRUE(namesVariable(helpText, name))
            << "README.md lists " << name << ", data/help/zak.txt does not name it (topic 64 umgebung explains each)";
        EXPECT_TRUE(namesVariable(manualText, name))
            << "README.md lists " << name
            << ", data/manual/handbuch.txt does not name it (chapter Umgebungsvariablen explains each)";
    }
}

// The topic of a heading, found by its text: the topic numbers are the help source's business.
std::optional<uint16_t> topicHeaded(const accessories::HelpFile& help, std::string_view heading) {
    // The lowest context wins if several first paragraphs contain the heading. No match gives an
    // empty optional, which callers assert on before they use the number.
    for (size_t c = 0; c < help.contextCount(); ++c) {
        const auto context = static_cast<uint16_t>(c);
        if (!help.hasTopic(context)) continue;
        const accessories::HelpTopic t = help.topic(context);
        if (!t.paragraphs.empty() && t.paragraphs[0].text.find(heading) != std::string::npos) return context;
    }
    return std::nullopt;
}

// Counts a direct reference only, not a way through other topics.
bool leadsTo(const accessories::HelpFile& help, uint16_t from, uint16_t to) {
    const accessories::HelpTopic t = help.topic(from);
    return std::any_of(t.crossRefs.begin(), t.crossRefs.end(),
                       [&](const accessories::HelpCrossRef& r) { return r.target == to; });
}

TEST(ZakHelpFile, PrintingWithoutADotMatrixPrinterIsReachedFromTheOverviewAndThePrinterTopics) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    const std::optional<uint16_t> withoutPrinter = topicHeaded(*help, "Drucken ohne Nadeldrucker");
    const std::optional<uint16_t> printerTrouble = topicHeaded(*help, "Wenn der Drucker nicht druckt");
    // Ends the test here if either heading has been reworded, as the checks below dereference
    // both.
    ASSERT_TRUE(withoutPrinter && printerTrouble);
    EXPECT_TRUE(leadsTo(*help, 0, *withoutPrinter)) << "the overview";
    EXPECT_TRUE(leadsTo(*help, *printerTrouble, *withoutPrinter));
    // The two topics have to refer to each other, so a reader who lands on either finds the other.
    EXPECT_TRUE(leadsTo(*help, *withoutPrinter, *printerTrouble));
    const std::optional<uint16_t> variables = topicHeaded(*help, "Umgebungsvariablen");
    ASSERT_TRUE(variables);
    EXPECT_TRUE(leadsTo(*help, 0, *variables));
    EXPECT_TRUE(leadsTo(*help, *withoutPrinter, *variables));
}

// What the Linux user needs to know, in the help and in the manual alike (CP437 text).
TEST(ZakHelpAndManual, TellTheLinuxSideOfPrintingAndTheShell) {
    struct Subject {
        const char* what;
        const char* text;
    };
    // Each text has to occur in the help and in the manual, compared without blanks and line
    // breaks: "| lp -d NAME" is looked for as "|lp-dNAME". The first member only says in a failure
    // message what is missing.
    const Subject subjects[] = {
        {"a PDF per job", "pdf:"},
        {"one PDF through escp2pdf", "|escp2pdf -o "},
        {"any CUPS printer", "| lp"},
        {"a chosen CUPS printer", "| lp -d NAME"},
        {"escp2pdf on its own", "escp2pdf -o etikett.pdf LPT1.PRN"},
        {"where a failure's reason is", "ZAK_DEBUG_LOG"},
        {"the preview's picture", "zak-layout-N.png"},
        {"stopping a job of several labels", "Esc oder Ctrl-C"},
        {"leaving the shell", "exit in kleinen Buchstaben"},
        {"leaving the shell", "Ctrl-D"},
        {"loading a file of another kind", "NOTIZ.TXT füllt die ersten Felder"_cp.data()},
    };
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    std::string helpText;
    for (size_t c = 0; c < help->contextCount(); ++c)
        if (help->hasTopic(static_cast<uint16_t>(c))) helpText += help->topic(static_cast<uint16_t>(c)).text() + "\n";
    const std::string manualText = asRead(fileText(ZAK_MANUAL_FILE));
    for (const Subject& s : subjects) {
        EXPECT_NE(asRead(helpText).find(asRead(s.text)), std::string::npos) << s.what << " in the help: " << s.text;
        EXPECT_NE(manualText.find(asRead(s.text)), std::string::npos) << s.what << " in the manual: " << s.text;
    }
    // The help must not tell the user to leave the shell with EXIT in capitals, since the table
    // above asks for small letters. This search is on the unsqueezed text, so blanks count.
    EXPECT_EQ(helpText.find("Mit dem Befehl EXIT"), std::string::npos);
}

}  // namespace
}  // namespace labelcore
