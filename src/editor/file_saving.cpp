/*
 * Turns a file name into the host file behind it, has the durable writer replace that file, and
 * sorts the step at which the writer failed into a create error or a write error.
 */
#include "editor/file_saving.h"

#include "host/dos_path.h"
#include "host/durable_file.h"
#include "host/path_expansion.h"

namespace editor {

std::optional<std::string> backupNameOf(const std::string& path) {
    auto parts = host::splitPath(path);
    if (host::equalsIgnoreCase(parts.extension, ".BAK")) return std::nullopt;
    return parts.directory + parts.name + ".BAK";
}

SaveResult saveTextFile(const std::string& fileName, std::string_view bytes, bool keepBackup) {
    // Passes the text as a single piece that points at the parameter, which lives until the inner
    // call returns.
    return saveTextFile(fileName, host::BytePieces(&bytes, 1), keepBackup);
}

SaveResult saveTextFile(const std::string& fileName, host::BytePieces bytes, bool keepBackup) {
    auto named = host::hostPath(fileName, host::NameForm::host);
    if (!named) return {SaveOutcome::createError, ENOENT};
    // The backup sits beside the file the links lead to.
    const std::string target = host::followLinks(*named).value_or(*named);
    host::WriteOptions options;
    // Derived from the target, not from the name given: a link to data.txt yields data.BAK even if
    // the link itself is called notes.txt.
    if (keepBackup) options.backup = backupNameOf(target).value_or("");
    const host::WriteOutcome written = host::writePiecesDurably(target, bytes, options);
    switch (written.step) {
    case host::WriteStep::none: return {SaveOutcome::saved, 0};
    case host::WriteStep::inspecting:
    case host::WriteStep::creating: return {SaveOutcome::createError, written.error};
    default: return {SaveOutcome::writeError, written.error};
    }
}

}  // namespace editor
