#pragma once
// Checks the link graph of the project's own libraries and programs against the layer table,
// so that a library never links one above it even where no include says so.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "layers/layer_table.h"

namespace layers {

// graph: one line per target, "folder: used-folder used-folder ...", as the build writes it.
// Gives one description per link the table does not allow, and per folder it does not know.
std::vector<std::string> checkLinks(std::string_view graph, std::span<const FolderUses> table);

}  // namespace layers
