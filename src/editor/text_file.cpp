#include "editor/text_file.h"

#include "editor/file_loading.h"
#include "editor/text_chars.h"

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
    if (decoded.text.size() > maxTextLength) return LoadedText{TextLoad::tooLarge, {}, {}};
    return LoadedText{TextLoad::loaded, std::move(decoded.text), decoded.format};
}

LoadedText loadLinuxText(const std::string& fileName, std::size_t maxBytes) {
    LoadResult file = readTextFile(fileName, maxBytes);
    LoadedText result;
    result.fileSize = file.size;
    switch (file.outcome) {
    case LoadOutcome::missing: result.convention = TextConvention::utf8; return result;
    case LoadOutcome::unreadable: result.outcome = TextLoad::readError; return result;
    case LoadOutcome::tooLarge: result.outcome = TextLoad::tooLarge; return result;
    case LoadOutcome::loaded: break;
    }
    result.outcome = TextLoad::loaded;
    if (isValidUtf8(file.bytes)) {
        result.convention = TextConvention::utf8;
        result.text = std::move(file.bytes);
        return result;
    }
    DecodedText decoded = decodeTextFile(file.bytes);
    if (decoded.text.size() > maxBytes) {
        result.outcome = TextLoad::tooLarge;
        return result;
    }
    result.text = std::move(decoded.text);
    result.format = decoded.format;
    return result;
}

SaveResult saveText(const std::string& fileName, std::string_view text, TextFileFormat format, bool keepBackup) {
    return saveTextFile(fileName, encodeTextFile(text, format), keepBackup);
}

}  // namespace editor
