/*
 * Holds one code for the whole program; a later setKitError replaces an unread one.
 */
#include "kit/kit_error.h"

namespace kit {

namespace {
uint8_t lastError = kitOk;
}

uint8_t kitError() { return lastError; }

uint8_t takeKitError() {
    uint8_t code = lastError;
    lastError = kitOk;
    return code;
}

void setKitError(uint8_t code) { lastError = code; }

}  // namespace kit
