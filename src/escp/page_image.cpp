/*
 * Paints one page into a cairo image surface on construction, then answers pixel queries and
 * encodes PNG data from that surface. Everything hangs on surface_: it stays null when the
 * resolution or size is refused or cairo cannot make the image, and inked then gives false and png
 * nullopt.
 */
#include "escp/page_image.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "escp/page_painter.h"

namespace escp {
namespace {

constexpr int largestImageSide = 32767;  // cairo's limit

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PageImage::PageImage(const Page& page, const PrinterFonts& fonts, int dpi) {
    if (dpi < 1 || dpi > maxDpi) return;
    // At 180 dpi the scale is 180 / 2160 = 1/12, so paper 17280 units wide becomes 1440 pixels.
    const double scale = double(dpi) / unitsPerInch;
    const double w = std::ceil(page.width * scale);
    const double h = std::ceil(page.height * scale);
    // The sizes are compared as doubles, before the conversion to int; a page of height 0 is
    // refused here too.
    if (w < 1 || h < 1 || w > largestImageSide || h > largestImageSide) return;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(w), int(h));
    // On failure cairo returns an error surface, not null, and that must be destroyed as well.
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
    PagePainter painter(fonts);
    painter.paint(cr, page);
    cairo_destroy(cr);
    // Drawing still pending must reach the pixel memory before inked reads it directly.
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
    // The painter uses only black and white, so one channel is enough to tell how dark a pixel is.
    const int green = (pixel >> 8) & 0xFF;
    return green < 128;
}

std::optional<std::string> PageImage::png() const {
    if (!surface_) return std::nullopt;
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surface_, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return bytes;
}

}  // namespace escp
