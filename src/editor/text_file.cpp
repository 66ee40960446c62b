/*
 * Moves text between files and the editor, choosing on the way in between bytes kept as they are
 * and conversion to DOS text, and undoing that conversion on the way out. The format found while
 * loading has to be handed back when saving, since it alone decides whether line ends and letters
 * are converted again. Size limits apply to the editor's text, so converted text is measured again
 * after decoding.
 */
#include "editor/text_file.h"

#include <array>

#include "editor/file_loading.h"
#include "text/utf8.h"

namespace editor {

// A CP437 letter takes at most three bytes as UTF-8, so no larger file can fit.
constexpr std::size_t maxFileBytesPerTextByte = 3;

LoadedText loadText(const std::string& fileName, std::size_t maxTextLength) {
    LoadResult file = readTextFile(fileName, maxTextLength * maxFileBytesPerTextByte);
    switch (file.outcome) {
    case LoadOutcome::missing: return LoadedText{TextLoad::newFile, {}, {}};
    case LoadOutcome::unreadable: return LoadedText{TextLoad::readError, {}, {}};
    case LoadOutcome::tooLarge: return LoadedText{TextLoad::tooLarge, {}, {}};
    case LoadOutcome::loaded: break;
    }
    DecodedText decoded = decodeTextFile(file.bytes);
    // The first limit was only a coarse one on the raw bytes: with a maximum of 100, a file of 300
    // bytes is read, and passes here only if its letters shrink enough. Line ends work the other
    // way, as each converted LF adds a CR.
    if (decoded.text.size() > maxTextLength) return LoadedText{TextLoad::tooLarge, {}, {}};
    return LoadedText{TextLoad::loaded, std::move(decoded.text), decoded.format};
}

LoadedText loadLinuxText(const std::string& fileName, std::size_t maxBytes,
                         const std::function<char*(std::size_t)>& place) {
    char* placedAt = nullptr;
    // The lambda notes the address as well as returning it, because the result alone does not tell
    // where the bytes went.
    LoadResult file = readTextFileInto(fileName, maxBytes, [&](std::size_t size) { return placedAt = place(size); });
    LoadedText result;
    result.fileSize = file.size;
    switch (file.outcome) {
    case LoadOutcome::missing: result.convention = TextConvention::utf8; return result;
    case LoadOutcome::unreadable: result.outcome = TextLoad::readError; return result;
    case LoadOutcome::tooLarge: result.outcome = TextLoad::tooLarge; return result;
    case LoadOutcome::loaded: break;
    }
    result.outcome = TextLoad::loaded;
    // Bytes in file.bytes mean that the reader used its own string, even if place was asked.
    const bool inPlace = file.bytes.empty() && placedAt;
    const std::string_view bytes = inPlace ? std::string_view(placedAt, file.size) : std::string_view(file.bytes);
    if (utf8::isValid(bytes)) {
        result.convention = TextConvention::utf8;
        result.placed = inPlace;
        if (!inPlace) result.text = std::move(file.bytes);
        return result;
    }
    // Converted text goes to result.text and placed stays false, so the placed memory then holds
    // only the raw file, not the text to edit.
    DecodedText decoded = decodeTextFile(bytes);
    if (decoded.text.size() > maxBytes) {
        result.outcome = TextLoad::tooLarge;
        return result;
    }
    result.text = std::move(decoded.text);
    result.format = decoded.format;
    return result;
}

SaveResult saveText(const std::string& fileName, const TextSpans& text, TextFileFormat format, bool keepBackup) {
    const std::array<std::string_view, 2> sides{
        std::string_view(reinterpret_cast<const char*>(text.before), text.beforeLength),
        std::string_view(reinterpret_cast<const char*>(text.after), text.afterLength)};
    // a text kept as the file's bytes goes out as it is, without a copy
    if (format == TextFileFormat{}) return saveTextFile(fileName, host::BytePieces(sides), keepBackup);
    // Encoding looks one byte ahead for CR LF, and the gap may split such a pair; the sides are
    // joined so that the CR is still recognised.
    std::string joined;
    joined.reserve(sides[0].size() + sides[1].size());
    joined.append(sides[0]).append(sides[1]);
    return saveTextFile(fileName, encodeTextFile(joined, format), keepBackup);
}

SaveResult saveText(const std::string& fileName, std::string_view text, TextFileFormat format, bool keepBackup) {
    // A plain string is passed as a text whose gap lies at its end: all bytes before it, none
    // after.
    return saveText(fileName, TextSpans{reinterpret_cast<const uint8_t*>(text.data()), text.size(), nullptr, 0}, format,
                    keepBackup);
}

}  // namespace editor
