/*
 * Keeps the bell hook in the run's state, so a new run starts silent; tone() calls it before the
 * wait, so time spent in the hook comes on top.
 */
#include "host/tone.h"

#include "host/clock.h"
#include "host/program_state.h"

namespace host {
namespace {
struct Bell {
    BellHook hook;
};

BellHook& bell() { return programState().part<Bell>().hook; }
}  // namespace

void setBellHook(BellHook hook) { bell() = std::move(hook); }

void tone(int hz, int ms) {
    if (bell()) bell()(hz, ms);
    delayMs(ms);
}

void delayMs(int ms) {
    // Zero or less returns without touching the clock.
    if (ms > 0) clock().sleepMs(ms);
}

}  // namespace host
