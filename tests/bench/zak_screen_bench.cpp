// What zak itself costs the terminal: bytes sent for its first screen, one keystroke, a box
// opened and closed, and the time until the first complete screen. Not a test (make bench).
#include <chrono>
#include <cstdio>
#include <string>

#include "labelcore/zak_program.h"
#include "terminal/headless_terminal.h"
#include "terminal/key_codes.h"
#include "terminal/screen_encoder.h"

namespace {

using Clock = std::chrono::steady_clock;

// The headless terminal, but every present also goes through the real output encoder.
class CountingTerminal : public term::HeadlessTerminal {
public:
    explicit CountingTerminal(term::ColourMode mode) : encoder_(mode) {}

    void present(const term::ScreenBuffer& screen) override {
        HeadlessTerminal::present(screen);
        std::string out;
        encoder_.encode(screen, out);
        bytes_ += out.size();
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

void run(term::ColourMode mode, const char* name) {
    CountingTerminal device(mode);
    size_t firstScreen = 0, boxClosed = 0, keystroke = 0, boxOpened = 0, boxGone = 0;
    const auto started = Clock::now();
    device.script()
        .call([&] { firstScreen = device.takeBytes(); })  // desktop with the start-up box
        .key(term::kbEnter)
        .call([&] { boxClosed = device.takeBytes(); })
        .key(term::kbAltF4)  // calculator
        .call([&] { device.takeBytes(); })
        .typeText("7")
        .call([&] { keystroke = device.takeBytes(); })
        .key(term::kbF9)
        .call([&] { device.takeBytes(); })
        .key(term::kbAltC)  // the copyright box
        .call([&] { boxOpened = device.takeBytes(); })
        .key(term::kbEnter)
        .call([&] { boxGone = device.takeBytes(); })
        .key(term::kbAltX);
    labelcore::runZak(device, true);
    const double startMs =
        std::chrono::duration<double, std::milli>(device.firstScreenAt() - started).count();
    std::printf("%-14s first screen %6zu  start-up box closed %5zu  keystroke %4zu  "
                "box opened %5zu  box closed %5zu  first screen after %.2f ms\n",
                name, firstScreen, boxClosed, keystroke, boxOpened, boxGone, startMs);
}

}  // namespace

int main() {
    std::printf("bytes zak sends to the terminal (80x25):\n");
    run(term::ColourMode::Ansi16, "16 colours");
    run(term::ColourMode::Palette256, "256 colours");
    run(term::ColourMode::TrueColour, "24-bit colour");
    return 0;
}
