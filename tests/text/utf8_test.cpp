// UTF-8 stepping and character widths.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include "text/char_width.h"

namespace {

TEST(Utf8, DecodesEachCharacterAndTakesABadByteAsOneCharacter) {
    struct Case {
        const char* name;
        std::string bytes;
        char32_t ch;
        int length;
        bool valid;
    };
    // A bad sequence has length 1 however many bytes it seems to span, so stepping goes on at the
    // very next byte. C0 AF and E0 80 AF would both give '/' (0x2F) if the overlong forms were
    // accepted; F4 90 80 80 would give U+110000, one past the last code point.
    const Case cases[] = {
        {"ASCII", "a", U'a', 1, true},
        {"two bytes", "ü", U'ü', 2, true},
        {"three bytes", "€", U'€', 3, true},
        {"four bytes", "😀", U'😀', 4, true},
        {"stray continuation byte", "\x80", utf8::replacement, 1, false},
        {"overlong slash", "\xc0\xaf", utf8::replacement, 1, false},
        {"overlong three bytes", "\xe0\x80\xaf", utf8::replacement, 1, false},
        {"surrogate", "\xed\xa0\x80", utf8::replacement, 1, false},
        {"past U+10FFFF", "\xf4\x90\x80\x80", utf8::replacement, 1, false},
        {"cut short", "\xe2\x82", utf8::replacement, 1, false},
        {"Latin-1 byte", "\xfc", utf8::replacement, 1, false},
    };
    for (const Case& c : cases) {
        const utf8::Decoded d = utf8::decode(c.bytes, 0);
        EXPECT_EQ(d.ch, c.ch) << c.name;
        EXPECT_EQ(d.length, c.length) << c.name;
        EXPECT_EQ(d.valid, c.valid) << c.name;
        // The string holds nothing but this one character, so the check of the whole text must
        // agree with the flag from decode.
        EXPECT_EQ(utf8::isValid(c.bytes), c.valid) << c.name;
        // The bad inputs all decode to the same replacement character, so their bytes cannot be
        // had back from it.
        if (c.valid) {
            EXPECT_EQ(utf8::encode(c.ch), c.bytes) << c.name;
        }
    }
}

TEST(Utf8, ValidityDoesNotDependOnWhereASequenceStandsInALongText) {
    // Long ASCII runs are skipped a word at a time: each sequence is tried at every offset
    // around a word's edges, and at the very end of the text.
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    // The two runs of letters have no ASCII between their sequences, so the check must go straight
    // from one sequence to the next.
    const Case cases[] = {
        {"two bytes", "ü", true},
        {"three bytes", "€", true},
        {"four bytes", "😀", true},
        {"stray continuation byte", "\x80", false},
        {"overlong two bytes", "\xc1\xbf", false},
        {"surrogate", "\xed\xa0\x80", false},
        {"past U+10FFFF", "\xf4\x90\x80\x80", false},
        {"three bytes, the last not a continuation", "\xe2\x82\x41", false},
        {"Latin-1 byte", "\xfc", false},
        {"a run of letters", "\xe2\x82\xac\xc3\xbc\xf0\x9f\x98\x80\xc3\x9f", true},
        {"a run of letters, the second one bad", "\xc3\xbc\x80\xc3\xbc", false},
    };
    for (const Case& c : cases) {
        // With words of eight bytes, 34 prefixes put the sequence at each of the eight places in a
        // word at least four times.
        for (size_t before = 0; before <= 33; ++before) {
            const std::string ascii(before, 'a');
            // Twenty letters hold at least one whole eight-byte word wherever the sequence ends,
            // so skipping has to start again after it.
            const std::string tail(20, 'z');
            EXPECT_EQ(utf8::isValid(ascii + c.bytes + tail), c.valid) << c.name << " after " << before;
            EXPECT_EQ(utf8::isValid(ascii + c.bytes), c.valid) << c.name << " at the end after " << before;
        }
    }
    // One of two, two of three and three of four bytes: the text ends where a continuation byte is
    // due. No tail follows, since a letter there would be a different mistake.
    for (const char* cut : {"\xc3", "\xe2\x82", "\xf0\x9f\x98"}) {
        for (size_t before = 0; before <= 33; ++before) {
            EXPECT_FALSE(utf8::isValid(std::string(before, 'a') + cut)) << "cut short after " << before;
        }
    }
}

TEST(CharWidth, WideCharactersTakeTwoColumnsAndMarksNone) {
    struct Case {
        char32_t ch;
        int width;
    };
    // The control codes 0x01 and 0x7F take one column like a letter; the combining marks U+0301
    // and U+0308 take none.
    const Case cases[] = {
        {U'a', 1},  {U'ü', 1},  {U'€', 1}, {U'═', 1},  {U'\x01', 1},   {U'\x7f', 1},
        {U'中', 2}, {U'日', 2}, {U'😀', 2}, {U'ア', 2}, {U'\u0301', 0}, {U'\u0308', 0},
    };
    for (const Case& c : cases) EXPECT_EQ(unicode::charWidth(c.ch), c.width) << std::hex << uint32_t(c.ch);
    // Five letters, a blank, two characters of two columns, a blank and the emoji's two: 5 + 1 + 4
    // + 1 + 2 = 13.
    EXPECT_EQ(unicode::textWidth("Grüße 中文 😀"), 13);
    EXPECT_EQ(unicode::textWidth("e\xcc\x81"), 1);
    // The literal is split because a hex escape takes every hex digit after it: "\xffb" would be
    // read as one escape.
    EXPECT_EQ(unicode::textWidth("a\xff"
                                 "b"),
              3)
        << "a bad byte shows as one glyph";
}

}  // namespace
