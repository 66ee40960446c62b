// Damaged help files: whatever is wrong, a context gives a topic, never a crash or a read
// past the bytes.
#include <gtest/gtest.h>

#include <functional>

#include "accessories/help_file.h"
#include "help_compiler/help_source.h"

namespace {

using accessories::HelpFile;

// Topic 1 at byte 12: one wrapped paragraph "Hallo Welt" (10 bytes) and one reference
// "Welt" to topic 2; topic 2 right after it; the index of 3 contexts at the end.
std::string goodFile() {
    // The braces leave only their text in the paragraph, so {Welt:2} adds the word itself plus a
    // reference to topic 2.
    return helpc::writeHelpFile(helpc::compileHelpSource(".topic 1\nHallo {Welt:2}\n.topic 2\nZwei\n").topics);
}

constexpr size_t topic1 = 12;
// paragraph count (2), kind (1), length (2), text (10), reference count (2), reference (5)
constexpr size_t topic1RefCount = topic1 + 2 + 1 + 2 + 10;
constexpr size_t topic2 = topic1RefCount + 2 + 5;

// put16 and put32 overwrite in place, low byte first, and never lengthen the string. The caller
// must see that all the bytes from "at" on exist, since operator[] does not check.
void put16(std::string& b, size_t at, uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}
void put32(std::string& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
// Bytes 8 to 11 hold the position of the index. There stands the context count, then 4 bytes for
// each context's topic position, so context 1 has its entry at index + 8.
uint32_t indexAt(const std::string& b) {
    uint32_t v = 0;
    // The cast to uint8_t keeps a byte of 0x80 or more from widening to a negative number and
    // spoiling the higher bytes.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[8 + static_cast<size_t>(i)]);
    return v;
}

TEST(HelpFileDamage, TheUndamagedFixtureReadsAsDescribed) {
    const HelpFile file(goodFile());
    ASSERT_EQ(file.contextCount(), 3u);
    EXPECT_EQ(file.topic(1).text(), "Hallo Welt");
    ASSERT_EQ(file.topic(1).crossRefs.size(), 1u);
    // Start in the text, length, target context: 6 + 4 = 10 ends exactly with "Hallo Welt".
    EXPECT_EQ(file.topic(1).crossRefs[0], (accessories::HelpCrossRef{6, 4, 2}));
    EXPECT_EQ(file.topic(2).text(), "Zwei");
}

// Each case spoils a fresh copy of the good file. Damage to the header, the stated length or the
// index count leaves no contexts at all; damage to topic 1 or its index entry costs only that
// topic.
TEST(HelpFileDamage, EveryDamageGivesTheNoHelpTopic) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        bool topic2Survives;  // damage confined to topic 1
    };
    // A reference holds its start in 2 bytes, its length in 1 and its target in 2. Start 8 with
    // length 4 therefore ends at 12, past the 10 bytes of text.
    const Case cases[] = {
        {"no signature", [](std::string& b) { b[0] = 'X'; }, false},
        {"empty file", [](std::string& b) { b.clear(); }, false},
        {"only the signature", [](std::string& b) { b.resize(4); }, false},
        {"truncated by one byte", [](std::string& b) { b.pop_back(); }, false},
        {"truncated inside topic 1", [](std::string& b) { b.resize(topic1 + 5); }, false},
        {"stated length beyond the file", [](std::string& b) { put32(b, 4, static_cast<uint32_t>(b.size() + 1)); },
         false},
        {"stated length inside the header", [](std::string& b) { put32(b, 4, 8); }, false},
        {"index beyond the file", [](std::string& b) { put32(b, 8, static_cast<uint32_t>(b.size())); }, false},
        {"index inside the header", [](std::string& b) { put32(b, 8, 4); }, false},
        {"index count beyond the file", [](std::string& b) { put32(b, indexAt(b), 0xFFFFFFFF); }, false},
        {"topic position beyond the file", [](std::string& b) { put32(b, indexAt(b) + 8, 0x7FFFFFFF); }, true},
        {"topic position inside the header", [](std::string& b) { put32(b, indexAt(b) + 8, 3); }, true},
        {"paragraph count too large", [](std::string& b) { put16(b, topic1, 0xFFFF); }, true},
        {"paragraph of an unknown kind", [](std::string& b) { b[topic1 + 2] = 7; }, true},
        {"paragraph longer than the file", [](std::string& b) { put16(b, topic1 + 3, 0xFFFF); }, true},
        {"reference count too large", [](std::string& b) { put16(b, topic1RefCount, 0xFFFF); }, true},
        {"reference past the topic text", [](std::string& b) { put16(b, topic1RefCount + 2, 8); }, true},
        {"reference of length 0", [](std::string& b) { b[topic1RefCount + 4] = 0; }, true},
    };
    for (const Case& c : cases) {
        std::string bytes = goodFile();
        c.damage(bytes);
        const HelpFile file(bytes);
        EXPECT_EQ(file.topic(1), accessories::noHelpTopic()) << c.what;
        // The source defines no topic 0, and 0xFFFF lies beyond the 3 contexts, so both give the
        // no-help topic even where topic 2 survives.
        EXPECT_EQ(file.topic(0), accessories::noHelpTopic()) << c.what;
        EXPECT_EQ(file.topic(0xFFFF), accessories::noHelpTopic()) << c.what;
        if (c.topic2Survives) {
            EXPECT_EQ(file.topic(2).text(), "Zwei") << c.what;
        } else {
            EXPECT_EQ(file.contextCount(), 0u) << c.what;
        }
    }
}

TEST(HelpFileDamage, BytesAfterTheStatedLengthAreIgnored) {
    // The length field still states the old size, so the 6 added bytes fall outside it. The
    // opposite, a file shorter than stated, is rejected above.
    const HelpFile file(goodFile() + "Anhang");
    EXPECT_EQ(file.topic(2).text(), "Zwei");
}

// open reports a missing file with a null pointer, whereas the constructor turns bad bytes into an
// object without contexts.
TEST(HelpFileDamage, AMissingFileCannotBeOpened) { EXPECT_EQ(HelpFile::open("/nonexistent/zak-7-0.hlp"), nullptr); }

TEST(HelpFileDamage, TheNoHelpTopicIsAnEmptyLineAndTheEnglishText) {
    const accessories::HelpTopic t = accessories::noHelpTopic();
    ASSERT_EQ(t.paragraphs.size(), 1u);
    EXPECT_FALSE(t.paragraphs[0].wrap);
    EXPECT_EQ(t.paragraphs[0].text, "\n No help available in this context.");
    EXPECT_TRUE(t.crossRefs.empty());
}

}  // namespace
