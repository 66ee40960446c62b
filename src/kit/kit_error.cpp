/*
 * Keeps one error byte in the program state. Each set overwrites the code before it, so read it
 * before the next reporting call.
 */
#include "kit/kit_error.h"

#include "host/program_state.h"

namespace kit {

namespace {

struct KitError {
    uint8_t lastError = kitOk;
};

uint8_t& lastError() { return host::programState().part<KitError>().lastError; }

}  // namespace

uint8_t kitError() { return lastError(); }

uint8_t takeKitError() {
    const uint8_t code = lastError();
    lastError() = kitOk;
    return code;
}

void setKitError(uint8_t code) { lastError() = code; }

}  // namespace kit
