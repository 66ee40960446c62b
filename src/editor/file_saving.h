#pragma once
// Saving a text so that the file is never lost: the new text goes to a temporary file beside
// the target and is flushed to disk; only then does the previous version become the backup
// and the temporary file take the target's name in one rename. Whatever fails, the file
// keeps its old contents. Permission bits are kept and a symbolic link leads to the real file,
// which is replaced while the link stays.
#include <optional>
#include <string>
#include <string_view>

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

// fileName in any form the host accepts.
SaveOutcome saveTextFile(const std::string& fileName, std::string_view bytes, bool keepBackup);

}  // namespace editor
