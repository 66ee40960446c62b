#pragma once
// The headless terminal, but every present also goes through the real output encoder, so a
// benchmark sees the bytes a terminal would receive.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "terminal/headless_terminal.h"
#include "terminal/screen_encoder.h"

namespace bench {

class CountingTerminal : public term::HeadlessTerminal {
public:
    using Clock = std::chrono::steady_clock;

    // sequences: what the terminal type allows beyond moves and characters (REP, ECH, EL)
    explicit CountingTerminal(term::ColourMode mode, term::ScreenSequences sequences = {})
        : encoder_(mode, sequences) {}

    void present(const term::ScreenBuffer& screen) override {
        HeadlessTerminal::present(screen);
        std::string out;
        encoder_.encode(screen, out);
        bytes_ += out.size();
        if (std::getenv("BENCH_DUMP")) std::fwrite(out.data(), 1, out.size(), stderr);
        if (firstScreenAt_ == Clock::time_point{}) firstScreenAt_ = Clock::now();
    }
    void invalidate() override {
        HeadlessTerminal::invalidate();
        encoder_.invalidate();
    }

    // Bytes sent since the last call.
    size_t takeBytes() {
        size_t b = bytes_;
        bytes_ = 0;
        return b;
    }
    Clock::time_point firstScreenAt() const { return firstScreenAt_; }

private:
    term::ScreenEncoder encoder_;
    size_t bytes_ = 0;
    Clock::time_point firstScreenAt_{};
};

}  // namespace bench
