#pragma once
// Pictures as PNG files: 8-bit palette images of the 16 standard colours.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/indexed_image.h"

namespace graphics {

std::vector<std::uint8_t> encodePng(const IndexedImage& image);
// False when the file cannot be written completely.
bool writePngFile(const IndexedImage& image, const std::string& path);

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel
};
// Any PNG read back as RGB (for checking what was written).
std::optional<RgbImage> decodePng(const std::vector<std::uint8_t>& bytes);

}  // namespace graphics
