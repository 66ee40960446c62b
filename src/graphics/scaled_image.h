#pragma once
// An indexed image brought to another pixel size, each target pixel taking the source pixel
// under its centre.
#include <cstdint>
#include <vector>

#include "graphics/indexed_image.h"

namespace graphics {

class ScaledImage {
public:
    ScaledImage(const IndexedImage& source, int width, int height);
    IndexedImage image() const { return {width_, height_, pixels_}; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace graphics
