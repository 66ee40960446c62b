// Searching the text type in both conventions: case folded by Unicode in UTF-8 text, by a-z
// only in DOS text; whole words by each convention's word characters.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/editor_text.h"
#include "text/cp437_literal.h"

using editor::EditorText;
using editor::TextConvention;

namespace {

using namespace cp437::literals;

// Holds a text filled with given bytes and searches it from offset 0 in a table of cases. The
// constructor allocates before it inserts, then puts the cursor back to the start; the text calls
// back through resizeBuffer() when it needs another capacity. The test loads each case afresh, so
// no case depends on the one before.
class LoadedText final : public editor::TextBlockSizer {
public:
    LoadedText(TextConvention c, const std::string& bytes) : text(*this, c) {
        text.allocate(0);
        text.replaceSelection(bytes, false, false);
        text.setSelection(0, 0, false);
    }
    virtual ~LoadedText() = default;
    bool resizeBuffer(size_t n) override { return text.changeCapacity(n); }
    EditorText text;
};

TEST(EditorTextSearch, CaseAndWordsFollowTheConvention) {
    struct Case {
        const char* what;
        TextConvention convention;
        std::string text;
        std::string pattern;
        bool caseSensitive;
        bool wholeWords;
        // Byte offsets, with the end exclusive: in UTF-8 "GRÜßE" the Ü takes bytes 2 and 3, hence
        // 2 and 4. An empty start means that no match is expected, and end is then not looked at.
        std::optional<size_t> start;
        size_t end;
    };
    const auto utf8 = TextConvention::utf8;
    const auto dos = TextConvention::dos;
    const Case cases[] = {
        {"UTF-8: ü finds Ü without case", utf8, "GRÜßE", "ü", false, false, 2, 4},
        {"UTF-8: but not with case", utf8, "GRÜßE", "ü", true, false, std::nullopt, 0},
        {"UTF-8: strasse finds STRASSE", utf8, "in der STRASSE", "strasse", false, false, 7, 14},
        {"UTF-8: an umlaut is a word letter", utf8, "Grün grün", "gr", false, true, std::nullopt, 0},
        {"UTF-8: a whole word before a blank", utf8, "über uber", "uber", true, true, 6, 10},
        {"UTF-8: the euro sign exactly", utf8, "5 € und 6 €", "€", true, false, 2, 5},
        {"DOS: ü does not find Ü", dos, "GRÜßE"_cp.data(), "ü"_cp.data(), false, false, std::nullopt, 0},
        {"DOS: an umlaut ends a word", dos, "grün"_cp.data(), "gr", false, true, 0, 2},
        {"DOS: strasse finds STRASSE", dos, "STRASSE", "strasse", false, false, 0, 7},
    };
    for (const Case& c : cases) {
        LoadedText t(c.convention, c.text);
        const auto hit = t.text.find(c.pattern, 0, c.caseSensitive, c.wholeWords);
        // Must come before the comparisons below: once both sides agree, a hit guarantees that
        // c.start holds a value to dereference.
        ASSERT_EQ(hit.has_value(), c.start.has_value()) << c.what;
        if (!hit) continue;
        EXPECT_EQ(hit->start, *c.start) << c.what;
        EXPECT_EQ(hit->end, c.end) << c.what;
    }
}

}  // namespace
