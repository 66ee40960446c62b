#pragma once
// A read-only view of pixels in the 16 standard colours, row by row from the top left:
// what the presenters encode (a canvas, or a picture the terminal holds).
#include <cstdint>
#include <span>

namespace graphics {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> pixels;  // width * height colour numbers

    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * width + x] & 0x0F; }
};

}  // namespace graphics
