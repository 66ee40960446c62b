/*
 * Checks the conversion between the bytes of a file and the text in the editor, without touching a
 * disk. decodeTextFile returns the text together with a format, and encodeTextFile needs both to
 * give the bytes back. The shared fileCases drive decoding and the round trip; edited texts have a
 * table of their own.
 */
#include "editor/text_file_format.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/text_file_cases.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

using editor::decodeTextFile;
using editor::encodeTextFile;
using editor::TextFileFormat;
using editortest::bytes;
using editortest::fileCases;

TEST(TextFileFormat, DecidesPerFileAndGivesTheEditorDosText) {
    for (const auto& c : fileCases) {
        auto decoded = decodeTextFile(c.file);
        EXPECT_EQ(decoded.text, c.text) << c.what;
        EXPECT_EQ(decoded.format, (TextFileFormat{c.unixLineEnds, c.utf8})) << c.what;
    }
}

TEST(TextFileFormat, AnUneditedTextGoesBackByteIdentical) {
    for (const auto& c : fileCases) {
        auto decoded = decodeTextFile(c.file);
        EXPECT_EQ(encodeTextFile(decoded.text, decoded.format), c.file) << c.what;
    }
}

TEST(TextFileFormat, EditedTextsTakeTheFilesFormat) {
    struct Edit {
        const char* what;
        std::string text;
        TextFileFormat format;
        std::string file;
    };
    // The format alone decides the bytes: a UTF-8 file gets C3 BC for 0x81, while 0x01 and 0x7F go
    // out unchanged. Only CR LF pairs shrink to LF, so a lone CR survives.
    const Edit edits[] = {
        {"new line in a Unix file", "a\r\nb\r\n", {true, false}, "a\nb\n"},
        {"a pasted lone CR stays", "a\rb\r\n", {true, false}, "a\rb\n"},
        {"a typed umlaut in a UTF-8 file", "ä\r\n"_cp.data(), {true, true}, "ä\n"},
        {"a typed umlaut in a DOS file", "ä\r\n"_cp.data(), {false, false}, "ä\r\n"_cp.data()},
        {"control glyph bytes stay bytes in UTF-8",
         bytes({0x01, 0x7F, 0x81}),
         {false, true},
         bytes({0x01, 0x7F, 0xC3, 0xBC})},
    };
    for (const auto& e : edits) EXPECT_EQ(encodeTextFile(e.text, e.format), e.file) << e.what;
}

}  // namespace
