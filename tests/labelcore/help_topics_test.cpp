// zak's own help file, as built: a topic for the desktop and for every drop-down title and
// item of the menu tree (the context is the declaration's serial number), and every cross
// reference leading to a topic that is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "accessories/help_file.h"
#include "labelcore/menu_tree.h"
#include "shell/help_window.h"

namespace labelcore {
namespace {

std::unique_ptr<accessories::HelpFile> builtHelp() { return accessories::HelpFile::open(ZAK_HELP_FILE); }

// A menu text as it reads: no hot-key marks, and blanks do not count (the menu pads its
// texts into columns, a heading or a manual line need not).
std::string asRead(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '~' && c != ' ' && c != '\r' && c != '\n' && c != '\f') out += c;
    return out;
}

bool titleOrItem(const Declaration& d) { return d.kind == DeclarationKind::submenu || d.kind == DeclarationKind::item; }

TEST(ZakHelpFile, EveryMenuTitleAndItemHasATopic) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr) << ZAK_HELP_FILE;
    EXPECT_TRUE(help->hasTopic(0)) << "the desktop";
    for (size_t i = 0; i < menuTree.size(); ++i) {
        const Declaration& d = menuTree[i];
        const auto serial = static_cast<uint16_t>(i + 1);
        if (titleOrItem(d)) {
            EXPECT_TRUE(help->hasTopic(serial)) << serial << " " << d.text;
        }
    }
}

TEST(ZakHelpFile, EveryCrossReferenceLeadsToATopic) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    for (size_t c = 0; c < help->contextCount(); ++c) {
        const auto context = static_cast<uint16_t>(c);
        if (!help->hasTopic(context)) continue;
        for (const accessories::HelpCrossRef& r : help->topic(context).crossRefs)
            EXPECT_TRUE(help->hasTopic(r.target)) << "topic " << c << " leads to " << r.target;
    }
}

TEST(ZakHelpFile, TheDesktopTopicLeadsToEveryMenu) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    std::set<uint16_t> targets;
    for (const accessories::HelpCrossRef& r : help->topic(0).crossRefs) targets.insert(r.target);
    for (size_t i = 0; i < menuTree.size(); ++i) {
        if (menuTree[i].kind == DeclarationKind::submenu) {
            EXPECT_TRUE(targets.count(static_cast<uint16_t>(i + 1))) << menuTree[i].text;
        }
    }
}

TEST(ZakHelpFile, EachTopicIsHeadedByItsMenuTextAndKey) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    for (size_t i = 0; i < menuTree.size(); ++i) {
        const Declaration& d = menuTree[i];
        if (!titleOrItem(d)) continue;
        const accessories::HelpTopic topic = help->topic(static_cast<uint16_t>(i + 1));
        ASSERT_FALSE(topic.paragraphs.empty()) << d.text;
        const std::string& first = topic.paragraphs[0].text;
        const std::string heading = first.substr(0, first.find('\n'));
        EXPECT_FALSE(topic.paragraphs[0].wrap) << heading;
        EXPECT_NE(asRead(heading).find(asRead(d.text)), std::string::npos) << heading << " for " << d.text;
        if (!d.keyText.empty()) {
            EXPECT_NE(heading.find("(" + std::string(d.keyText) + ")"), std::string::npos) << heading;
        }
    }
}

// The window has no horizontal bar: a fixed line wider than its viewer would be cut.
TEST(ZakHelpFile, EveryFixedLineFitsTheHelpWindow) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr);
    constexpr size_t viewerWidth = shell::HelpWindow::windowWidth - 4;
    for (size_t c = 0; c < help->contextCount(); ++c) {
        const auto context = static_cast<uint16_t>(c);
        if (!help->hasTopic(context)) continue;
        for (const accessories::HelpParagraph& p : help->topic(context).paragraphs) {
            if (p.wrap) continue;
            size_t from = 0;
            while (from <= p.text.size()) {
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
    std::ifstream in(ZAK_MANUAL_FILE, std::ios::binary);
    ASSERT_TRUE(in) << ZAK_MANUAL_FILE;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string manual = asRead(bytes);
    for (const Declaration& d : menuTree) {
        if (!titleOrItem(d)) continue;
        std::string named = asRead(d.text);
        if (!d.keyText.empty()) named += "(" + asRead(d.keyText) + ")";
        EXPECT_NE(manual.find(named), std::string::npos) << named;
    }
}

}  // namespace
}  // namespace labelcore
