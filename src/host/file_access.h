#pragma once
// Whole-file operations on names in any accepted form (see path_expansion.h). Contents are
// bytes as they are on disk: CP437 text stays CP437. Every operation reports failure by its
// result, with the reason, and never throws.
#include <optional>
#include <string>

#include "host/name_encoding.h"
#include "host/result.h"

namespace host {

// A plain file (not a directory) of that name exists.
bool fileExists(const std::string& name, NameForm form = NameForm::cp437);
bool isDirectory(const std::string& name, NameForm form = NameForm::cp437);

std::optional<std::string> readFile(const std::string& name);
// Why the file at hostPath cannot be read: the errno of opening it, EISDIR for a directory,
// EINVAL for something that is no plain file; 0 when it can be read.
int whyUnreadable(const std::string& hostPath);
// Replaces the file (or makes it) with all bytes, through the durable writer.
Result writeFile(const std::string& name, const std::string& bytes);

}  // namespace host
