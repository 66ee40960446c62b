#pragma once
// A text file as the file editor sees it: read, checked against the editor's limit and
// turned into DOS text; and written back in the format it came in.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "editor/editor_text.h"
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
    TextConvention convention = TextConvention::dos;
    unsigned long long fileSize = 0;  // also of a file too large
    bool placed = false;              // the text is where `place` said, not in text
};

// maxTextLength counts the editor's bytes, after line ends and letters were converted.
LoadedText loadText(const std::string& fileName, std::size_t maxTextLength);

// A Linux file for one of mur's windows: valid UTF-8 (pure ASCII included) is UTF-8 text of
// the file's bytes unchanged; anything else DOS text as above; a new file UTF-8 text.
// Read straight into the memory place(size) gives for the file's size; null: no room.
LoadedText loadLinuxText(const std::string& fileName, std::size_t maxBytes,
                         const std::function<char*(std::size_t)>& place);

// The text as the two sides of its gap; kept as the file's bytes, they are written from
// where they lie.
SaveResult saveText(const std::string& fileName, const TextSpans& text, TextFileFormat format, bool keepBackup);
SaveResult saveText(const std::string& fileName, std::string_view text, TextFileFormat format, bool keepBackup);

}  // namespace editor
