#pragma once
// A text file as the file editor sees it: read, checked against the editor's limit and
// turned into DOS text; and written back in the format it came in.
#include <cstddef>
#include <string>
#include <string_view>

#include "editor/file_saving.h"
#include "editor/text_file_format.h"

namespace editor {

enum class TextLoad {
    loaded,
    newFile,    // no file of that name yet
    readError,  // exists but cannot be read, or is no regular file
    tooLarge,   // the text would not fit the editor's limit
};

struct LoadedText {
    TextLoad outcome = TextLoad::newFile;
    std::string text;
    TextFileFormat format;
};

// maxTextLength counts the editor's bytes, after line ends and letters were converted.
LoadedText loadText(const std::string& fileName, std::size_t maxTextLength);

SaveResult saveText(const std::string& fileName, std::string_view text, TextFileFormat format, bool keepBackup);

}  // namespace editor
