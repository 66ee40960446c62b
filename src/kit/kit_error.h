#pragma once
// The kit's shared error byte: set by the text and number functions, read by whoever cares.
#include <cstdint>

namespace kit {

enum KitErrorCode : uint8_t {
    kitOk = 0,
    kitFileNotOpened = 1,  // countFileLines
    kitEmptyText = 10,     // removeBlanks, trimRight
    kitNotInteger = 20,    // parseInteger
    kitNotReal = 21,       // parseReal
};

// The current code, left as it is.
uint8_t kitError();
// The current code; the code is 0 afterwards.
uint8_t takeKitError();
void setKitError(uint8_t code);

}  // namespace kit
