#pragma once
// The folders each folder may include from; a folder may always include itself.
// Dependencies point one way: programs, subsystems, ui/graphics/printer/records,
// terminal/host/kit, text.
#include <span>
#include <string_view>
#include <vector>

namespace layers {

struct FolderUses {
    std::string_view folder;
    std::vector<std::string_view> uses;
};

// The whole table; a folder that is not in it may include nothing and fails the check.
std::span<const FolderUses> layerTable();

// System headers for files, and the folders that alone may include them: every file goes
// through the platform layer.
std::span<const std::string_view> posixFileHeaders();
std::span<const std::string_view> posixFileFolders();

}  // namespace layers
