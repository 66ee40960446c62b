/*
 * Draws frames with captions on the text screen. drawBox() clears first, as that also covers the
 * border, and writes the captions last, since they lie on the frame's lines. The caption colours
 * are kept in the run's state: a change counts for boxes drawn later and ends with the run.
 */
#include "kit/box.h"

#include <string>

#include "host/program_state.h"
#include "kit/text_screen.h"

namespace kit {

namespace {

struct FrameStyle {
    uint8_t code;
    FrameChars chars;
};

constexpr FrameStyle frameStyles[] = {
    {kBoxDouble, {201, 187, 200, 188, 205, 205, 186, 186}},
    {kBoxHalfBlocks, {220, 220, 223, 223, 220, 223, 221, 222}},
    {kBoxSquares, {254, 254, 254, 254, 254, 254, 254, 254}},
};
// The frame for each style code the table lacks, so an unknown code still draws a box.
constexpr FrameChars singleFrame{218, 191, 192, 217, 196, 196, 179, 179};

struct CaptionColours {
    uint8_t topCaptionColour = 15;
    uint8_t bottomCaptionColour = 15;
};

CaptionColours& captions() { return host::programState().part<CaptionColours>(); }

void drawCaption(int left, int right, int row, std::string_view caption, uint8_t colour) {
    int length = static_cast<int>(caption.size());
    // A caption that is too long is left out whole, not cut. With left 0 and right 10 the limit is
    // 8 characters.
    if (length == 0 || length > right - left - 2) return;
    // setTextColour changes the screen's current attribute, so the caller's is put back
    // afterwards.
    uint8_t saved = textAttribute();
    setTextColour(colour);
    // With left 0, right 10 and 3 characters it starts at 5 + 0 - 1 = 4 and fills columns 4 to 6.
    writeAt((right - left) / 2 + left - length / 2, row, caption);
    setTextAttribute(saved);
}

}  // namespace

FrameChars frameChars(uint8_t style) {
    for (const FrameStyle& frame : frameStyles)
        if (frame.code == style) return frame.chars;
    return singleFrame;
}

void setCaptionColours(uint8_t topColour, uint8_t bottomColour) {
    captions().topCaptionColour = topColour;
    captions().bottomCaptionColour = bottomColour;
}

void drawBox(int left, int top, int right, int bottom, uint8_t style, bool clear, std::string_view topCaption,
             std::string_view bottomCaption) {
    const FrameChars c = frameChars(style);
    if (clear)
        for (int row = top; row <= bottom; ++row) drawHorizontalLine(left, row, ' ', right - left + 1);
    // The lines spare the corners: with left 0 and right 10 this one has 9 characters, from column
    // 1 to 9.
    drawHorizontalLine(left + 1, top, c.top, right - left - 1);
    drawHorizontalLine(left + 1, bottom, c.bottom, right - left - 1);
    drawVerticalLine(left, top + 1, c.left, bottom - top - 1);
    drawVerticalLine(right, top + 1, c.right, bottom - top - 1);
    writeAt(left, top, std::string(1, static_cast<char>(c.topLeft)));
    writeAt(right, top, std::string(1, static_cast<char>(c.topRight)));
    writeAt(left, bottom, std::string(1, static_cast<char>(c.bottomLeft)));
    writeAt(right, bottom, std::string(1, static_cast<char>(c.bottomRight)));
    drawCaption(left, right, top, topCaption, captions().topCaptionColour);
    drawCaption(left, right, bottom, bottomCaption, captions().bottomCaptionColour);
}

// The same values CaptionColours starts with; the two must be changed together.
void resetBoxState() { setCaptionColours(15, 15); }

}  // namespace kit
