#pragma once
// Turns the bytes a terminal sends into PC key codes and raw mouse reports.
// Pure: no I/O, no clock of its own; the caller passes the time with the bytes and
// asks how long it may wait before an unfinished sequence counts as typed keys
// (a lone Esc, Alt-[ ...).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/input_event.h"

namespace term {

// Terminals that disagree about a few sequences (F13-F20, shifted arrows).
enum class TerminalFamily : uint8_t { Xterm, Rxvt, Linux };

// A mouse report as the terminal sent it, before clicks and drags are worked out.
struct MouseReport {
    int button = 0;       // 0 left, 1 middle, 2 right, 3 none (release), 64/65 wheel
    bool press = true;    // false: released
    bool motion = false;  // moved with the button held
    int x = 0;            // 0-based
    int y = 0;
    uint8_t shiftState = 0;
};

// The terminal's answer to the secondary device attributes request (CSI > type ; version
// ; ... c): for the terminal layer, never a key.
struct DeviceAttributes {
    std::array<int, 8> params{};  // absent ones 0
    int count = 0;
    std::span<const int> values() const { return {params.data(), static_cast<size_t>(count)}; }
};

struct DecodedInput {
    enum class Kind : uint8_t { Key, Mouse, Paste, Attributes };
    Kind kind = Kind::Key;
    InputEvent key;               // kind Key: InputKind::Key with keyCode and shiftState; Paste: InputKind::Paste
    MouseReport mouse;            // kind Mouse
    DeviceAttributes attributes;  // kind Attributes
};

// The keys that typing a paste's text gives (InputEvent::text): Enter for each line end, Tab,
// and each character with its PC key code where CP437 has it.
std::vector<InputEvent> pasteKeys(std::string_view text);

// A bracketed paste is collected and delivered whole, as one Paste item, when its end mark
// comes; one whose end mark never comes ends with what it has after pasteWaitMs without a byte.
// A device attributes answer is an Attributes item wherever it comes, in a paste too.
class InputDecoder {
public:
    // How long an Esc may wait for the rest of a sequence.
    static constexpr int escapeWaitMs = 50;
    static constexpr int pasteWaitMs = 1000;

    explicit InputDecoder(TerminalFamily family = TerminalFamily::Xterm) : family_(family) {}

    // Decodes what it can; an unfinished tail is kept for the next call.
    void feed(std::string_view bytes, int64_t nowMs, std::vector<DecodedInput>& out);
    // Milliseconds until expire() should run; -1 when nothing waits.
    int msUntilTimeout(int64_t nowMs) const;
    // Once the wait is over, takes what waits as complete (a lone Esc becomes kbEsc, an
    // unterminated paste what it has).
    void expire(int64_t nowMs, std::vector<DecodedInput>& out);

    bool pasting() const { return pasting_; }
    bool pending() const { return !buffer_.empty(); }

private:
    void decode(bool final, std::vector<DecodedInput>& out);
    void endPaste(std::vector<DecodedInput>& out);

    TerminalFamily family_;
    std::string buffer_;
    int64_t pendingSinceMs_ = 0;
    bool pasting_ = false;
    bool pasteAfterCr_ = false;  // CR LF in a paste is one line end
    std::string pasteText_;
    int64_t pasteLastMs_ = 0;  // when the paste's last bytes came
};

}  // namespace term
