#pragma once
// Number conversions for typed-in values (decimal comma accepted); they report through kitError.
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// Blanks removed, "," read as "."; 0 and kitError 21 when that is not a number.
double parseReal(std::string_view text);
// Blanks removed; "." or "," or a value outside -32768..32767 fails with 0 and kitError 20.
// A value given with an exponent is cut to its whole part.
int16_t parseInteger(std::string_view text);

bool inRange(int lo, int hi, int value);
bool inRange(long lo, long hi, long value);
bool inRange(double lo, double hi, double value);

// A count in decimal digits when it fits in width characters; else in K (1024), M, G or T
// units with that letter, the first that fits (rounded down). Not padded.
std::string numberInWidth(int64_t value, int width);

// Right-aligned in at least width characters, with the given number of decimals.
std::string formatReal(double value, int width, int decimals);

}  // namespace kit
