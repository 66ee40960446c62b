#pragma once
// The 640 x 350 picture in the 16 standard colours, with the drawing settings and
// operations the preview uses. Every corner given is inclusive; nothing outside the
// canvas is drawn, nothing inside is clipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/colours.h"
#include "graphics/font_set.h"
#include "graphics/indexed_image.h"

namespace graphics {

enum class FillStyle { solid, closeDots };
enum class TextFont { bitmap8x8, triplex, small };
enum class HorizontalJustify { left, centre, right };
enum class VerticalJustify { top, centre, bottom };

// A text as it was drawn: its box in pixels, colour and CP437 characters.
struct DrawnText {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::uint8_t colour = 0;
    std::string text;
    bool operator==(const DrawnText&) const = default;
};

class Canvas {
public:
    static constexpr int standardWidth = 640;
    static constexpr int standardHeight = 350;

    explicit Canvas(const FontSet& fonts = standardFonts(), int width = standardWidth, int height = standardHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint8_t pixel(int x, int y) const;
    void putPixel(int x, int y, std::uint8_t colour);
    bool operator==(const Canvas& other) const { return pixels_ == other.pixels_; }
    IndexedImage image() const { return {width_, height_, pixels_}; }

    void setColor(std::uint8_t colour) { colour_ = colour; }
    void setFillStyle(FillStyle style, std::uint8_t colour) { fillStyle_ = style, fillColour_ = colour; }
    // 1 or 3 pixels; a 3-pixel line is its 1-pixel line with a neighbour on either side
    // (across the line; a rectangle also around its corners).
    void setLineStyle(int thickness) { thickness_ = thickness; }
    void setTextStyle(TextFont font, int size) { font_ = font, textSize_ = size; }
    void setTextJustify(HorizontalJustify h, VerticalJustify v) { horizontal_ = h, vertical_ = v; }

    std::uint8_t color() const { return colour_; }
    int lineThickness() const { return thickness_; }
    TextFont textFont() const { return font_; }
    int textSize() const { return textSize_; }

    // Filled in the fill style and colour, without an outline.
    void bar(int x1, int y1, int x2, int y2);
    // The bar, outlined in the line colour and style, with a side face depth pixels deep to
    // the upper right and, when top is set, the top face.
    void bar3d(int x1, int y1, int x2, int y2, int depth, bool top);
    void rectangle(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2);
    // The text in the current colour, font, size and alignment, without a background.
    void outTextXY(int x, int y, std::string_view cp437);
    int textWidth(std::string_view cp437) const;
    int textHeight() const;
    // The texts now to be seen, in drawing order: one drawn again at its place replaces
    // itself, one a bar covers (its middle under the bar) is gone.
    const std::vector<DrawnText>& texts() const { return texts_; }

    const FontSet& fonts() const { return fonts_; }

private:
    void thinLine(int x1, int y1, int x2, int y2, std::uint8_t colour);

    const FontSet& fonts_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::vector<DrawnText> texts_;
    std::uint8_t colour_ = white;
    FillStyle fillStyle_ = FillStyle::solid;
    std::uint8_t fillColour_ = white;
    int thickness_ = 1;
    TextFont font_ = TextFont::bitmap8x8;
    int textSize_ = 1;
    HorizontalJustify horizontal_ = HorizontalJustify::left;
    VerticalJustify vertical_ = VerticalJustify::top;
};

}  // namespace graphics
