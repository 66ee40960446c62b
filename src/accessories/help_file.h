#pragma once
// zak's help file: topics by context number, read from the bytes of the file
// (docs/help-file-format.md). Whatever the bytes, a context gives a topic to show.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace accessories {

namespace helpformat {
inline constexpr std::string_view signature = "FBHF";
inline constexpr uint32_t lengthOffset = 4;
inline constexpr uint32_t indexPositionOffset = 8;
inline constexpr uint32_t headerSize = 12;
inline constexpr uint8_t fixedParagraph = 0;
inline constexpr uint8_t wrappedParagraph = 1;
inline constexpr size_t maxTopicText = 0xFFFF;
inline constexpr size_t maxCrossRefLength = 0xFF;
inline constexpr size_t maxFileSize = 16u << 20;
}  // namespace helpformat

struct HelpParagraph {
    bool wrap = false;  // word-wrapped to the viewer; else lines split at LF
    std::string text;
    bool operator==(const HelpParagraph&) const = default;
};

struct HelpCrossRef {
    uint16_t position = 0;  // first byte in the topic text
    uint8_t length = 0;
    uint16_t target = 0;  // context number
    bool operator==(const HelpCrossRef&) const = default;
};

struct HelpTopic {
    std::vector<HelpParagraph> paragraphs;
    std::vector<HelpCrossRef> crossRefs;

    // The paragraphs' texts one after another: what cross-reference positions count in.
    std::string text() const;
    bool operator==(const HelpTopic&) const = default;
};

inline constexpr std::string_view noHelpText = "\n No help available in this context.";
HelpTopic noHelpTopic();

class HelpFile {
public:
    explicit HelpFile(std::string bytes);

    // nullptr when the file cannot be opened or read.
    static std::unique_ptr<HelpFile> open(const std::string& path);

    // Entries in the index; 0 for a file without the signature or a damaged index.
    size_t contextCount() const { return index_.size(); }
    bool hasTopic(uint16_t context) const;
    // The topic of a context, or the no-help topic when there is none or it is damaged.
    HelpTopic topic(uint16_t context) const;

private:
    bool readTopic(uint32_t position, HelpTopic& out) const;

    std::string bytes_;
    std::vector<uint32_t> index_;
};

}  // namespace accessories
