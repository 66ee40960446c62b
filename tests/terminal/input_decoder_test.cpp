/*
 * Checks how raw terminal bytes become keys, pastes, mouse reports and identity answers. feed
 * takes bytes with a time stamp and appends finished items to the caller's vector; an unfinished
 * sequence stays inside the decoder until more bytes arrive or expire is called late enough. Time
 * is passed in as a number, so waits are tested without waiting. The first tests run tables of
 * complete sequences through keysOf, while the later ones cut the bytes into pieces or let a wait
 * run out. Each case gets a fresh decoder, so that nothing held back leaks into the next.
 */
#include "terminal/input_decoder.h"

#include <gtest/gtest.h>

#include "terminal/key_codes.h"

namespace term {
namespace {

// The shift state is expected apart from the key code, because not each combination has a code of
// its own: Shift with Up is kbUp plus the shift bit. The bytes end at the first NUL, so a sequence
// containing one cannot be listed here.
struct Seq {
    const char* bytes;
    uint16_t code;
    uint8_t shift;
};

// Decodes bytes arriving at once; anything still waiting afterwards is a fault.
std::vector<InputEvent> keysOf(std::string_view bytes, TerminalFamily family = TerminalFamily::Xterm) {
    // All bytes come at time 0 and expire is not called. A sequence that is only settled by its
    // timeout, such as a lone ESC, therefore fails the pending check instead of passing by luck.
    InputDecoder d(family);
    std::vector<DecodedInput> out;
    d.feed(bytes, 0, out);
    // PrintToString writes control bytes as escapes; printed raw, the sequence would act on the
    // terminal showing the test results.
    EXPECT_FALSE(d.pending()) << "still waiting after: " << ::testing::PrintToString(std::string(bytes));
    std::vector<InputEvent> keys;
    for (const auto& item : out) {
        EXPECT_EQ(item.kind, DecodedInput::Kind::Key);
        keys.push_back(item.key);
    }
    return keys;
}

void expectTable(const std::vector<Seq>& table, TerminalFamily family) {
    for (const Seq& s : table) {
        const auto keys = keysOf(s.bytes, family);
        // One sequence must give exactly one key. The assertion also protects keys[0] below, and
        // on failure it leaves the function, skipping the rest of the table.
        ASSERT_EQ(keys.size(), 1u) << ::testing::PrintToString(std::string(s.bytes));
        EXPECT_EQ(keys[0].keyCode, s.code) << std::hex << ::testing::PrintToString(std::string(s.bytes));
        EXPECT_EQ(keys[0].shiftState, s.shift) << ::testing::PrintToString(std::string(s.bytes));
    }
}

// These are bits and may be combined: S | C means Shift together with Ctrl.
constexpr uint8_t S = kbLeftShift, C = kbCtrlShift, A = kbAltShift;

// The number after the semicolon is 1 plus a bit mask: 1 for Shift, 2 for Alt, 4 for Ctrl, 8 for
// Meta, which counts as Alt here. So 6 in the Ctrl-Left row is 1 + 1 + 4, Shift with Ctrl, and 9
// in the last Up row is 1 + 8. Arrows, Home and End are accepted in both the ESC [ and the ESC O
// form.
TEST(InputDecoder, XtermSequences) {
    expectTable(
        {
            {"\x1b[A", kbUp, 0},
            {"\x1bOB", kbDown, 0},
            {"\x1b[C", kbRight, 0},
            {"\x1bOD", kbLeft, 0},
            {"\x1b[H", kbHome, 0},
            {"\x1bOF", kbEnd, 0},
            {"\x1b[5~", kbPgUp, 0},
            {"\x1b[6~", kbPgDn, 0},
            {"\x1b[2~", kbIns, 0},
            {"\x1b[3~", kbDel, 0},
            {"\x1bOP", kbF1, 0},
            {"\x1bOS", kbF4, 0},
            {"\x1b[15~", kbF5, 0},
            {"\x1b[17~", kbF6, 0},
            {"\x1b[21~", kbF10, 0},
            {"\x1b[23~", kbF11, 0},
            {"\x1b[24~", kbF12, 0},
            {"\x1b[1;2P", kbShiftF1, S},
            {"\x1b[17;5~", kbCtrlF6, C},
            {"\x1b[1;3R", kbAltF3, A},
            {"\x1b[21;2~", kbShiftF10, S},
            {"\x1b[1;5D", kbCtrlLeft, C},
            {"\x1b[1;5C", kbCtrlRight, C},
            {"\x1b[1;2A", kbUp, S},
            {"\x1b[1;6D", kbCtrlLeft, S | C},
            {"\x1b[1;3B", kbAltDown, A},
            {"\x1b[1;5H", kbCtrlHome, C},
            {"\x1b[1;5F", kbCtrlEnd, C},
            {"\x1b[5;5~", kbCtrlPgUp, C},
            {"\x1b[6;5~", kbCtrlPgDn, C},
            {"\x1b[2;2~", kbShiftIns, S},
            {"\x1b[2;5~", kbCtrlIns, C},
            {"\x1b[3;2~", kbShiftDel, S},
            {"\x1b[3;5~", kbCtrlDel, C},
            {"\x1b[1;9A", kbAltUp, A},
            {"\x1b[Z", kbShiftTab, S},
            {"\x1b[27;5;9~", kbCtrlTab, C},
            {"\x1b[97;5u", kbCtrlA, C},
            {"\x1b[25~", kbShiftF1, S},
            {"\x1b[34~", kbShiftF8, S},
        },
        TerminalFamily::Xterm);
}

// Here the last character carries the modifier: $ for Shift, ^ for Ctrl, @ for both, and a leading
// extra ESC for Alt. The same bytes can mean different keys by family: ESC [25~ is Shift-F3 here
// but Shift-F1 in the other two tables, so the decoder has to be told the family.
TEST(InputDecoder, RxvtSequences) {
    expectTable(
        {
            {"\x1b[2$", kbShiftIns, S},
            {"\x1b[3^", kbCtrlDel, C},
            {"\x1b[11^", kbCtrlF1, C},
            {"\x1b[15$", kbShiftF5, S},
            {"\x1b[7~", kbHome, 0},
            {"\x1b[8~", kbEnd, 0},
            {"\x1b[a", kbUp, S},
            {"\x1b[d", kbLeft, S},
            {"\x1bOd", kbCtrlLeft, C},
            {"\x1bOc", kbCtrlRight, C},
            {"\x1b[25~", kbShiftF3, S},
            {"\x1b[34~", kbShiftF10, S},
            {"\x1b[2@", kbCtrlIns, C | S},
            {"\x1b\x1b[A", kbAltUp, A},
            {"\x1b\x1b[11~", kbAltF1, A},
        },
        TerminalFamily::Rxvt);
}

// F1 to F5 come with a second bracket. It must be read as part of the sequence; if it ended there,
// the letter behind it would be left over as typed text.
TEST(InputDecoder, LinuxConsoleSequences) {
    expectTable(
        {
            {"\x1b[[A", kbF1, 0},
            {"\x1b[[C", kbF3, 0},
            {"\x1b[[E", kbF5, 0},
            {"\x1b[17~", kbF6, 0},
            {"\x1b[1~", kbHome, 0},
            {"\x1b[4~", kbEnd, 0},
            {"\x1b[25~", kbShiftF1, S},
            {"\x1b[G", kbCenter, 0},
        },
        TerminalFamily::Linux);
}

// In the codes of typed characters the low byte is the CP437 character, as in 0x2884 for ä, which
// is 0x84. Characters without a key of their own have a zero high byte, as ╔ with 0x00C9. Control
// bytes become Ctrl letters except for Tab, Enter and the two Backspace bytes; 0x0A stays Ctrl-J
// and is not Enter. Literals such as "\x1b" "1" are split because a hex escape would swallow the
// digit.
TEST(InputDecoder, TypedCharactersControlBytesAndAltPrefix) {
    expectTable(
        {
            {"a", 0x1E61, 0},
            {"Z", 0x2C5A, 0},
            {" ", kbSpace, 0},
            {"5", 0x0635, 0},
            {"ä", 0x2884, 0},
            {"ö", 0x2794, 0},
            {"ü", 0x1A81, 0},
            {"ß", 0x0CE1, 0},
            {"Ä", 0x288E, 0},
            {"§", 0x0015, 0},
            {"╔", 0x00C9, 0},
            {"µ", 0x00E6, 0},
            {"\x01", kbCtrlA, C},
            {"\x03", kbCtrlC, C},
            {"\x11", kbCtrlQ, C},
            {"\x13", kbCtrlS, C},
            {"\x1a", kbCtrlZ, C},
            {"\x0a", kbCtrlJ, C},
            {"\x09", kbTab, 0},
            {"\x0d", kbEnter, 0},
            {"\x7f", kbBack, 0},
            {"\x08", kbBack, 0},
            // clang-format off
        {"\x1bx", kbAltX, A}, {"\x1bX", kbAltX, A}, {"\x1b" "1", kbAlt1, A}, {"\x1b" "0", kbAlt0, A},
            // clang-format on
            {"\x1b-", kbAltMinus, A},
            {"\x1b\x7f", kbAltBack, A},
            {"\x1b\x0d", kbAltEnter, A},
            {"\x1b\x01", kbAltA, A | C},
        },
        TerminalFamily::Xterm);
}

TEST(InputDecoder, TypedCharactersCarryTheirUnicodeValueAndTheirCp437KeyWhereThereIsOne) {
    struct Case {
        const char* bytes;
        uint16_t code;
        char32_t unicode;
    };
    // A character CP437 lacks still arrives, with kbNoKey as its code, so whoever takes keys must
    // look at the Unicode value before ignoring such an event. In the CSI 27 row the 2 stands for
    // Shift and 8364 is 0x20AC in decimal. Keys that type nothing have 0 as their Unicode value.
    const Case cases[] = {
        {"a", 0x1E61, U'a'},
        {"ä", 0x2884, U'\u00E4'},                 // ä: CP437 has it
        {"╔", 0x00C9, U'\u2554'},                 // a frame corner
        {"€", kbNoKey, U'\u20AC'},                // €: CP437 lacks it
        {"日", kbNoKey, U'\u65E5'},               // a CJK ideograph
        {"😀", kbNoKey, U'\U0001F600'},            // an emoji
        {"\xcc\x88", kbNoKey, U'\u0308'},         // a combining diaeresis
        {"\x1b[27;2;8364~", kbNoKey, U'\u20AC'},  // Shift with it, CSI 27 form
        {"\x1bx", kbAltX, 0},                     // Alt keys type nothing
        {"\x01", kbCtrlA, 0},
        {"\x0d", kbEnter, 0},
    };
    for (const Case& c : cases) {
        const auto keys = keysOf(c.bytes);
        ASSERT_EQ(keys.size(), 1u) << ::testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(keys[0].keyCode, c.code) << ::testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(keys[0].unicode, c.unicode) << ::testing::PrintToString(std::string(c.bytes));
    }
    // Ctrl or Alt with a character CP437 lacks is no key at all.
    EXPECT_TRUE(keysOf("\x1b[27;5;8364~").empty());
    EXPECT_TRUE(keysOf("\x1b€").empty());

    // A paste keeps every character, and its keys carry them.
    InputDecoder d;
    std::vector<DecodedInput> out;
    d.feed("\x1b[200~5 € 中\x1b[201~", 0, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].key.text, "5 € 中");
    // One key per character, not per byte: the pasted text is 9 bytes long in UTF-8 and gives 5
    // keys.
    const auto keys = pasteKeys(out[0].key.text);
    const char32_t pasted[] = {U'5', U' ', U'\u20AC', U' ', U'\u4E2D'};
    ASSERT_EQ(keys.size(), std::size(pasted));
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].unicode, pasted[i]) << i;
}

TEST(InputDecoder, LoneEscapeWaitsThenCountsAsEsc) {
    InputDecoder d;
    std::vector<DecodedInput> out;
    // An ESC may be the key itself or the start of a sequence, so nothing can be reported yet.
    d.feed("\x1b", 1000, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(d.msUntilTimeout(1000), InputDecoder::escapeWaitMs);
    // 20 ms left at 1030 for a byte that came at 1000 means a wait of 50 ms.
    EXPECT_EQ(d.msUntilTimeout(1030), 20);
    d.expire(1030, out);  // too early
    EXPECT_TRUE(out.empty());
    d.feed("[", 1040, out);  // the rest arrives late but within the wait
    d.feed("1;5", 1045, out);
    EXPECT_TRUE(out.empty());
    d.feed("A", 1046, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].key.keyCode, kbCtrlUp);
    // -1 says that nothing is held back and no timeout needs watching.
    EXPECT_EQ(d.msUntilTimeout(1046), -1);

    out.clear();
    // A second ESC could still begin a sequence with Alt in front, so both are held. When nothing
    // follows they become two Esc keys. The wait is over at exactly 2050, not one millisecond
    // later.
    d.feed("\x1b\x1b", 2000, out);
    EXPECT_TRUE(out.empty());
    d.expire(2050, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].key.keyCode, kbEsc);
    EXPECT_EQ(out[1].key.keyCode, kbEsc);

    // An Alt-[ typed alone and a sequence cut off for good.
    out.clear();
    d.feed("\x1b[", 3000, out);
    d.expire(3100, out);
    // ESC [ on its own could have been typed as Alt-[ and counts as that key after the wait. With
    // parameters behind it nobody typed it, so it vanishes, and the q that follows is an ordinary
    // key. That leaves two items from three inputs.
    d.feed("\x1b[1;", 4000, out);
    d.expire(4100, out);
    d.feed("q", 4101, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].key.keyCode, 0x1A00);
    EXPECT_EQ(out[1].key.keyCode, 0x1071);
}

TEST(InputDecoder, SplitUtf8WaitsForItsLastByte) {
    InputDecoder d;
    std::vector<DecodedInput> out;
    // The x comes out at once; the two bytes behind it are the start of a three-byte character and
    // wait. With 0x90 they form U+2550, which is 0xCD in CP437.
    d.feed("x\xe2\x95", 0, out);
    ASSERT_EQ(out.size(), 1u);
    d.feed("\x90", 5, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].key.keyCode, 0x00CD);
}

TEST(InputDecoder, MalformedAndUnknownInputIsDroppedWithoutLosingWhatFollows) {
    struct Case {
        const char* name;
        // A std::string rather than a C string, because one case contains a NUL byte that would
        // end the text early.
        std::string bytes;
    };
    const Case cases[] = {
        {"unknown CSI final", "\x1b[99z"},
        {"unknown tilde number", "\x1b[99~"},
        {"query reply", "\x1b[?1;2c"},
        {"focus report", "\x1b[I"},
        {"CSI cut by ESC", "\x1b[1;"},
        {"CSI cut by control byte", std::string("\x1b[12\x00", 5)},
        {"stray continuation byte", "\x80"},
        {"overlong UTF-8", "\xc0\xaf"},
        {"surrogate", "\xed\xa0\x80"},
        // clang-format off
        {"lead byte without continuation", "\xe2" "b"},
        // clang-format on
        {"C1 control character", "\xc2\x9b"},
        {"endless parameters", "\x1b[" + std::string(200, '1')},
        {"SGR mouse short of numbers", "\x1b[<0;5M"},
        {"Linux console odd key", "\x1b[[Z"},
    };
    for (const Case& c : cases) {
        InputDecoder d;
        std::vector<DecodedInput> out;
        d.feed(c.bytes, 0, out);
        d.feed("\x1b[B", 1, out);  // a real key right behind it
        // Late enough to settle whatever is still held, so the checks below see the final result.
        d.expire(1000, out);
        ASSERT_FALSE(out.empty()) << c.name;
        EXPECT_EQ(out.back().key.keyCode, kbDown) << c.name;
        // Something may remain from the bad bytes, such as the b behind the broken lead byte, but
        // it must be a proper key and never an Esc that nobody pressed. Writing i + 1 on the left
        // avoids subtracting from an unsigned size.
        for (size_t i = 0; i + 1 < out.size(); ++i)
            EXPECT_TRUE(out[i].kind == DecodedInput::Kind::Key && out[i].key.keyCode != kbNoKey &&
                        charCode(out[i].key.keyCode) != 0x1B && out[i].key.keyCode != kbEsc)
                << c.name << " left " << std::hex << out[i].key.keyCode;
        EXPECT_FALSE(d.pending()) << c.name;
    }
}

TEST(InputDecoder, BracketedPasteArrivesWholeAndTypesAsItsCharacters) {
    InputDecoder d;
    std::vector<DecodedInput> out;
    // The paste contains a whole arrow sequence and a Ctrl-C byte. Neither may act as a key; only
    // the arrow that comes after the end mark does.
    d.feed("\x1b[200~Grüß\r\nx\tA\x1b[A\x03", 0, out);
    EXPECT_TRUE(d.pasting());
    EXPECT_TRUE(out.empty());  // nothing until the paste has ended
    d.feed("\x1b[201", 1, out);
    d.feed("~\x1b[A", 2, out);
    EXPECT_FALSE(d.pasting());
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, DecodedInput::Kind::Paste);
    EXPECT_EQ(out[0].key.kind, InputKind::Paste);
    // CR LF has become one line end, ESC and Ctrl-C are gone, and the [A behind the ESC stays as
    // plain text.
    EXPECT_EQ(out[0].key.text, "Grüß\nx\tA[A");
    EXPECT_EQ(out[1].key.keyCode, kbUp);
    // The keys it types for a view that takes keys: those it arrived as before.
    const auto keys = pasteKeys(out[0].key.text);
    // The low bytes follow the text, with ü as 0x81 and ß as 0xE1; the line end becomes Enter and
    // the tab becomes Tab.
    const uint16_t expected[] = {0x2247, 0x1372, 0x1A81, 0x0CE1, kbEnter,
                                 0x2D78, kbTab,  0x1E41, 0x1A5B, 0x1E41};  // ESC inside the paste is dropped
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].kind, InputKind::Key) << i;
        EXPECT_EQ(keys[i].keyCode, expected[i]) << i;
    }
}

// The text one paste arrives with, fed at once.
std::string pasted(std::string_view inside) {
    InputDecoder d;
    std::vector<DecodedInput> out;
    d.feed("\x1b[200~" + std::string(inside) + "\x1b[201~", 0, out);
    EXPECT_FALSE(d.pasting());
    EXPECT_FALSE(d.pending());
    if (out.size() != 1 || out[0].kind != DecodedInput::Kind::Paste) {
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // string, so the failure is recorded by hand and an empty text returned.
        ADD_FAILURE() << "not one paste: " << out.size() << " items for "
                      << ::testing::PrintToString(std::string(inside));
        return {};
    }
    return out[0].key.text;
}

TEST(InputDecoder, APastesTextHoldsLineEndsTabsAndCharactersOnly) {
    // Line ends pair up from left to right: in CR CR LF the first CR stands alone and the other
    // two form one, which makes two. In the row with 0xFF and 0xC3 both bytes go, but the bracket
    // behind 0xC3 stays, as it is no continuation byte. 0xC2 0x85 is valid UTF-8 and is dropped
    // for being a control character.
    struct Case {
        const char* what;
        const char* inside;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"CR LF is one line end",            "a\r\nb",             "a\nb"},
        {"a lone CR is one",                 "a\rb",               "a\nb"},
        {"a lone LF is one",                 "a\nb",               "a\nb"},
        {"CR CR LF are two",                 "a\r\r\nb",           "a\n\nb"},
        {"LF CR are two",                    "a\n\rb",             "a\n\nb"},
        {"a tab stays",                      "a\tb",               "a\tb"},
        {"other controls and DEL go",        "a\x03\x7f\x08" "b",    "ab"},
        {"a C1 control goes",                "a\xc2\x85" "b",       "ab"},
        {"a byte that is no UTF-8 goes",     "a\xff\xc3(b",        "a(b"},
        {"an ESC goes, what follows stays",  "a\x1b[Ab",            "a[Ab"},
        {"a paste start inside is text",     "a\x1b[200~b",         "a[200~b"},
        {"half an end mark is text",         "a\x1b[20x",           "a[20x"},
        {"wide and combining characters",    "中e\xcc\x81😀", "中e\xcc\x81😀"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(pasted(c.inside), c.text) << c.what;

    // An empty paste is no input at all.
    InputDecoder d;
    std::vector<DecodedInput> out;
    d.feed("\x1b[200~\x1b[201~", 0, out);
    EXPECT_TRUE(out.empty());
}

TEST(InputDecoder, APasteSplitAcrossReadsArrivesAsOne) {
    const std::string bytes = "\x1b[200~Preis 5 € – 中\r\nzwei\x1b[201~";
    const std::string text = "Preis 5 € – 中\nzwei";
    // cut in two at every byte, and in three around the end mark and a CR LF
    std::vector<std::vector<size_t>> cuts;
    // k runs from 1 to size - 1, so neither piece is empty. Cuts inside the start mark, the
    // multi-byte characters and the end mark are all covered.
    for (size_t k = 1; k < bytes.size(); ++k) cuts.push_back({k});
    const size_t cr = bytes.find('\r');
    // The first cut separates CR from LF; unless the decoder remembers the CR, the LF would count
    // as a second line end. The end mark has 6 bytes, so size - 4 cuts it right behind ESC [.
    cuts.push_back({cr + 1, bytes.size() - 4});
    cuts.push_back({3, cr + 1, bytes.size() - 1});
    for (const auto& at : cuts) {
        InputDecoder d;
        std::vector<DecodedInput> out;
        size_t from = 0;
        int64_t now = 0;
        for (const size_t to : at) {
            d.feed(std::string_view(bytes).substr(from, to - from), now += 5, out);
            // A part of the start mark must not slip out as keys, and the text must not be handed
            // over in portions.
            EXPECT_TRUE(out.empty()) << "cut at " << to;
            from = to;
        }
        d.feed(std::string_view(bytes).substr(from), now += 5, out);
        ASSERT_EQ(out.size(), 1u) << "cut at " << at[0];
        EXPECT_EQ(out[0].key.text, text) << "cut at " << at[0];
        EXPECT_FALSE(d.pasting());
        EXPECT_EQ(d.msUntilTimeout(now), -1);
    }
}

TEST(InputDecoder, APasteWithoutEndMarkEndsWithWhatItHasOnceNothingCameForAWhile) {
    InputDecoder d;
    std::vector<DecodedInput> out;
    d.feed("\x1b[200~abc", 0, out);
    EXPECT_TRUE(d.pasting());
    EXPECT_EQ(d.msUntilTimeout(0), InputDecoder::pasteWaitMs);
    d.feed("d\r", 400, out);  // more of it: the wait begins again
    // The wait counts from the piece fed at 400, of which 100 ms have passed at 500. It ends at
    // 1400, so the calls below try one millisecond too early and then the exact moment.
    EXPECT_EQ(d.msUntilTimeout(500), InputDecoder::pasteWaitMs - 100);
    d.expire(1399, out);
    EXPECT_TRUE(out.empty());
    d.expire(1400, out);
    ASSERT_EQ(out.size(), 1u);
    // The CR came last and may have been half of a CR LF, yet it still counts as a line end.
    EXPECT_EQ(out[0].key.text, "abcd\n");
    EXPECT_FALSE(d.pasting());
    EXPECT_EQ(d.msUntilTimeout(1400), -1);
    // keys are keys again
    out.clear();
    d.feed("\x1b[Ax", 1500, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].key.keyCode, kbUp);
    EXPECT_EQ(out[1].key.keyCode, 0x2D78);

    // Half an end mark at the end waits as briefly as any sequence, then counts for nothing.
    InputDecoder e;
    out.clear();
    // Two waits run here, one within the other. The short one drops the partial end mark and
    // leaves the paste open; the long one then ends the paste. It counts from the bytes fed at 0,
    // not from the moment the partial mark was dropped.
    e.feed("\x1b[200~ab\x1b[20", 0, out);
    EXPECT_EQ(e.msUntilTimeout(0), InputDecoder::escapeWaitMs);
    e.expire(InputDecoder::escapeWaitMs, out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(e.pasting());
    EXPECT_FALSE(e.pending());
    e.expire(InputDecoder::pasteWaitMs, out);
    ASSERT_EQ(out.size(), 1u);
    // The partial mark leaves no trace. Had an ordinary character followed it, its [20 would have
    // stayed as text, as the table of pasted texts shows.
    EXPECT_EQ(out[0].key.text, "ab");
}

// What a decoder gives for bytes arriving in pieces (cut before each offset, 5 ms apart) and
// then left to wait out, as readable words: characters, Esc, Up, Down, a device attributes
// answer as ">84;0;0", a paste as "paste:text".
std::string decodedWords(std::string_view bytes, const std::vector<size_t>& cuts) {
    InputDecoder d;
    std::vector<DecodedInput> out;
    size_t from = 0;
    int64_t now = 0;
    for (const size_t to : cuts) {
        d.feed(bytes.substr(from, to - from), now += 5, out);
        from = to;
    }
    d.feed(bytes.substr(from), now += 5, out);
    // The paste wait is the longer of the two, so this settles an unfinished sequence as well as a
    // paste without its end.
    d.expire(now + InputDecoder::pasteWaitMs, out);
    std::string words;
    for (const DecodedInput& item : out) {
        if (!words.empty()) words += ' ';
        switch (item.kind) {
        case DecodedInput::Kind::Attributes:
            words += '>';
            // Only the first count entries are filled with numbers from the answer, so the loop
            // stops there; an answer without numbers gives a bare ">".
            for (int i = 0; i < item.attributes.count; ++i)
                words += (i ? ";" : "") + std::to_string(item.attributes.params[static_cast<size_t>(i)]);
            break;
        case DecodedInput::Kind::Paste: words += "paste:" + item.key.text; break;
        case DecodedInput::Kind::Mouse: words += "mouse"; break;
        case DecodedInput::Kind::Key:
            // Esc, Up and Down are recognised by key code and printable ASCII by its Unicode
            // value. Anything else becomes "key:" with its number, so an unexpected key shows in
            // the failure message instead of vanishing.
            if (item.key.keyCode == kbEsc)
                words += "Esc";
            else if (item.key.keyCode == kbUp)
                words += "Up";
            else if (item.key.keyCode == kbDown)
                words += "Down";
            else if (item.key.unicode >= 0x20 && item.key.unicode < 0x7F)
                words += static_cast<char>(item.key.unicode);
            else
                words += "key:" + std::to_string(item.key.keyCode);
            break;
        }
    }
    return words;
}

TEST(InputDecoder, TheTerminalsIdentityAnswerIsHandedOverAndNeverTyped) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string words;
    };
    // The answer may arrive in the middle of other input and must leave that intact. Inside a
    // paste it is taken out and comes first, because the paste is only handed over at its end
    // mark; the text closes up to abcd. Other sequences in a paste lose just their ESC, as [>5h
    // shows. After a lone Esc, the Esc counts as a key and not as an Alt prefix.
    const Case cases[] = {
        {"tmux", "\x1b[>84;0;0c", ">84;0;0"},
        {"GNU screen", "\x1b[>83;40003;0c", ">83;40003;0"},
        {"xterm", "\x1b[>41;390;0c", ">41;390;0"},
        {"no parameters", "\x1b[>c", ">"},
        {"between typed keys", "a\x1b[>84;0;0cb", "a >84;0;0 b"},
        {"between key sequences", "\x1b[A\x1b[>65;6800;1c\x1b[B", "Up >65;6800;1 Down"},
        {"right after a lone Esc", "\x1b\x1b[>84;0;0cx", "Esc >84;0;0 x"},
        {"inside a paste", "\x1b[200~ab\x1b[>84;0;0ccd\x1b[201~z", ">84;0;0 paste:abcd z"},
        {"a paste's other escapes still dropped", "\x1b[200~a\x1b[>5hb\x1b[201~", "paste:a[>5hb"},
        {"other replies still dropped", "\x1b[?1;2cq", "q"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodedWords(c.bytes, {}), c.words) << c.what;
        // cut in two at every byte: the same
        for (size_t k = 1; k < c.bytes.size(); ++k)
            EXPECT_EQ(decodedWords(c.bytes, {k}), c.words) << c.what << ", cut at " << k;
    }
    // and in every byte of its own
    const std::string reply = "x\x1b[>84;0;0cy";
    // 12 bytes give 11 cuts, one byte per feed. From the ESC to the closing c 45 ms pass, which is
    // within the 50 ms wait.
    std::vector<size_t> everyByte;
    for (size_t k = 1; k < reply.size(); ++k) everyByte.push_back(k);
    EXPECT_EQ(decodedWords(reply, everyByte), "x >84;0;0 y");
}

TEST(InputDecoder, AnIdentityAnswerCutOffForGoodTypesNothing) {
    InputDecoder d;
    std::vector<DecodedInput> out;
    d.feed("\x1b[>84;0", 0, out);
    // Unlike a bare ESC [, which turns into Alt-[ after the wait, this must give no key; otherwise
    // 84;0 would appear as typed text.
    d.expire(InputDecoder::escapeWaitMs, out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(d.pending());
}

TEST(InputDecoder, MouseReports) {
    struct Case {
        const char* bytes;
        int button;
        bool press, motion;
        int x, y;
        uint8_t shift;
    };
    // Reports count columns and rows from 1, the decoder from 0: 80;25 becomes 79, 24. A closing M
    // is a press, m a release. In the first number 32 marks motion, and 20 is 4 for Shift plus 16
    // for Ctrl, leaving button 0. The old form adds 32 to each value: in the last row # is 35, so
    // 3, which stands for a release without naming the button, and * is 42, so column 10, reported
    // as 9.
    const Case cases[] = {
        {"\x1b[<0;1;1M", 0, true, false, 0, 0, 0},
        {"\x1b[<2;80;25M", 2, true, false, 79, 24, 0},
        {"\x1b[<0;10;5m", 0, false, false, 9, 4, 0},
        {"\x1b[<32;11;5M", 0, true, true, 10, 4, 0},
        {"\x1b[<20;3;4M", 0, true, false, 2, 3, kbLeftShift | kbCtrlShift},
        {"\x1b[<64;3;4M", 64, true, false, 2, 3, 0},
        {"\x1b[<0;300;120M", 0, true, false, 299, 119, 0},
        {"\x1b[M !!", 0, true, false, 0, 0, 0},   // old form: button 0 at 1,1
        {"\x1b[M#*%", 3, false, false, 9, 4, 0},  // old form release
    };
    for (const Case& c : cases) {
        InputDecoder d;
        std::vector<DecodedInput> out;
        d.feed(c.bytes, 0, out);
        ASSERT_EQ(out.size(), 1u) << c.bytes;
        // The mouse fields mean something only for this kind, so the check has to come before they
        // are read.
        ASSERT_EQ(out[0].kind, DecodedInput::Kind::Mouse) << c.bytes;
        const MouseReport& m = out[0].mouse;
        EXPECT_EQ(m.button, c.button) << c.bytes;
        EXPECT_EQ(m.press, c.press) << c.bytes;
        EXPECT_EQ(m.motion, c.motion) << c.bytes;
        EXPECT_EQ(m.x, c.x) << c.bytes;
        EXPECT_EQ(m.y, c.y) << c.bytes;
        EXPECT_EQ(m.shiftState, c.shift) << c.bytes;
    }
}

}  // namespace
}  // namespace term
