#pragma once
// The kitty graphics protocol: the image sent as compressed RGB in base64 chunks, placed
// over a number of cells, which the terminal scales it to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/indexed_image.h"

namespace graphics {

// The picture's own image number; showing it again replaces it.
inline constexpr int kittyImageId = 7001;

std::string encodeKitty(const IndexedImage& image, int columns, int rows);
// Takes the image off the screen and out of the terminal's memory.
std::string kittyDelete();
// Asks whether the terminal speaks the protocol: it answers with the image number and "OK".
std::string kittyQuery();

std::string base64Encode(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> base64Decode(std::string_view text);

}  // namespace graphics
