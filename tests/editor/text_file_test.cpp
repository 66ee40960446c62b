/*
 * Takes texts through loadText and saveText by way of real files, so that conversion, size limit
 * and backup are tested together. The format that loadText returns is handed on to saveText;
 * without it the original line ends and encoding could not be restored. A missing file also yields
 * a format, which the last test uses for its first save.
 */
#include "editor/text_file.h"

#include <gtest/gtest.h>

#include "editor/file_fixture.h"
#include "editor/text_file_cases.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

using editor::loadText;
using editor::SaveOutcome;
using editor::saveText;
using editor::TextLoad;

// 4095 lines of 16 bytes, the size of fullSizeDosText; the first test asserts that the two agree,
// so the largest shared case sits exactly on the limit.
constexpr std::size_t limit = 65520;

class TextFile : public editortest::FileFixture {};

TEST_F(TextFile, EveryKindOfFileOpenedAndSavedUneditedStaysByteIdentical) {
    ASSERT_EQ(editortest::fullSizeDosText().size(), limit);
    for (const auto& c : editortest::fileCases) {
        // Each round reuses the same name, so the save must also replace the backup left by the
        // round before.
        makeFile("c/datei.txt", c.file);
        auto loaded = loadText("C:\\DATEI.TXT", limit);
        ASSERT_EQ(loaded.outcome, TextLoad::loaded) << c.what;
        EXPECT_EQ(loaded.text, c.text) << c.what;
        ASSERT_EQ(saveText("C:\\DATEI.TXT", loaded.text, loaded.format, true), SaveOutcome::saved) << c.what;
        EXPECT_EQ(contentsOf("c/datei.txt"), c.file) << c.what;
        EXPECT_EQ(contentsOf("c/datei.BAK"), c.file) << c.what;
    }
}

TEST_F(TextFile, TheLimitCountsTheEditorsBytes) {
    struct Case {
        const char* what;
        std::string file;
        TextLoad outcome;
    };
    const std::string umlaut = "ü";
    std::string manyUmlauts;
    for (int i = 0; i < 40000; ++i) manyUmlauts += umlaut;  // 80000 bytes, 40000 in the editor
    std::string tooManyUmlauts;
    // The loop includes the limit itself and so yields 65521 letters, one too many, from 131042
    // bytes on disk.
    for (std::size_t i = 0; i <= limit; ++i) tooManyUmlauts += umlaut;
    // The size on disk decides nothing: 32760 LF grow to 65520 bytes with their CRs and fit, while
    // one LF more makes 65522. UTF-8 shrinks the other way, from 80000 bytes to 40000.
    const Case cases[] = {
        {"65520 bytes", std::string(limit, 'x'), TextLoad::loaded},
        {"65521 bytes", std::string(limit + 1, 'x'), TextLoad::tooLarge},
        {"32760 LF: 65520 bytes with CR", std::string(limit / 2, '\n'), TextLoad::loaded},
        {"32761 LF: one byte too many with CR", std::string(limit / 2 + 1, '\n'), TextLoad::tooLarge},
        {"80000 bytes of UTF-8, 40000 letters", manyUmlauts, TextLoad::loaded},
        {"65521 letters of UTF-8", tooManyUmlauts, TextLoad::tooLarge},
        {"an empty file", "", TextLoad::loaded},
    };
    for (const auto& c : cases) {
        makeFile("c/datei.txt", c.file);
        EXPECT_EQ(loadText("C:\\DATEI.TXT", limit).outcome, c.outcome) << c.what;
    }
}

TEST_F(TextFile, MissingIsNewButUnreadableIsAnError) {
    // A directory exists but has no bytes to read, so it must not be taken for a new file.
    makeDir("c/ordner");
    EXPECT_EQ(loadText("C:\\NEU.TXT", limit).outcome, TextLoad::newFile);
    EXPECT_EQ(loadText("C:\\ORDNER", limit).outcome, TextLoad::readError);
}

TEST_F(TextFile, ANewTextIsSavedAsDosText) {
    auto loaded = loadText("C:\\NEU.TXT", limit);
    ASSERT_EQ(loaded.outcome, TextLoad::newFile);
    // clang-format off
    ASSERT_EQ(saveText("C:\\NEU.TXT", "Grüße\r\n"_cp, loaded.format, true), SaveOutcome::saved);
    EXPECT_EQ(contentsOf("c/NEU.TXT"), "Grüße\r\n"_cp);
    // clang-format on
}

}  // namespace
