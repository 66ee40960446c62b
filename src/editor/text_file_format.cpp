#include "editor/text_file_format.h"

#include <optional>

#include "text/cp437.h"

namespace editor {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

unsigned char byteAt(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// One multi-byte UTF-8 character at i: its code point and length. Overlong forms, surrogates
// and code points past U+10FFFF are no UTF-8.
struct Utf8Char {
    char32_t codePoint;
    std::size_t length;
};

std::optional<Utf8Char> multiByteCharAt(std::string_view s, std::size_t i) {
    const unsigned char lead = byteAt(s, i);
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || i + length > s.size()) return std::nullopt;
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byteAt(s, i + k);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return Utf8Char{cp, length};
}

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
        auto ch = multiByteCharAt(bytes, i);
        if (!ch) return std::nullopt;
        auto letter = cp437LetterOf(ch->codePoint);
        if (!letter) return std::nullopt;
        out.push_back(*letter);
        sawMultiByte = true;
        i += ch->length;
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
