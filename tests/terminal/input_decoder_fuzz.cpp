// Feeds arbitrary bytes, in arbitrary pieces and at arbitrary times, to the input decoder.
// Built for libFuzzer when clang is there, else driven by a pseudo-random byte stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "terminal/input_decoder.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto family = static_cast<term::TerminalFamily>(data[0] % 3);
    term::InputDecoder decoder(family);
    std::vector<term::DecodedInput> out;
    int64_t now = 0;
    size_t pos = 1;
    while (pos < size) {
        // Each piece: a length byte, a time step byte, then the bytes.
        const size_t len = data[pos] % 32;
        const int step = pos + 1 < size ? data[pos + 1] % 80 : 0;
        pos += 2;
        const size_t take = pos < size ? std::min(len, size - pos) : 0;
        now += step;
        decoder.expire(now, out);
        decoder.feed(std::string_view(reinterpret_cast<const char*>(data) + (pos < size ? pos : size), take), now, out);
        pos += take;
        const int wait = decoder.msUntilTimeout(now);
        // an unfinished sequence waits briefly; a paste without its end mark a little longer
        check(wait <= (decoder.pending() ? term::InputDecoder::escapeWaitMs : term::InputDecoder::pasteWaitMs));
        check((decoder.pending() || decoder.pasting()) == (wait >= 0));
    }
    decoder.expire(now + term::InputDecoder::pasteWaitMs, out);
    check(!decoder.pending() && !decoder.pasting());  // nothing may stall the input once the wait is over
    for (const auto& item : out) {
        if (item.kind == term::DecodedInput::Kind::Paste) {
            check(item.key.kind == term::InputKind::Paste && !item.key.text.empty());
            check(utf8::isValid(item.key.text));
            // no control character but the line end and the tab
            for (const char c : item.key.text)
                check(c == '\n' || c == '\t' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F));
        } else if (item.kind == term::DecodedInput::Kind::Key) {
            check(item.key.kind == term::InputKind::Key);
            // A key without a PC code is a character CP437 lacks, never a control.
            check(item.key.keyCode != 0 || (item.key.unicode >= 0xA0 && cp437::fromUnicode(item.key.unicode) < 0));
        } else if (item.kind == term::DecodedInput::Kind::Attributes) {
            check(item.attributes.count >= 0 && item.attributes.count <= 8);
            for (const int p : item.attributes.values()) check(p >= 0);
        } else {
            check(item.mouse.x >= 0 && item.mouse.y >= 0);
        }
    }
    return 0;
}

#ifdef DECODER_FUZZ_STANDALONE
#include "fuzz/random_replay.h"

int main() {
    // Bytes drawn mostly from the ones sequences are made of, so sequences get built.
    // clang-format off
    static const char letters[] = "\x1b[O;<>~$^@0123456789ABCDHFPQRSMmc\x7f\r\n\xc3\xa4\xe2\x95\x90" "az\x00";
    // clang-format on
    fuzztest::replayRandomInputs("decoder", 12345, {letters, sizeof letters - 1}, 200, 4, 20000);
    return 0;
}
#endif
