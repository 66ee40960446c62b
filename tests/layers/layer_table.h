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

// Headers of a folder another may use that one folder may still not include: the print
// layouts write to the print job they are given and never reach the printer port.
struct HeaderBan {
    std::string_view folder;
    std::string_view header;
    std::string_view why;
};
std::span<const HeaderBan> headerBans();

}  // namespace layers
