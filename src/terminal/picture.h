#pragma once
// A picture shown over an area of cells (a 16-colour canvas), and the interface of what
// turns one into terminal bytes (sixel, kitty graphics, coloured blocks ...).
#include <cstdint>
#include <string>
#include <vector>

namespace term {

// A text of the picture where it was drawn: its box in pixels, its colour and characters,
// for presenters that show texts as characters rather than as pixels.
struct PictureText {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    uint8_t colour = 0;
    std::u32string text;
    bool operator==(const PictureText&) const = default;
};

// Pixels row by row from the top left, each an index into the 16 standard colours.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;     // width * height entries
    std::vector<PictureText> texts;  // in drawing order

    Picture() = default;
    Picture(int w, int h, uint8_t colour = 0)
        : width(w), height(h), pixels(static_cast<size_t>(w > 0 && h > 0 ? w * h : 0), colour) {}
    uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool operator==(const Picture&) const = default;
};

// Screen cells, right and bottom excluded.
struct CellArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const CellArea&) const = default;
};

// The size of one cell in pixels as the terminal reports it; 0 where it does not.
struct CellPixels {
    int width = 0;
    int height = 0;
    bool operator==(const CellPixels&) const = default;
};

class PicturePresenter {
public:
    virtual ~PicturePresenter() = default;
    // Bytes that draw picture over area (already clipped to the screen). They may move
    // the cursor and change colours; the terminal assumes nothing of either afterwards.
    virtual std::string show(const Picture& picture, const CellArea& area, const CellPixels& cell) = 0;
    // Bytes that take the picture shown over area off the terminal (its cells are
    // repainted right after); empty where repainting the cells is enough.
    virtual std::string remove(const CellArea& area) = 0;
};

}  // namespace term
