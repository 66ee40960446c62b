#pragma once
// Saving a text through the host's durable writer (host/durable_file.h): whatever fails, the
// file keeps its old contents; the previous version becomes the .BAK; a symbolic link leads
// to the real file, which is replaced while the link stays.
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "host/durable_file.h"

namespace editor {

enum class SaveOutcome {
    saved,
    createError,  // no file can be made there (directory missing or read-only, a directory of that name ...)
    writeError,   // the text could not be written completely (disk full, I/O error)
};

// The backup's name: directory and name with the extension replaced by ".BAK"
// ("C:\CONFIG.SYS" -> "C:\CONFIG.BAK", "README" -> "README.BAK"). A file whose own extension
// is .BAK keeps no backup: nullopt.
std::optional<std::string> backupNameOf(const std::string& path);

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::saved;
    int error = 0;  // errno of the failed step

    bool operator==(SaveOutcome o) const { return outcome == o; }
};

// fileName in any form the host accepts.
SaveResult saveTextFile(const std::string& fileName, std::string_view bytes, bool keepBackup);
// The same for bytes in pieces, written one after another.
SaveResult saveTextFile(const std::string& fileName, host::BytePieces bytes, bool keepBackup);

}  // namespace editor
