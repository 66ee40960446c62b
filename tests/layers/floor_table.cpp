/*
 * Works out a floor number for each folder by walking its uses depth first, renders the floors as
 * Markdown, and cuts such a table out of a longer text so the two can be compared. One map, made
 * afresh for each floorsOf call, carries finished floors from folder to folder. The result holds
 * views, so the characters behind the table's names must outlive it.
 */
#include "layers/floor_table.h"

#include <algorithm>
#include <map>
#include <optional>

namespace layers {
namespace {

// floor -1 while a folder is being measured: met again, it is in a circle.
using Floors = std::map<std::string_view, int>;

// With uses on floors 0, 2 and 1 the answer is 3; with no uses it stays 0.
std::optional<int> floorOf(std::string_view folder, std::span<const FolderUses> table, Floors& known) {
    if (auto it = known.find(folder); it != known.end()) {
        if (it->second < 0) return std::nullopt;
        return it->second;
    }
    const auto entry =
        std::find_if(table.begin(), table.end(), [&](const FolderUses& f) { return f.folder == folder; });
    if (entry == table.end()) return std::nullopt;
    // Set before the recursion, or a circle would never end. The mark stays after a failure, so
    // asking again fails at once.
    known[folder] = -1;
    int floor = 0;
    for (std::string_view used : entry->uses) {
        const std::optional<int> below = floorOf(used, table, known);
        if (!below) return std::nullopt;
        floor = std::max(floor, *below + 1);
    }
    known[folder] = floor;
    return floor;
}

}  // namespace

std::vector<std::vector<std::string_view>> floorsOf(std::span<const FolderUses> table) {
    Floors known;
    std::vector<std::vector<std::string_view>> floors;
    for (const FolderUses& f : table) {
        const std::optional<int> floor = floorOf(f.folder, table, known);
        if (!floor) continue;
        // Floor 3 may turn up before floor 2, which then stays empty until its folder is reached.
        if (floors.size() <= static_cast<size_t>(*floor)) floors.resize(static_cast<size_t>(*floor) + 1);
        floors[static_cast<size_t>(*floor)].push_back(f.folder);
    }
    return floors;
}

std::string floorTableMarkdown(const std::vector<std::vector<std::string_view>>& floors) {
    std::string out = "| floor | folders |\n| --- | --- |\n";
    for (size_t floor = floors.size(); floor-- > 0;) {
        out += "| " + std::to_string(floor) + " |";
        std::string_view separator = " ";
        for (std::string_view folder : floors[floor]) {
            out += std::string(separator) + "`" + std::string(folder) + "`";
            separator = ", ";
        }
        out += " |\n";
    }
    return out;
}

std::string markdownTableAt(std::string_view text, std::string_view header) {
    size_t start = text.find(header);
    while (start != std::string_view::npos && start != 0 && text[start - 1] != '\n')
        start = text.find(header, start + 1);
    if (start == std::string_view::npos) return {};
    std::string out;
    size_t at = start;
    while (at < text.size() && text[at] == '|') {
        const size_t end = text.find('\n', at);
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        out += std::string(text.substr(at, next - at));
        // Rows from floorTableMarkdown end in a newline, so a last line cut off by the end of the
        // text needs one to compare equal.
        if (end == std::string_view::npos) out += '\n';
        at = next;
    }
    return out;
}

}  // namespace layers
