/*
 * Reads the link graph line by line, finds the row for the name before the colon and tests each
 * name after it against that row's list. Names must match exactly, without the longest-folder
 * search that paths need.
 */
#include "layers/link_check.h"

#include <algorithm>
#include <sstream>

namespace layers {
namespace {

const FolderUses* entryNamed(std::string_view folder, std::span<const FolderUses> table) {
    for (const FolderUses& entry : table)
        if (entry.folder == folder) return &entry;
    return nullptr;
}

}  // namespace

std::vector<std::string> checkLinks(std::string_view graph, std::span<const FolderUses> table) {
    std::vector<std::string> found;
    std::istringstream lines{std::string(graph)};
    std::string line;
    while (std::getline(lines, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string folder = line.substr(0, colon);
        const FolderUses* own = entryNamed(folder, table);
        if (!own) {
            found.push_back("\"" + folder + "\" is not in the layer table");
            // An unknown folder gives one message; its links are not looked at.
            continue;
        }
        std::istringstream deps(line.substr(colon + 1));
        std::string dep;
        while (deps >> dep) {
            if (dep == folder) continue;
            // A linked name missing from the table is in no list, so it is reported here too.
            if (std::find(own->uses.begin(), own->uses.end(), dep) != own->uses.end()) continue;
            found.push_back("\"" + folder + "\" links \"" + dep + "\", which it may not use");
        }
    }
    return found;
}

}  // namespace layers
