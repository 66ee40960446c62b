// The help source compiled, written and read back; mistakes in the source are refused with
// their line.
#include <gtest/gtest.h>

#include "accessories/help_file.h"
#include "help_compiler/help_source.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

using accessories::HelpCrossRef;
using accessories::HelpFile;
using accessories::HelpParagraph;
using accessories::HelpTopic;

// Indented lines are fixed text and keep their line breaks, while lines at the margin flow into
// one paragraph. Doubled braces stand for a single one. A reference names its target by name or by
// number, and contexts 1 to 6 are left out on purpose to make a gap.
constexpr const char* smallSource = "; a comment line\n"
                                    ".topic 0 start\n"
                                    " Übersicht\n"
                                    "\n"
                                    "Das ist der {Anfang:ende} und\n"
                                    "geht weiter zu {Nummer 7:7}.\n"
                                    "\n"
                                    "   fest  eins\n"
                                    "   fest  {{zwei}}\n"
                                    "\n"
                                    "\n"
                                    ".topic 7 ende\n"
                                    "Zurück zum {Start:start}.\n";

TEST(HelpCompiler, SmallSourceRoundTripsThroughTheFile) {
    const helpc::CompiledHelp help = helpc::compileHelpSource(smallSource);
    ASSERT_TRUE(help.errors.empty()) << help.errors.front().line << ": " << help.errors.front().message;
    ASSERT_EQ(help.topics.size(), 2u);

    const std::string wrapped = "Das ist der Anfang und geht weiter zu Nummer 7.";
    // The flag is true for flowing text and false for fixed text. The two empty lines before
    // ".topic 7" end topic 0 without adding a paragraph.
    HelpTopic expected0;
    expected0.paragraphs = {{false, " Übersicht"_cp.data()},
                            {false, ""},
                            {true, wrapped},
                            {false, ""},
                            {false, "   fest  eins\n   fest  {zwei}"}};
    const uint16_t base = 10 + 0;  // " Übersicht" is 10 bytes in CP437, the empty line none
    // Each entry is offset, length and target context. "Das ist der " is 12 bytes long, and
    // "Nummer 7" begins at byte 38 of the joined paragraph; nothing is counted between paragraphs.
    expected0.crossRefs = {{static_cast<uint16_t>(base + 12), 6, 7}, {static_cast<uint16_t>(base + 38), 8, 7}};
    HelpTopic expected7;
    expected7.paragraphs = {{true, "Zurück zum Start."_cp.data()}};
    // Offsets count CP437 bytes: "Zurück zum " is 11 there but would be 12 in UTF-8. The name
    // "start" has become context 0.
    expected7.crossRefs = {{11, 5, 0}};

    const HelpFile file(helpc::writeHelpFile(help.topics));
    // One more than the highest context, 7, although only two topics exist.
    EXPECT_EQ(file.contextCount(), 8u);
    EXPECT_EQ(file.topic(0), expected0);
    EXPECT_EQ(file.topic(7), expected7);
    EXPECT_EQ(file.topic(0).text().substr(base + 12, 6), "Anfang");
    for (uint16_t missing : {1, 6, 8, 500}) EXPECT_EQ(file.topic(missing), accessories::noHelpTopic()) << missing;
    EXPECT_FALSE(file.hasTopic(3));
    EXPECT_TRUE(file.hasTopic(7));
}

TEST(HelpCompiler, WrittenFileStartsWithSignatureLengthAndIndexPosition) {
    const std::string bytes = helpc::writeHelpFile(helpc::compileHelpSource(smallSource).topics);
    // Stops here if the header is short, because u32(8) reads up to byte 11.
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(bytes.substr(0, 4), "FBHF");
    // The lowest byte comes first, so the loop starts at the highest: 0C 00 00 00 gives 12. The
    // cast to uint8_t keeps a byte from 0x80 up from being widened as a negative number.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
        return v;
    };
    EXPECT_EQ(u32(4), bytes.size());
    // The index holds the number of contexts, then one 32-bit position for each. Position 0 can
    // mean "no topic" because the header stands there.
    const uint32_t index = u32(8);
    EXPECT_EQ(u32(index), 8u) << "contexts 0 ... 7";
    EXPECT_EQ(u32(index + 4), 12u) << "topic 0 right after the header";
    EXPECT_EQ(u32(index + 8), 0u) << "context 1 has no topic";
    // 4 bytes for the count and 8 * 4 for the positions: the index is 36 bytes long and ends the
    // file.
    EXPECT_EQ(index + 4 + 8 * 4, bytes.size());
}

TEST(HelpCompiler, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* source;
        int line;
        const char* what;
    };
    // For a doubled context or name the line is that of the second topic; for a bad reference it
    // is the line the reference stands on, not that of its topic. 70000 is past 65535, the largest
    // 16-bit context.
    const Case cases[] = {
        {".topic 1 a\nSiehe {dort:b}.\n", 2, "reference to a name no topic has"},
        {".topic 1 a\nSiehe {dort:5}.\n", 2, "reference to a number no topic has"},
        {".topic 1 a\n.topic 1 b\n", 2, "the same context twice"},
        {".topic 1 a\n.topic 2 a\n", 2, "the same name twice"},
        {".topic x\n", 1, "no number"},
        {".topic 70000\n", 1, "a number beyond 16 bits"},
        {"Text\n.topic 1\n", 1, "text before the first topic"},
        {".topic 1\nEin €-Zeichen\n", 2, "a character CP437 does not have"},
        {".topic 1\nEin {offener Verweis\n", 2, "a reference without its end"},
        {".topic 1\nEin } allein\n", 2, "a closing brace alone"},
        {".topic 1 a\nLeer {:a}\n", 2, "a reference showing nothing"},
    };
    for (const Case& c : cases) {
        const helpc::CompiledHelp help = helpc::compileHelpSource(c.source);
        // Must stop the test, since front() of an empty list is undefined. Only the first error's
        // line is compared, not its wording.
        ASSERT_FALSE(help.errors.empty()) << c.what;
        EXPECT_EQ(help.errors.front().line, c.line) << c.what;
    }
}

TEST(HelpCompiler, WindowsLineEndsAndTrailingEmptyLinesChangeNothing) {
    const auto unix = helpc::compileHelpSource(".topic 3\nEins\nzwei\n\n fest\n");
    const auto dos = helpc::compileHelpSource(".topic 3\r\nEins\r\nzwei\r\n\r\n fest\r\n\r\n\r\n");
    ASSERT_TRUE(unix.errors.empty());
    ASSERT_TRUE(dos.errors.empty());
    EXPECT_EQ(unix.topics.front().topic, dos.topics.front().topic);
    // The joined "Eins zwei", the empty line and the fixed " fest"; the two empty lines at the end
    // add none.
    EXPECT_EQ(dos.topics.front().topic.paragraphs.size(), 3u);
}

}  // namespace
