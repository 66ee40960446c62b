#include "editor/text_file_format.h"

#include <optional>

#include "text/cp437.h"
#include "text/utf8.h"

namespace editor {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

unsigned char byteAt(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// The CP437 byte that writes back as exactly this character. Only bytes from 0x80 up
// qualify: below that a byte is its ASCII self on disk, so a glyph such as U+263A (0x01)
// would not come back.
std::optional<char> cp437LetterOf(char32_t cp) {
    int byte = cp437::fromUnicode(cp);
    if (byte < 0x80 || cp437::toUnicode(static_cast<unsigned char>(byte)) != cp) return std::nullopt;
    return static_cast<char>(byte);
}

// The CP437 text of a file that qualifies as UTF-8, or nullopt.
std::optional<std::string> utf8AsCp437(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    bool sawMultiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        if (byteAt(bytes, i) < 0x80) {
            out.push_back(bytes[i++]);
            continue;
        }
        const utf8::Decoded ch = utf8::decode(bytes, i);
        if (!ch.valid) return std::nullopt;
        auto letter = cp437LetterOf(ch.ch);
        if (!letter) return std::nullopt;
        out.push_back(*letter);
        sawMultiByte = true;
        i += static_cast<std::size_t>(ch.length);
    }
    if (!sawMultiByte) return std::nullopt;
    return out;
}

}  // namespace

DecodedText decodeTextFile(std::string_view fileBytes) {
    DecodedText result;
    result.format.unixLineEnds =
        fileBytes.find(CR) == std::string_view::npos && fileBytes.find(LF) != std::string_view::npos;

    std::string letters;
    if (auto converted = utf8AsCp437(fileBytes)) {
        result.format.utf8 = true;
        letters = std::move(*converted);
    } else {
        letters.assign(fileBytes);
    }

    if (!result.format.unixLineEnds) {
        result.text = std::move(letters);
        return result;
    }
    result.text.reserve(letters.size() + letters.size() / 16);
    for (char c : letters) {
        if (c == LF) result.text.push_back(CR);
        result.text.push_back(c);
    }
    return result;
}

std::string encodeTextFile(std::string_view text, TextFileFormat format) {
    std::string out;
    out.reserve(text.size() + (format.utf8 ? text.size() / 4 : 0));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = byteAt(text, i);
        // Only the CR of a CR LF pair goes; a lone CR stays a CR.
        if (format.unixLineEnds && c == CR && i + 1 < text.size() && text[i + 1] == LF) continue;
        if (format.utf8 && c >= 0x80)
            out += cp437::glyphUtf8(c);
        else
            out.push_back(static_cast<char>(c));
    }
    return out;
}

}  // namespace editor
