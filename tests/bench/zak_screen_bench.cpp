// What zak itself costs the terminal: bytes sent for its first screen, one keystroke, a box
// opened and closed, and the time until the first complete screen. Not a test (make bench).
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/counting_terminal.h"
#include "host/program_state.h"
#include "labelcore/zak_program.h"
#include "terminal/key_codes.h"

namespace {

using bench::CountingTerminal;
using Clock = std::chrono::steady_clock;

void run(term::ColourMode mode, const char* name) {
    // as an xterm takes them: REP and the erase sequences
    CountingTerminal device(mode, {true, true, true});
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
    const double startMs = std::chrono::duration<double, std::milli>(device.firstScreenAt() - started).count();
    std::printf("%-14s first screen %6zu  start-up box closed %5zu  keystroke %4zu  "
                "box opened %5zu  box closed %5zu  first screen after %.2f ms\n",
                name, firstScreen, boxClosed, keystroke, boxOpened, boxGone, startMs);
}

}  // namespace

int main() {
    host::ProgramRun programRun;
    std::printf("bytes zak sends to the terminal (80x25):\n");
    run(term::ColourMode::Ansi16, "16 colours");
    run(term::ColourMode::Palette256, "256 colours");
    run(term::ColourMode::TrueColour, "24-bit colour");
    return 0;
}
