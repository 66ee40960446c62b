#pragma once
// Reading a text file for the editor. Only a missing file is a new, empty text: a file that
// exists but cannot be read must never open empty, or the next save would overwrite it.
// Nothing but a regular file is read, so a FIFO or a device cannot block the program.
#include <cstddef>
#include <functional>
#include <string>

namespace editor {

enum class LoadOutcome {
    loaded,
    missing,     // nothing of that name: a new text
    unreadable,  // exists but is no regular file, may not be read, or reading failed
    tooLarge,    // more than the given number of bytes
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::missing;
    std::string bytes;
    unsigned long long size = 0;  // the file's size, also when it was too large
};

// fileName in any form the host accepts (drive form or host path).
LoadResult readTextFile(const std::string& fileName, std::size_t maxBytes);

// The same, read straight into the memory place(size) gives for the file's size (null: no
// room, the file counts as too large); bytes stays empty then. Should the file have grown
// meanwhile, it is read into bytes as above instead.
LoadResult readTextFileInto(const std::string& fileName, std::size_t maxBytes,
                            const std::function<char*(std::size_t)>& place);

}  // namespace editor
