#pragma once
// The international character sets of ESC R: twelve ASCII codes print as national letters.
#include <cstdint>

namespace escp {

// The CP437 code printed for an ASCII code under the character set of ESC R n; codes the set
// does not change, and sets the printer does not have, print as they are.
uint8_t nationalCharacter(int set, uint8_t code);

}  // namespace escp
