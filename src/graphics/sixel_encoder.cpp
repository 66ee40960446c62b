/*
 * Writes an image as sixel text: a header with the size, the 16 colour registers, then bands of
 * six pixel rows. A band is drawn once for each colour found in it, and each pass sets only that
 * colour's pixels, so the passes together make up the band. Equal columns next to each other are
 * gathered and sent through appendRun.
 */
#include "graphics/sixel_encoder.h"

#include <algorithm>
#include <array>

#include "graphics/colours.h"

namespace graphics {
namespace {

constexpr int bandHeight = 6;

void appendRun(std::string& out, char sixel, int count) {
    if (count <= 0) return;
    // The short form "!4~" pays off only from four on; for three it would be as long as the plain
    // characters.
    if (count > 3) {
        out += '!';
        out += std::to_string(count);
        out += sixel;
    } else {
        out.append(std::size_t(count), sixel);
    }
}

// Registers take 0 to 100. Adding 127 rounds to the nearest: 170 gives 17127 / 255 = 67.
int percent(std::uint8_t v) { return (v * 100 + 127) / 255; }

}  // namespace

std::string encodeSixel(const IndexedImage& image) {
    std::string out = "\x1bP0;1;0q";  // pixels left 0 keep what is behind them
    out += "\"1;1;" + std::to_string(image.width) + ";" + std::to_string(image.height);
    for (int c = 0; c < 16; ++c) {
        const Rgb rgb = standardColours[c];
        out += "#" + std::to_string(c) + ";2;" + std::to_string(percent(rgb.r)) + ";" + std::to_string(percent(rgb.g)) +
               ";" + std::to_string(percent(rgb.b));
    }
    std::string row;
    for (int top = 0; top < image.height; top += bandHeight) {
        // The last band may be lower: with a height of 20 it starts at 18 and has 2 rows.
        const int rows = std::min(bandHeight, image.height - top);
        // Which colours the band uses, so unused registers cost nothing.
        std::array<bool, 16> used{};
        for (int y = top; y < top + rows; ++y)
            for (int x = 0; x < image.width; ++x) used[image.at(x, y)] = true;
        bool firstColour = true;
        for (int c = 0; c < 16; ++c) {
            if (!used[c]) continue;
            // '$' goes back to the left edge of the same band, so the next colour is laid over the
            // previous ones.
            if (!firstColour) out += '$';
            firstColour = false;
            out += '#' + std::to_string(c);
            // No sixel is 0, so the first column always starts a new run, and appendRun drops the
            // empty one before it.
            char runChar = 0;
            int runLength = 0;
            for (int x = 0; x < image.width; ++x) {
                int bits = 0;
                for (int dy = 0; dy < rows; ++dy)
                    if (image.at(x, top + dy) == c) bits |= 1 << dy;
                // Bit 0 is the top row. Rows 0 and 2 give bits 5 and the character 'D'; the range
                // runs from '?' for none to '~' for all six.
                const char sixel = char(63 + bits);
                if (sixel == runChar) {
                    ++runLength;
                    continue;
                }
                appendRun(out, runChar, runLength);
                runChar = sixel;
                runLength = 1;
            }
            // Trailing empty columns need not be sent.
            if (runChar != 63) appendRun(out, runChar, runLength);
        }
        // '-' moves down to the next band. It is left out after the last one, so the picture does
        // not claim a further band.
        if (top + bandHeight < image.height) out += '-';
    }
    out += "\x1b\\";
    return out;
}

}  // namespace graphics
