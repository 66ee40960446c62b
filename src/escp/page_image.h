#pragma once
// A printed page as a picture at a chosen resolution: for PNG files, and for looking at
// single pixels.
#include <cairo.h>

#include <optional>
#include <string>

#include "escp/glyph_source.h"
#include "escp/page.h"

namespace escp {

class PageImage {
public:
    // dpi within 1 and maxDpi; a page that would not fit an image stays empty (ok() false).
    PageImage(const Page& page, const PrinterFonts& fonts, int dpi);
    ~PageImage();
    PageImage(const PageImage&) = delete;
    PageImage& operator=(const PageImage&) = delete;

    static constexpr int maxDpi = 1200;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Darker than half grey.
    bool inked(int x, int y) const;
    std::optional<std::string> png() const;

private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace escp
