#include "kit/key_table.h"

#include "kit/kit_hooks.h"
#include "terminal/key_codes.h"

namespace kit {

namespace {

// A run of consecutive scan codes whose results count down from firstResult.
struct KeyRun {
    uint8_t firstScan;
    uint8_t count;
    uint8_t firstResult;
};

constexpr KeyRun keyRuns[] = {
    {16, 10, 209},   // Alt-Q .. Alt-P
    {30, 9, 199},    // Alt-A .. Alt-L
    {44, 7, 190},    // Alt-Z .. Alt-M
    {59, 10, 250},   // F1 .. F10
    {71, 1, 173},    // Home
    {72, 1, 161},    // Up
    {73, 1, 172},    // PgUp
    {75, 1, 158},    // Left
    {77, 1, 159},    // Right
    {79, 1, 171},    // End
    {80, 1, 160},    // Down
    {81, 1, 170},    // PgDn
    {82, 1, 163},    // Ins
    {83, 1, 162},    // Del
    {84, 10, 240},   // Shift-F1 .. Shift-F10
    {94, 5, 230},    // Ctrl-F1 .. Ctrl-F5
    {99, 5, 224},    // Ctrl-F6 .. Ctrl-F10: 225 stays unused
    {104, 10, 219},  // Alt-F1 .. Alt-F10
    {114, 1, 165},   // Ctrl-PrtSc
    {115, 1, 169},   // Ctrl-Left
    {116, 1, 168},   // Ctrl-Right
    {117, 1, 167},   // Ctrl-End
    {118, 1, 166},   // Ctrl-PgDn
    {119, 1, 157},   // Ctrl-Home
    {120, 10, 183},  // Alt-1 .. Alt-0
};

uint8_t translateScanCode(uint8_t scan) {
    for (const KeyRun& run : keyRuns)
        if (scan >= run.firstScan && scan < run.firstScan + run.count)
            return static_cast<uint8_t>(run.firstResult - (scan - run.firstScan));
    return 0;
}

}  // namespace

uint8_t translateKey(uint16_t biosKey) {
    uint8_t character = term::charCode(biosKey);
    uint8_t scan = term::scanCode(biosKey);
    // 0xE0 with a scan code is the grey cursor block of an extended keyboard.
    if (character == 0 || (character == 0xE0 && scan != 0)) return translateScanCode(scan);
    return character == 27 ? kitKeyEsc : character;
}

uint8_t readKeyCode() { return translateKey(nextKey()); }

void waitForKey(uint8_t code) {
    if (!hasKeySource()) return;
    while (readKeyCode() != code) {}
}

}  // namespace kit
