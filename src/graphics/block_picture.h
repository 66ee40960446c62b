#pragma once
// A picture in coloured block characters: each cell split into 1 x 2, 2 x 2 or 2 x 3
// pixels, drawn as the block glyph of its foreground pixels in two colours.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/indexed_image.h"
#include "terminal/picture.h"

namespace graphics {

enum class BlockSet {
    halves,     // ▀ ▄ █: in every font
    quadrants,  // ▘ ▝ ▖ ▗ and their mixes
    sextants,   // the 2 x 3 blocks of Unicode 13
};

struct BlockCell {
    char32_t glyph = U' ';
    std::uint8_t foreground = 0;
    std::uint8_t background = 0;
    bool operator==(const BlockCell&) const = default;
};

struct BlockPicture {
    int columns = 0;
    int rows = 0;
    std::vector<BlockCell> cells;  // row by row
    const BlockCell& at(int x, int y) const { return cells[std::size_t(y) * columns + x]; }
};

int blockColumnsPerCell(BlockSet set);
int blockRowsPerCell(BlockSet set);

// The image spread over columns x rows cells. A thin line or a dot pattern in part of a
// block pixel wins over the colour around it, so lines stay visible when shrunk.
BlockPicture renderBlocks(const IndexedImage& image, int columns, int rows, BlockSet set);

enum class BlockColours { ansi16, palette256, trueColour };

// The picture's texts as characters in their colour over the cells, at the cells their
// boxes fall on (pictureWidth x pictureHeight pixels over the picture's cells): a character
// a cell, centred on the box; a text whose cells another took moves a row down or up.
void overlayTexts(BlockPicture& picture, const std::vector<term::PictureText>& texts, int pictureWidth,
                  int pictureHeight);

// The bytes that draw the cells from column left, row top (0-based) on.
std::string encodeBlocks(const BlockPicture& picture, int left, int top, BlockColours colours);

}  // namespace graphics
