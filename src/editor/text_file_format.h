#pragma once
// The editor keeps DOS text (CP437, lines ended by CR LF). Linux text files are taken in
// losslessly: a file with LF line ends and no CR at all gets CR LF in the editor and LF back
// on disk; valid UTF-8 whose characters all have a CP437 letter is held as CP437 and written
// back as UTF-8. Anything else is kept byte for byte.
#include <string>
#include <string_view>

namespace editor {

struct TextFileFormat {
    bool unixLineEnds = false;
    bool utf8 = false;

    bool operator==(const TextFileFormat&) const = default;
};

struct DecodedText {
    std::string text;
    TextFileFormat format;
};

// Decides the file's format from its bytes and returns the editor's text.
DecodedText decodeTextFile(std::string_view fileBytes);

// The bytes for disk: decodeTextFile's inverse, so an unchanged text comes back byte-identical.
std::string encodeTextFile(std::string_view text, TextFileFormat format);

}  // namespace editor
