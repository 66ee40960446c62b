/*
 * Turns raw terminal bytes into key, mouse, paste and device attribute items. feed appends to a
 * buffer, and decode keeps asking a parser what stands at its front; the answer is a Step that
 * waits for more, drops bytes or takes a token. emit maps tokens to PC key codes, while tokens
 * inside a paste gather as text until endPaste delivers them as one item. An unfinished sequence
 * stays buffered until more bytes complete it or the caller, guided by msUntilTimeout, calls
 * expire to settle it.
 */
#include "terminal/input_decoder.h"

#include <algorithm>

#include "terminal/key_codes.h"
#include "terminal/key_map.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace term {
namespace {

// Keys without a character, and the codes the PC gives them with a modifier.
enum class Special : uint8_t {
    // The order is the row order of specialCodes, which emit indexes with this value. F1 to F12
    // must also stay consecutive for fKey.
    Up,
    Down,
    Right,
    Left,
    Home,
    End,
    PgUp,
    PgDn,
    Ins,
    Del,
    Center,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// A row repeats its plain code where a modifier makes no difference, as Shift does for the arrows.
struct SpecialCodes {
    uint16_t plain, shift, ctrl, alt;
};

constexpr SpecialCodes specialCodes[] = {
    {kbUp, kbUp, kbCtrlUp, kbAltUp},
    {kbDown, kbDown, kbCtrlDown, kbAltDown},
    {kbRight, kbRight, kbCtrlRight, kbAltRight},
    {kbLeft, kbLeft, kbCtrlLeft, kbAltLeft},
    {kbHome, kbHome, kbCtrlHome, kbAltHome},
    {kbEnd, kbEnd, kbCtrlEnd, kbAltEnd},
    {kbPgUp, kbPgUp, kbCtrlPgUp, kbAltPgUp},
    {kbPgDn, kbPgDn, kbCtrlPgDn, kbAltPgDn},
    {kbIns, kbShiftIns, kbCtrlIns, kbAltIns},
    {kbDel, kbShiftDel, kbCtrlDel, kbAltDel},
    {kbCenter, kbCenter, 0x8F00, kbCenter},
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, kbShiftF11, kbCtrlF11, kbAltF11},
    {kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
};

// Modifier bits as xterm numbers them (parameter - 1).
enum Mods : int { modShift = 1, modAlt = 2, modCtrl = 4, modMeta = 8 };

int modsFromParam(int param) {
    // 0 and 1 both mean no modifier. 6 becomes 5, Shift with Ctrl; 9 becomes 8, Meta, and so Alt.
    if (param < 2) return 0;
    int m = param - 1;
    if (m & modMeta) m |= modAlt;  // Meta counts as Alt
    return m & (modShift | modAlt | modCtrl);
}

uint8_t shiftStateFor(int mods) {
    uint8_t s = 0;
    if (mods & modShift) s |= kbLeftShift;
    if (mods & modCtrl) s |= kbCtrlShift;
    if (mods & modAlt) s |= kbAltShift;
    return s;
}

// One decoded item before Alt prefixes and the output format are applied.
struct Token {
    // A Special token keeps its modifiers in mods and gets its key code only in emit; a Code token
    // already carries the finished code and shiftState.
    enum class Kind : uint8_t { None, Special, Code, Mouse, PasteStart, Attributes } kind = Kind::None;
    Special special = Special::Up;
    int mods = 0;
    uint16_t code = 0;
    uint8_t shiftState = 0;
    char32_t unicode = 0;  // a typed character, also one CP437 lacks (then code is kbNoKey)
    MouseReport mouse;
    DeviceAttributes attributes;
};

Token specialToken(Special s, int mods) {
    Token t;
    t.kind = Token::Kind::Special;
    t.special = s;
    t.mods = mods;
    return t;
}

Token codeToken(uint16_t code, uint8_t shiftState = 0) {
    Token t;
    t.kind = Token::Kind::Code;
    t.code = code;
    t.shiftState = shiftState;
    return t;
}

// A typed character: its PC key code where CP437 has it, and always its Unicode value.
// C1 controls, surrogates and values past U+10FFFF type nothing.
Token charToken(char32_t ch) {
    // The empty token has kind None: its bytes are used up and emit reports nothing.
    if ((ch >= 0x80 && ch < 0xA0) || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) return Token{};
    Token t = codeToken(keyForUnicode(ch));
    t.unicode = ch;
    return t;
}

Token controlToken(uint8_t byte) {
    const uint16_t code = keyForControlByte(byte);
    // Backspace, Tab, Enter, Esc and Delete send these bytes without Ctrl being held, so they get
    // no Ctrl flag; byte 0x01 does, as Ctrl-A.
    const bool isCtrlLetter = byte != 0x08 && byte != 0x09 && byte != 0x0D && byte != 0x1B && byte != 0x7F;
    return codeToken(code, isCtrlLetter ? kbCtrlShift : 0);
}

// Alt held with a typed key: the PC's Alt code of that key.
Token withAlt(Token t) {
    if (t.kind == Token::Kind::Special) {
        // The flag is enough, as emit picks the code from the alt column later.
        t.mods |= modAlt;
    } else if (t.kind == Token::Kind::Code) {
        t.shiftState |= kbAltShift;
        t.unicode = 0;  // an Alt key types nothing
        // These keys come first because their codes carry control characters, which the rules
        // below would treat like Ctrl letters.
        switch (t.code) {
        case kbEsc: t.code = kbAltEsc; return t;
        case kbBack: t.code = kbAltBack; return t;
        case kbEnter: t.code = kbAltEnter; return t;
        case kbTab: t.code = kbAltTab; return t;
        default: break;
        }
        const uint8_t ch = charCode(t.code);
        if (ch >= 0x20 && ch != 0x7F) {
            // A character without an Alt code keeps its own code and differs only in shiftState.
            if (const uint16_t alt = altKeyForChar(ch)) t.code = alt;
        } else if (ch >= 0x01 && ch <= 0x1A && scanCode(t.code)) {
            // A Ctrl letter keeps its scan code and loses the character byte: 0x1E01 becomes
            // 0x1E00.
            t.code = static_cast<uint16_t>(scanCode(t.code) << 8);
        }
    }
    return t;
}

// Ctrl and Alt held with a character, as terminals report them in the CSI 27 form.
Token modifiedChar(uint32_t cp, int mods) {
    Token t;
    // Of the keys matched by value here, only Tab has a separate Shift code; with the others Shift
    // is merely recorded in shiftState below.
    if (cp == 0x09)
        t = (mods & modShift) ? codeToken(kbShiftTab) : codeToken(kbTab);
    else if (cp == 0x0D)
        t = codeToken(kbEnter);
    else if (cp == 0x1B)
        t = codeToken(kbEsc);
    else if (cp == 0x7F || cp == 0x08)
        t = codeToken(kbBack);
    else if (cp < 0x20)
        t = controlToken(static_cast<uint8_t>(cp));
    else {
        const int ch = cp437::fromUnicode(cp);
        // Ctrl or Alt with a character CP437 lacks makes no PC key.
        if (ch < 0 && (mods & (modCtrl | modAlt))) return Token{};
        t = charToken(cp);
        // Masking with 0x1F folds both cases together: 'a' (0x61) and 'A' (0x41) both give 0x01.
        if ((mods & modCtrl) && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')))
            t = controlToken(static_cast<uint8_t>(ch & 0x1F));
        // Ctrl with a digit or sign keeps the plain key code but must not type the character.
        if (mods & modCtrl) t.unicode = 0;
    }
    if (mods & modCtrl) {
        t.shiftState |= kbCtrlShift;
        // Ctrl-Shift-Tab already has kbShiftTab here, so it keeps that code and gets both flags.
        if (t.code == kbTab) t.code = kbCtrlTab;
        if (t.code == kbEnter) t.code = kbCtrlEnter;
        if (t.code == kbBack) t.code = kbCtrlBack;
    }
    if (mods & modShift) t.shiftState |= kbLeftShift;
    // Alt comes last because withAlt judges the finished code, including one that Ctrl has
    // changed.
    if (mods & modAlt) t = withAlt(t);
    return t;
}

// The outcome of looking at the front of the buffer.
struct Step {
    bool needMore = false;  // the front is unfinished: wait for more bytes
    size_t length = 0;      // bytes taken (at least 1 unless needMore)
    Token token;            // Kind::None: taken and dropped
};

Step needMore() { return Step{true, 0, {}}; }
// A step of length 0 would leave decode on the same byte forever, so at least one byte goes.
Step drop(size_t length) { return Step{false, std::max<size_t>(length, 1), {}}; }
Step take(size_t length, Token t) { return Step{false, length, t}; }

// Limit on a CSI sequence without a final byte; otherwise a stream of digits could hold back all
// input behind it.
constexpr size_t maxSequence = 64;

// final means that no further bytes are awaited, so a character cut short is dropped and not kept.
Step parseUtf8(const unsigned char* p, size_t n, bool final) {
    const unsigned char lead = p[0];
    size_t len;
    char32_t cp;
    // 0xC0 and 0xC1 could only begin overlong forms and 0xF5 upwards would pass U+10FFFF, so they
    // are dropped singly, like a stray continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        cp = lead & 0x07;
    } else
        return drop(1);
    for (size_t k = 1; k < len; ++k) {
        if (k >= n) return final ? drop(k) : needMore();
        // The byte that breaks the character stays in the buffer: after E2 41 only E2 is lost and
        // the A is still typed.
        if ((p[k] & 0xC0) != 0x80) return drop(k);
        // Six more bits per byte: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        cp = cp << 6 | (p[k] & 0x3F);
    }
    // Refuses characters written longer than needed: E0 80 80 would come out as 0, below the 0x800
    // where three bytes begin.
    const char32_t minimum = len == 3 ? 0x800 : len == 4 ? 0x10000 : 0x80;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return drop(len);
    return take(len, charToken(cp));
}

// A key that is not an escape sequence: a character or a control byte.
Step parseChar(const unsigned char* p, size_t n, bool final) {
    const unsigned char b = p[0];
    if (b < 0x20 || b == 0x7F) return take(1, controlToken(b));
    if (b < 0x80) return take(1, charToken(b));
    return parseUtf8(p, n, final);
}

struct Csi {
    char marker = 0;  // '<', '?', '>' or '=' before the numbers
    int params[8] = {};
    int count = 0;
    char final = 0;
    // A missing parameter and a zero both read as the fallback; code to which 0 matters has to
    // look at params directly.
    int param(int i, int fallback = 0) const { return i < count && params[i] > 0 ? params[i] : fallback; }
};

Special fKey(int index) { return static_cast<Special>(static_cast<int>(Special::F1) + index); }

Token letterFinal(char final, int mods) {
    switch (final) {
    case 'A': return specialToken(Special::Up, mods);
    case 'B': return specialToken(Special::Down, mods);
    case 'C': return specialToken(Special::Right, mods);
    case 'D': return specialToken(Special::Left, mods);
    case 'H': return specialToken(Special::Home, mods);
    case 'F': return specialToken(Special::End, mods);
    case 'E':
    case 'G': return specialToken(Special::Center, mods);
    case 'P': return specialToken(Special::F1, mods);
    case 'Q': return specialToken(Special::F2, mods);
    case 'R': return specialToken(Special::F3, mods);
    case 'S': return specialToken(Special::F4, mods);
    // The sequence itself means Shift-Tab, so Shift is set even when no modifier was sent.
    case 'Z': return codeToken(kbShiftTab, static_cast<uint8_t>(shiftStateFor(mods) | kbLeftShift));
    default: break;
    }
    return Token{};
}

// Numbers of the CSI n ~ keys; 25-34 are F13-F20, which terminals give shifted F-keys.
Token tildeKey(int number, int mods, TerminalFamily family) {
    switch (number) {
    case 1:
    case 7: return specialToken(Special::Home, mods);
    case 2: return specialToken(Special::Ins, mods);
    case 3: return specialToken(Special::Del, mods);
    case 4:
    case 8: return specialToken(Special::End, mods);
    case 5: return specialToken(Special::PgUp, mods);
    case 6: return specialToken(Special::PgDn, mods);
    case 11:
    case 12:
    case 13:
    case 14:
    // The numbering leaves out 16 and 22, so the offset grows by one at each gap: 15 is F5, 17 is
    // F6 and 23 is F11.
    case 15: return specialToken(fKey(number - 11), mods);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return specialToken(fKey(number - 12), mods);
    case 23:
    case 24: return specialToken(fKey(number - 13), mods);
    default: break;
    }
    // The position in this table counts, not the number, because 27 and 30 are left out.
    static constexpr int highCodes[] = {25, 26, 28, 29, 31, 32, 33, 34};
    for (int i = 0; i < 8; ++i) {
        if (highCodes[i] != number) continue;
        // rxvt: F11 and F12 are Shift-F1 and Shift-F2, so 25 is Shift-F3.
        const int first = family == TerminalFamily::Rxvt ? 2 : 0;
        // 25 gives Shift-F3 for rxvt and Shift-F1 otherwise; 34, the last, gives Shift-F10 or
        // Shift-F8.
        return specialToken(fKey(first + i), mods | modShift);
    }
    return Token{};
}

Token mouseToken(int b, int x, int y, bool press) {
    Token t;
    t.kind = Token::Kind::Mouse;
    // The report packs everything into b: the low two bits and 64 tell the button or wheel, 4, 8
    // and 16 the modifiers, 32 motion. So 36 is a move with button 0 and Shift.
    t.mouse.button = (b & 3) | (b & 64);
    t.mouse.motion = (b & 32) != 0;
    t.mouse.press = press;
    // An old-style coordinate byte below 33 would otherwise give a negative position.
    t.mouse.x = std::max(0, x);
    t.mouse.y = std::max(0, y);
    int mods = 0;
    if (b & 4) mods |= modShift;
    if (b & 8) mods |= modAlt;
    if (b & 16) mods |= modCtrl;
    t.mouse.shiftState = shiftStateFor(mods);
    return t;
}

Token interpretCsi(const Csi& c, TerminalFamily family) {
    // Markers are sorted out first, since the same final letter means something else with one: a
    // plain 'c' is Shift-Right, while '>' with 'c' is a device attributes answer.
    if (c.marker == '<') {
        // Button 0 is a real value and is read without a fallback. Positions arrive counted from
        // 1: ESC [ < 0 ; 10 ; 5 M is a press at column 9, row 4.
        if ((c.final == 'M' || c.final == 'm') && c.count >= 3)
            return mouseToken(c.params[0], c.param(1, 1) - 1, c.param(2, 1) - 1, c.final == 'M');
        return Token{};
    }
    if (c.marker == '>' && c.final == 'c') {
        Token t;
        t.kind = Token::Kind::Attributes;
        // parseCsi has limited count to 8, so the copy stays within c.params.
        std::copy(c.params, c.params + c.count, t.attributes.params.begin());
        t.attributes.count = c.count;
        return t;
    }
    if (c.marker) return Token{};  // replies to queries we never send
    switch (c.final) {
    case '~':
        // Only the start mark is known here. A 201 outside a paste goes on to tildeKey, which has
        // no key for it.
        if (c.param(0) == 200) {
            Token t;
            t.kind = Token::Kind::PasteStart;
            return t;
        }
        // ESC [ 27 ; 5 ; 9 ~ carries modifier 5, Ctrl, and character 9, which makes Ctrl-Tab.
        if (c.param(0) == 27 && c.count >= 3)
            return modifiedChar(static_cast<uint32_t>(c.params[2]), modsFromParam(c.params[1]));
        return tildeKey(c.param(0), modsFromParam(c.param(1)), family);
    // rxvt tells the modifier by the final byte and not by a parameter: ESC [ 5 ^ is Ctrl-PgUp.
    case '$': return tildeKey(c.param(0), modShift, family);
    case '^': return tildeKey(c.param(0), modCtrl, family);
    case '@': return tildeKey(c.param(0), modCtrl | modShift, family);
    case 'u':  // CSI code ; mods u
        return modifiedChar(static_cast<uint32_t>(c.param(0)), modsFromParam(c.param(1)));
    case 'a': return specialToken(Special::Up, modShift);  // rxvt shifted arrows
    case 'b': return specialToken(Special::Down, modShift);
    case 'c': return specialToken(Special::Right, modShift);
    case 'd': return specialToken(Special::Left, modShift);
    // The modifier is the second parameter: ESC [ 1 ; 5 A is Ctrl-Up, and ESC [ A has none.
    default: return letterFinal(c.final, modsFromParam(c.param(1)));
    }
}

// ESC [ ... ; p points at the ESC.
Step parseCsi(const unsigned char* p, size_t n, bool final, TerminalFamily family) {
    size_t i = 2;
    // When the wait ends with only these two bytes, they were Alt-[ and no sequence.
    if (i >= n) return final ? take(2, withAlt(charToken('['))) : needMore();
    if (p[i] == '[') {  // Linux console F1-F5: ESC [ [ A .. E
        if (i + 1 >= n) return final ? drop(n) : needMore();
        const unsigned char f = p[i + 1];
        if (f >= 'A' && f <= 'E') return take(4, specialToken(fKey(f - 'A'), 0));
        // A byte that could end a sequence is dropped with it; any other stays for the next step.
        return drop(f >= 0x40 && f <= 0x7E ? 4 : 3);
    }
    if (p[i] == 'M') {  // old-style mouse: three bytes offset by 32
        if (n < 6) return final ? drop(n) : needMore();
        const int b = p[3] - 32;
        // In this form button bits of 3 mean release, unless the motion or wheel bit is set. Byte
        // 35 gives 3, a release that does not say which button.
        const bool release = (b & 3) == 3 && !(b & 32) && !(b & 64);
        return take(6, mouseToken(b, p[4] - 33, p[5] - 33, !release));
    }
    Csi c;
    if (p[i] == '<' || p[i] == '?' || p[i] == '>' || p[i] == '=') c.marker = static_cast<char>(p[i++]);
    bool inNumber = false;
    for (;; ++i) {
        // Once 64 bytes are there without an end, the sequence is given up even though more could
        // come.
        if (i >= n) return final || n >= maxSequence ? drop(n) : needMore();
        if (i >= maxSequence) return drop(i);
        const unsigned char b = p[i];
        if (b >= '0' && b <= '9') {
            if (!inNumber) {
                // A parameter is counted at its first digit, so 1;;5 counts three: the second
                // semicolon adds the empty one and 5 lands in params[2].
                ++c.count;
                inNumber = true;
            }
            if (c.count <= 8) {
                int& v = c.params[c.count - 1];
                // The cap keeps a long run of digits from overflowing the int.
                v = std::min(v * 10 + (b - '0'), 99999);
            }
        } else if (b == ';') {
            if (!inNumber) ++c.count;  // an empty parameter
            // '$' lies in the range of intermediates tested below, but here it ends a shifted rxvt
            // key, so it has to be tested first.
            inNumber = false;
        } else if (b == '$' || (b >= 0x40 && b <= 0x7E)) {
            c.final = static_cast<char>(b);
            break;
        } else if ((b >= 0x20 && b <= 0x2F) || b == ':' || (b >= 0x3C && b <= 0x3F)) {
            // intermediates and sub-parameters: allowed, not used
        } else {
            // The breaking byte is not dropped, so an ESC can begin the next sequence.
            return drop(i);  // a control byte or ESC breaks the sequence off
        }
    }
    // Parameters past the eighth were counted but not stored.
    c.count = std::min(c.count, 8);
    const size_t length = i + 1;
    if (c.final == 'M' && c.marker == 0 && c.count == 0) return drop(length);
    return take(length, interpretCsi(c, family));
}

// ESC O ... ; p points at the ESC.
Step parseSs3(const unsigned char* p, size_t n, bool final) {
    size_t i = 2;
    // A digit before the letter is the modifier: ESC O 5 P is Ctrl-F1. With several digits the
    // last one counts.
    int mods = 0;
    while (i < n && p[i] >= '0' && p[i] <= '9') mods = modsFromParam(p[i++] - '0');
    // Without a further byte, ESC O was Alt-O; with a digit after it, it can only be a broken
    // sequence.
    if (i >= n) return final ? (n == 2 ? take(2, withAlt(charToken('O'))) : drop(n)) : needMore();
    const unsigned char f = p[i];
    const size_t length = i + 1;
    switch (f) {
    case 'a': return take(length, specialToken(Special::Up, modCtrl));  // rxvt Ctrl-arrows
    case 'b': return take(length, specialToken(Special::Down, modCtrl));
    case 'c': return take(length, specialToken(Special::Right, modCtrl));
    case 'd': return take(length, specialToken(Special::Left, modCtrl));
    // From here on these are numeric keypad keys in application mode, turned into the characters
    // printed on them.
    case 'M': return take(length, codeToken(kbEnter));
    case 'j': return take(length, charToken('*'));
    case 'k': return take(length, charToken('+'));
    case 'm': return take(length, charToken('-'));
    case 'n': return take(length, charToken('.'));
    case 'o': return take(length, charToken('/'));
    default: break;
    }
    // 't' is four past 'p' and gives '4'.
    if (f >= 'p' && f <= 'y') return take(length, charToken(static_cast<uint8_t>('0' + (f - 'p'))));
    if (f < 0x40 || f > 0x7E) return drop(i);
    return take(length, letterFinal(static_cast<char>(f), mods));
}

Step parseEscape(const unsigned char* p, size_t n, bool final, TerminalFamily family) {
    // A single ESC may be the Esc key or the start of a sequence; only the end of the wait
    // decides.
    if (n == 1) return final ? take(1, codeToken(kbEsc)) : needMore();
    const unsigned char next = p[1];
    if (next == '[') return parseCsi(p, n, final, family);
    if (next == 'O') return parseSs3(p, n, final);
    if (next == 0x1B) {
        // ESC ESC [ ... is Alt with a key sequence; otherwise the first Esc stands alone.
        if (n == 2) return final ? take(1, codeToken(kbEsc)) : needMore();
        if (p[2] != '[' && p[2] != 'O') return take(1, codeToken(kbEsc));
        // The inner part begins with ESC [ or ESC O, so the recursion goes one level deep.
        Step inner = parseEscape(p + 1, n - 1, final, family);
        if (inner.needMore) return inner;
        // an answer right after a lone Esc: the Esc is a key of its own
        if (inner.token.kind == Token::Kind::Attributes) return take(1, codeToken(kbEsc));
        // Mouse reports carry their own modifier bits and a paste mark has none, so the extra ESC
        // is swallowed and not read as Alt.
        if (inner.token.kind == Token::Kind::Mouse || inner.token.kind == Token::Kind::PasteStart)
            return take(1 + inner.length, inner.token);
        return take(1 + inner.length, withAlt(inner.token));
    }
    // ESC x is Alt-X. If the inner bytes are dropped, withAlt passes the empty token through and
    // the ESC goes with them.
    Step inner = parseChar(p + 1, n - 1, final);
    if (inner.needMore) return inner;
    return take(1 + inner.length, withAlt(inner.token));
}

bool startsAs(const unsigned char* p, size_t n, std::string_view mark) {
    // Compares only the bytes present, so a mark that has just begun also matches; callers check
    // the full length themselves.
    const size_t have = std::min(n, mark.size());
    return std::string_view(reinterpret_cast<const char*>(p), have) == mark.substr(0, have);
}

// A device attributes answer inside a paste is taken whole; any other ESC is dropped alone.
Step parseReplyInPaste(const unsigned char* p, size_t n, bool final, TerminalFamily family) {
    Step s = parseCsi(p, n, final, family);
    if (s.needMore || s.token.kind == Token::Kind::Attributes) return s;
    return drop(1);
}

Step parsePaste(const unsigned char* p, size_t n, bool final, bool& afterCr, TerminalFamily family) {
    static constexpr std::string_view endMark = "\x1b[201~";
    const unsigned char b = p[0];
    if (b == 0x1B) {
        // With only ESC or ESC [ in the buffer, the end mark test below matches and waits, so an
        // answer is recognised once its third byte is there.
        if (n >= 3 && startsAs(p, n, "\x1b[>")) return parseReplyInPaste(p, n, final, family);
        if (!startsAs(p, n, endMark)) return drop(1);
        if (n < endMark.size()) return final ? drop(n) : needMore();
        Token t;
        t.kind = Token::Kind::PasteStart;  // the end mark: toggles back
        return take(endMark.size(), t);
    }
    // The flag lives in the decoder, so a CR LF pair split over two feeds still makes one line
    // end. A LF without a CR before it makes its own.
    const bool wasCr = afterCr;
    afterCr = b == '\r';
    if (b == '\r') return take(1, codeToken(kbEnter));
    if (b == '\n') return wasCr ? drop(1) : take(1, codeToken(kbEnter));
    if (b == '\t') return take(1, codeToken(kbTab));
    if (b < 0x20 || b == 0x7F) return drop(1);
    return parseChar(p, n, final);
}

// A token of a paste as the paste's text: a line end as LF, a tab, a character as UTF-8.
void appendToPaste(const Token& t, std::string& text) {
    if (t.kind != Token::Kind::Code) return;
    if (t.code == kbEnter)
        text += '\n';
    else if (t.code == kbTab)
        text += '\t';
    else if (t.unicode)
        utf8::append(text, t.unicode);
}

void emit(const Token& t, std::vector<DecodedInput>& out) {
    DecodedInput d;
    switch (t.kind) {
    case Token::Kind::None:
    case Token::Kind::PasteStart: return;
    case Token::Kind::Mouse:
        d.kind = DecodedInput::Kind::Mouse;
        d.mouse = t.mouse;
        break;
    case Token::Kind::Attributes:
        d.kind = DecodedInput::Kind::Attributes;
        d.attributes = t.attributes;
        break;
    case Token::Kind::Special: {
        const SpecialCodes& c = specialCodes[static_cast<int>(t.special)];
        // With several modifiers Ctrl wins over Alt and Alt over Shift: Ctrl-Shift-Ins gets
        // kbCtrlIns, while shiftState still shows both.
        d.key.keyCode = (t.mods & modCtrl)    ? c.ctrl
                        : (t.mods & modAlt)   ? c.alt
                        : (t.mods & modShift) ? c.shift
                                              : c.plain;
        d.key.shiftState = shiftStateFor(t.mods);
        break;
    }
    case Token::Kind::Code:
        // A character CP437 lacks has no key code but passes with its Unicode value; with neither
        // there is nothing to report.
        if (t.code == kbNoKey && !t.unicode) return;
        d.key.keyCode = t.code;
        d.key.shiftState = t.shiftState;
        d.key.unicode = t.unicode;
        break;
    }
    if (d.kind == DecodedInput::Kind::Key) d.key.kind = InputKind::Key;
    out.push_back(d);
}

}  // namespace

std::vector<InputEvent> pasteKeys(std::string_view text) {
    std::vector<DecodedInput> decoded;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    // Parsing as final matters: a needMore step has length 0 and would keep this loop on a
    // character cut off at the end.
    for (size_t i = 0; i < text.size();) {
        // as the decoder took them into the text: LF for a line end, Tab, characters
        const Step s = p[i] == '\n' ? take(1, codeToken(kbEnter)) : parseChar(p + i, text.size() - i, true);
        i += s.length;
        emit(s.token, decoded);
    }
    std::vector<InputEvent> keys;
    keys.reserve(decoded.size());
    for (const DecodedInput& d : decoded) keys.push_back(d.key);
    return keys;
}

void InputDecoder::endPaste(std::vector<DecodedInput>& out) {
    pasting_ = false;
    // A paste without text delivers no item, but paste mode has ended all the same.
    if (pasteText_.empty()) return;
    DecodedInput d;
    d.kind = DecodedInput::Kind::Paste;
    d.key.kind = InputKind::Paste;
    d.key.text = std::move(pasteText_);
    // The content of a moved-from string is unspecified, so it is emptied for the next paste.
    pasteText_.clear();
    out.push_back(std::move(d));
}

// With final set no parser answers needMore, so the buffer ends up empty; otherwise an unfinished
// rest stays at its front.
void InputDecoder::decode(bool final, std::vector<DecodedInput>& out) {
    size_t pos = 0;
    while (pos < buffer_.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(buffer_.data()) + pos;
        const size_t n = buffer_.size() - pos;
        Step s = pasting_       ? parsePaste(p, n, final, pasteAfterCr_, family_)
                 : p[0] == 0x1B ? parseEscape(p, n, final, family_)
                                : parseChar(p, n, final);
        if (s.needMore) break;
        pos += s.length;
        if (s.token.kind == Token::Kind::PasteStart) {
            if (pasting_) {
                endPaste(out);
            } else {
                // Takes effect within this loop, so bytes behind the mark in the same buffer
                // already go to parsePaste.
                pasting_ = true;
                pasteAfterCr_ = false;
                pasteText_.clear();
            }
        } else if (pasting_ && s.token.kind != Token::Kind::Attributes) {
            appendToPaste(s.token, pasteText_);
        } else {
            // An attributes answer met during a paste also comes here and is delivered before the
            // paste's own item.
            emit(s.token, out);
        }
    }
    buffer_.erase(0, pos);
}

void InputDecoder::feed(std::string_view bytes, int64_t nowMs, std::vector<DecodedInput>& out) {
    // Noted before the append, these two show below whether decode consumed anything. An old
    // unfinished part that merely grew keeps its start time; any other remainder starts at nowMs.
    const bool wasPending = !buffer_.empty();
    const size_t before = buffer_.size();
    buffer_.append(bytes);
    decode(false, out);
    // The wait runs from when the unfinished part began.
    if (!buffer_.empty() && (!wasPending || buffer_.size() != before + bytes.size())) pendingSinceMs_ = nowMs;
    // Each feed renews the paste's wait, so a slow paste is not cut off while bytes keep coming.
    if (pasting_) pasteLastMs_ = nowMs;
}

// Returns -1 when nothing is pending and no deadline applies. Buffered bytes go first, even during
// a paste, so a half-received end mark is settled after the escape wait.
int InputDecoder::msUntilTimeout(int64_t nowMs) const {
    int64_t due;
    if (!buffer_.empty())
        due = pendingSinceMs_ + escapeWaitMs;
    else if (pasting_)
        due = pasteLastMs_ + pasteWaitMs;
    else
        return -1;
    // An overdue deadline gives 0, since a negative result would read as having no deadline.
    const int64_t left = due - nowMs;
    return left < 0 ? 0 : static_cast<int>(left);
}

void InputDecoder::expire(int64_t nowMs, std::vector<DecodedInput>& out) {
    // A call before the deadline changes nothing. Once this has emptied the buffer, the paste test
    // below can end a stalled paste in the same call.
    if (!buffer_.empty() && nowMs >= pendingSinceMs_ + escapeWaitMs) decode(true, out);
    // A paste whose end mark never came (a terminal gone mid-paste) must not swallow every
    // key after it.
    if (buffer_.empty() && pasting_ && nowMs >= pasteLastMs_ + pasteWaitMs) endPaste(out);
}

}  // namespace term
