#include "escp/page_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "escp/page_painter.h"
#include "graphics/indexed_image.h"
#include "graphics/png_file.h"

namespace escp {
namespace {

constexpr int largestImageSide = 32767;  // cairo's limit

// The greys of the standard colours, darkest first: enough shades for the edges of dots,
// and a picture of one byte a pixel is quick to compress.
constexpr std::array<uint8_t, 4> greys = {0, 8, 7, 15};

uint8_t greyOf(int level) { return greys[static_cast<size_t>(std::min(3, (level * 4) / 256))]; }

}  // namespace

PageImage::PageImage(const Page& page, const PrinterFonts& fonts, int dpi) {
    if (dpi < 1 || dpi > maxDpi) return;
    const double scale = double(dpi) / unitsPerInch;
    const double w = std::ceil(page.width * scale);
    const double h = std::ceil(page.height * scale);
    if (w < 1 || h < 1 || w > largestImageSide || h > largestImageSide) return;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(w), int(h));
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        return;
    }
    width_ = int(w);
    height_ = int(h);
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    PagePainter painter(fonts, scale);
    painter.paint(cr, page);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

PageImage::~PageImage() {
    if (surface_) cairo_surface_destroy(surface_);
}

bool PageImage::inked(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    uint32_t pixel;
    const unsigned char* at = data + y * stride + x * 4;
    std::memcpy(&pixel, at, sizeof pixel);
    const int green = (pixel >> 8) & 0xFF;
    return green < 128;
}

std::optional<std::string> PageImage::png() const {
    if (!surface_) return std::nullopt;
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<uint8_t> shades(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        const unsigned char* row = data + y * stride;
        for (int x = 0; x < width_; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + x * 4, sizeof pixel);
            shades[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
                greyOf((pixel >> 8) & 0xFF);
        }
    }
    const std::vector<uint8_t> bytes = graphics::encodePng(graphics::IndexedImage{width_, height_, shades});
    if (bytes.empty()) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace escp
