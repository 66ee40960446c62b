#include "kit/kit_beep.h"

#include "kit/kit_hooks.h"

namespace kit {

namespace {
constexpr int kDefaultHz = 500;
constexpr int kDefaultMs = 200;
int beepHz = kDefaultHz;
int beepMs = kDefaultMs;
}  // namespace

void kitBeep() { playTone(beepHz, beepMs); }

void resetKitBeep() {
    beepHz = kDefaultHz;
    beepMs = kDefaultMs;
}

}  // namespace kit
