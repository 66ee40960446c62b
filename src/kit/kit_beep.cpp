/*
 * Plays the kit's tone through playTone, so an installed tone handler receives it; pitch and
 * length live in the program state.
 */
#include "kit/kit_beep.h"

#include "host/program_state.h"
#include "kit/kit_hooks.h"

namespace kit {

namespace {
constexpr int kDefaultHz = 500;
constexpr int kDefaultMs = 200;
struct Beep {
    int beepHz = kDefaultHz;
    int beepMs = kDefaultMs;
};

Beep& beep() { return host::programState().part<Beep>(); }
}  // namespace

void kitBeep() { playTone(beep().beepHz, beep().beepMs); }

void resetKitBeep() { beep() = Beep{}; }

}  // namespace kit
