#pragma once
// Checks the quoted `#include "folder/..."` lines of the sources against the layer table.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "layers/layer_table.h"

namespace layers {

struct Violation {
    std::string file;     // relative to the source root, e.g. "src/ui/view.cpp"
    int line = 0;         // 0 when the whole file is at fault
    std::string include;  // the included path as written
    std::string reason;
};

// The folder a source file belongs to: "ui" for "src/ui/view.cpp", "print/labels" for
// "src/print/labels/x.cpp", "apps/zak" for "apps/zak/main.cpp", "tools" for anything under
// tools/. A folder the table does not know is named as found, e.g. "print" or "apps/other".
std::string sourceFolder(std::string_view relativePath, std::span<const FolderUses> table);

// Every include of one file that leaves its folder for one the table does not allow.
std::vector<Violation> checkSource(std::string_view relativePath, std::string_view content,
                                   std::span<const FolderUses> table);

// The same for every C++ source and header under src/, apps/ and tools/ of root.
std::vector<Violation> checkTree(const std::filesystem::path& root, std::span<const FolderUses> table);

std::string describe(const Violation& v);

}  // namespace layers
