/*
 * Parses the bytes of a help file into topics. The constructor checks the header and reads the
 * index of topic positions once; a topic is decoded afresh from the kept bytes whenever it is
 * asked for. Numbers and texts are read through Cursor, which yields nothing past the end, so
 * truncated input ends in an empty index or the no-help topic instead of a read out of range.
 */
#include "accessories/help_file.h"

#include <optional>

#include "host/host_file.h"

namespace accessories {

namespace {

using namespace helpformat;

// Reads little-endian numbers and byte runs, refusing anything past the end.
class Cursor {
public:
    Cursor(std::string_view bytes, size_t at) : bytes_(bytes), at_(at) {}

    template <class T>
    std::optional<T> number() {
        if (!has(sizeof(T))) return std::nullopt;
        T value = 0;
        // Lowest byte first: 34 12 (hex) gives 0x1234. The cast to uint8_t keeps bytes from 0x80
        // up from spreading their sign into the higher bits.
        for (size_t i = 0; i < sizeof(T); ++i)
            value = static_cast<T>(value | static_cast<T>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i));
        at_ += sizeof(T);
        return value;
    }
    std::optional<std::string_view> run(size_t n) {
        if (!has(n)) return std::nullopt;
        std::string_view r = bytes_.substr(at_, n);
        at_ += n;
        return r;
    }
    size_t left() const { return at_ <= bytes_.size() ? bytes_.size() - at_ : 0; }

private:
    // Subtracting instead of adding n to at_ cannot wrap for a large n; the first test keeps the
    // subtraction from going below zero.
    bool has(size_t n) const { return at_ <= bytes_.size() && bytes_.size() - at_ >= n; }
    std::string_view bytes_;
    size_t at_;
};

// The index of a sound file; empty for anything else.
std::vector<uint32_t> readIndex(std::string_view bytes) {
    if (bytes.substr(0, signature.size()) != signature) return {};
    Cursor header(bytes, lengthOffset);
    const auto length = header.number<uint32_t>();
    const auto indexAt = header.number<uint32_t>();
    if (!length || !indexAt || *length > bytes.size() || *length < headerSize || *indexAt < headerSize) return {};
    const std::string_view file = bytes.substr(0, *length);
    Cursor index(file, *indexAt);
    const auto count = index.number<uint32_t>();
    // Dividing avoids the overflow that count times 4 could have. With 10 bytes left at most 2
    // entries pass, so each read below finds its number.
    if (!count || *count > index.left() / 4) return {};
    std::vector<uint32_t> positions;
    positions.reserve(*count);
    for (uint32_t i = 0; i < *count; ++i) positions.push_back(*index.number<uint32_t>());
    return positions;
}

}  // namespace

std::string HelpTopic::text() const {
    std::string all;
    for (const HelpParagraph& p : paragraphs) all += p.text;
    return all;
}

HelpTopic noHelpTopic() {
    HelpTopic t;
    t.paragraphs.push_back({false, std::string(noHelpText)});
    return t;
}

// index_ is built from bytes_, so bytes_ must stay declared first in the class.
HelpFile::HelpFile(std::string bytes) : bytes_(std::move(bytes)), index_(readIndex(bytes_)) {
    // Only the stated length counts from here on.
    if (!index_.empty()) {
        Cursor header(bytes_, lengthOffset);
        bytes_.resize(*header.number<uint32_t>());
    }
}

std::unique_ptr<HelpFile> HelpFile::open(const std::string& path) {
    std::optional<std::string> bytes = host::readHostFile(path, maxFileSize + 1);
    if (!bytes) return nullptr;
    // Too large to be ours: read as a file without topics.
    if (bytes->size() > maxFileSize) return std::make_unique<HelpFile>(std::string());
    return std::make_unique<HelpFile>(std::move(*bytes));
}

// A position of 0 in the index marks a context without a topic.
bool HelpFile::hasTopic(uint16_t context) const { return context < index_.size() && index_[context] != 0; }

HelpTopic HelpFile::topic(uint16_t context) const {
    HelpTopic t;
    if (!hasTopic(context) || !readTopic(index_[context], t)) return noHelpTopic();
    return t;
}

// Stops at the first missing or invalid field and may leave out half filled; topic then drops it.
bool HelpFile::readTopic(uint32_t position, HelpTopic& out) const {
    if (position < headerSize) return false;
    Cursor c(bytes_, position);
    const auto paragraphs = c.number<uint16_t>();
    if (!paragraphs) return false;
    size_t textLength = 0;
    for (uint16_t i = 0; i < *paragraphs; ++i) {
        const auto kind = c.number<uint8_t>();
        const auto length = c.number<uint16_t>();
        if (!kind || !length || (*kind != fixedParagraph && *kind != wrappedParagraph)) return false;
        const auto text = c.run(*length);
        textLength += *length;
        if (!text || textLength > maxTopicText) return false;
        out.paragraphs.push_back({*kind == wrappedParagraph, std::string(*text)});
    }
    const auto refs = c.number<uint16_t>();
    if (!refs) return false;
    for (uint16_t i = 0; i < *refs; ++i) {
        const auto at = c.number<uint16_t>();
        const auto length = c.number<uint8_t>();
        const auto target = c.number<uint16_t>();
        // References must be non-empty and end within the text: with 15 bytes, position 10 and
        // length 5 pass, length 6 does not.
        if (!at || !length || !target || *length == 0 || size_t{*at} + *length > textLength) return false;
        out.crossRefs.push_back({*at, *length, *target});
    }
    return true;
}

}  // namespace accessories
