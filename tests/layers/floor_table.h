#pragma once
// The floors of the layer table: a folder that uses nothing is on the ground floor (0), any
// other one floor above the highest folder it uses. The README's table of floors is this one.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "layers/layer_table.h"

namespace layers {

// The folders of each floor, ground floor first, each floor's in the table's order. A
// folder in a circle, or using one the table lacks, has no floor: it is left out, and the
// include test names it.
std::vector<std::vector<std::string_view>> floorsOf(std::span<const FolderUses> table);

// The Markdown table, top floor first: "| floor | folders |", its rule, then one row per
// floor with its folders in backticks.
std::string floorTableMarkdown(const std::vector<std::vector<std::string_view>>& floors);

// The table in a Markdown text: the lines from the one that starts "| floor |" to the last
// line of the table; empty when there is none.
std::string markdownTableAt(std::string_view text, std::string_view header);

}  // namespace layers
