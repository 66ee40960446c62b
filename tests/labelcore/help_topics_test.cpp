// zak's own help file, as built: a topic for the desktop and for every drop-down title and
// item of the menu tree (the context is the declaration's serial number), and every cross
// reference leading to a topic that is there.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "accessories/help_file.h"
#include "labelcore/menu_tree.h"

namespace labelcore {
namespace {

std::unique_ptr<accessories::HelpFile> builtHelp() { return accessories::HelpFile::open(ZAK_HELP_FILE); }

TEST(ZakHelpFile, EveryMenuTitleAndItemHasATopic) {
    const auto help = builtHelp();
    ASSERT_NE(help, nullptr) << ZAK_HELP_FILE;
    EXPECT_TRUE(help->hasTopic(0)) << "the desktop";
    for (size_t i = 0; i < menuTree.size(); ++i) {
        const Declaration& d = menuTree[i];
        const auto serial = static_cast<uint16_t>(i + 1);
        const bool needsTopic = d.kind == DeclarationKind::submenu || d.kind == DeclarationKind::item;
        if (needsTopic) {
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

}  // namespace
}  // namespace labelcore
