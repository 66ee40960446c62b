#pragma once
// Framed boxes with centred captions, drawn straight onto the kit's screen.
#include <cstdint>
#include <string_view>

namespace kit {

// Frame style codes; any other code draws the single line.
inline constexpr uint8_t kBoxDouble = 205;
inline constexpr uint8_t kBoxHalfBlocks = 220;
inline constexpr uint8_t kBoxSquares = 254;
inline constexpr uint8_t kBoxSingle = 196;

struct FrameChars {
    uint8_t topLeft, topRight, bottomLeft, bottomRight, top, bottom, left, right;
};
FrameChars frameChars(uint8_t style);

// Caption colours, 15 (white) at start; the background stays the current one.
void setCaptionColours(uint8_t topColour, uint8_t bottomColour);

// Corners at (left, top) and (right, bottom), window-relative. With clear set the box's
// rectangle is blanked first. A caption is drawn only when it is not empty and at most
// right - left - 2 long, from column (right - left) / 2 + left - length / 2.
void drawBox(int left, int top, int right, int bottom, uint8_t style, bool clear, std::string_view topCaption,
             std::string_view bottomCaption);

// Caption colours back to their start values.
void resetBoxState();

}  // namespace kit
