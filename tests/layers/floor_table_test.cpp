/*
 * Tests the floors on small hand-made tables first, then on the real layer table against the
 * README. The first tests pin down the numbering, the folders left out and the exact Markdown,
 * which the README test relies on when it compares the two texts character by character.
 */
#include "layers/floor_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace layers {
namespace {

using Floors = std::vector<std::vector<std::string_view>>;

// "top" is listed before "high" but uses it, so the result must not depend on the table's order:
// low is 1, high 2, top 3.
TEST(FloorTable, AFolderStandsOneFloorAboveTheHighestItUses) {
    const std::vector<FolderUses> table{
        {"ground", {}},
        {"other ground", {}},
        {"low", {"ground"}},
        {"top", {"ground", "high", "low"}},
        {"high", {"low", "other ground"}},
    };
    EXPECT_EQ(floorsOf(table), (Floors{{"ground", "other ground"}, {"low"}, {"high"}, {"top"}}));
}

// "c" loses its floor although "ground" has one, because a single unknown use is enough.
TEST(FloorTable, FoldersInACircleOrUsingAnUnknownOneHaveNoFloor) {
    const std::vector<FolderUses> table{
        {"ground", {}}, {"a", {"b"}}, {"b", {"a"}}, {"c", {"ground", "missing"}}, {"d", {"ground"}},
    };
    EXPECT_EQ(floorsOf(table), (Floors{{"ground"}, {"d"}}));
}

TEST(FloorTable, TheMarkdownTableListsTheTopFloorFirst) {
    EXPECT_EQ(floorTableMarkdown(Floors{{"text", "sheets"}, {"host"}}), "| floor | folders |\n"
                                                                        "| --- | --- |\n"
                                                                        "| 1 | `host` |\n"
                                                                        "| 0 | `text`, `sheets` |\n");
}

// The header in mid-sentence must be passed over, and the blank line must keep the second table
// out.
TEST(FloorTable, TheTableIsFoundWholeAtTheStartOfALine) {
    const std::string text = "A line that mentions | floor | on the way.\n"
                             "\n"
                             "| floor | folders |\n"
                             "| --- | --- |\n"
                             "| 0 | `text` |\n"
                             "\n"
                             "| other | table |\n";
    EXPECT_EQ(markdownTableAt(text, "| floor |"), "| floor | folders |\n| --- | --- |\n| 0 | `text` |\n");
    EXPECT_EQ(markdownTableAt("no table\n", "| floor |"), "");
}

TEST(FloorTable, TheReadmeShowsTheFloorsOfTheLayerTable) {
    std::ifstream in(std::string(SOURCE_ROOT) + "/README.md");
    ASSERT_TRUE(in) << "README.md";
    std::stringstream readme;
    readme << in.rdbuf();
    const Floors floors = floorsOf(layerTable());
    size_t placed = 0;
    for (const auto& floor : floors) placed += floor.size();
    // Folders without a floor are silently left out of the result, so only this count reveals a
    // circle or an unknown use in the real table.
    EXPECT_EQ(placed, layerTable().size()) << "every folder of the table has a floor";
    EXPECT_EQ(markdownTableAt(readme.str(), "| floor |"), floorTableMarkdown(floors))
        << "the README's table of floors, as it should read:\n"
        << floorTableMarkdown(floors);
}

}  // namespace
}  // namespace layers
