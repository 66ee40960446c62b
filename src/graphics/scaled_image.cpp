/*
 * Resamples an image once, in the constructor, into pixels of its own, which image() then lends
 * out as a view.
 */
#include "graphics/scaled_image.h"

namespace graphics {

// A width or height of zero or less gives no pixels, and the loops do not run.
ScaledImage::ScaledImage(const IndexedImage& source, int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width > 0 ? width : 0) * (height > 0 ? height : 0)) {
    for (int y = 0; y < height_; ++y) {
        // Doubling keeps the half pixel of the centre in whole numbers. From 4 rows to 2, rows 0
        // and 1 take source rows 1 and 3. The result stays below source.height.
        const int sy = int((2LL * y + 1) * source.height / (2LL * height_));
        for (int x = 0; x < width_; ++x) {
            const int sx = int((2LL * x + 1) * source.width / (2LL * width_));
            pixels_[std::size_t(y) * width_ + x] = source.at(sx, sy);
        }
    }
}

}  // namespace graphics
