#pragma once
// Sixel graphics: the image as one device control string, its 16 colours as registers.
#include <string>

#include "graphics/indexed_image.h"

namespace graphics {

// The image exactly as given, pixel for pixel; the caller scales it first when needed.
std::string encodeSixel(const IndexedImage& image);

}  // namespace graphics
