#pragma once
// Whole-file operations on names in any accepted form (see path_expansion.h). Contents are
// bytes as they are on disk: CP437 text stays CP437. Every operation reports failure by its
// result and never throws.
#include <optional>
#include <string>

namespace host {

// A plain file (not a directory) of that name exists.
bool fileExists(const std::string& name);
bool isDirectory(const std::string& name);
// The file exists and we may both read and write it.
bool canOpenReadWrite(const std::string& name);

// Creates an empty file, emptying an existing one.
bool createFile(const std::string& name);
bool deleteFile(const std::string& name);
// Fails when the new name already exists, as on DOS, rather than replacing that file.
bool renameFile(const std::string& from, const std::string& to);

std::optional<std::string> readFile(const std::string& name);
// Creates or empties the file and writes all bytes; false when any of it could not be written.
bool writeFile(const std::string& name, const std::string& bytes);

}  // namespace host
