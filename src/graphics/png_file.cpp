/*
 * Builds PNG bytes chunk by chunk from a picture of palette numbers, and turns PNG bytes back into
 * RGB through libpng. An empty vector from encodePng means that compression failed; writePngFile
 * passes that on as false and otherwise hands the bytes to the durable file writer. Decoding
 * shares nothing with this: libpng pulls its input through readBytes from a cursor that lives in
 * decodePng.
 */
#include "graphics/png_file.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>

#include "graphics/colours.h"
#include "host/durable_file.h"

namespace graphics {
namespace {

struct ReadCursor {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at;
};

// Called by libpng whenever it wants more input. A request past the end is not answered in part:
// png_error does not return but jumps to the setjmp in decodePng, so the copy below is never
// reached.
void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    if (cursor->at + length > cursor->bytes->size()) png_error(png, "short PNG");
    std::memcpy(data, cursor->bytes->data() + cursor->at, length);
    cursor->at += length;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const IndexedImage& image) {
    // Written with zlib alone: a program that writes pictures need not load the PNG library.
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // PNG stores its numbers with the high byte first: a width of 640 becomes 00 00 02 80.
    auto put32 = [](std::vector<std::uint8_t>& to, std::uint32_t v) {
        for (int shift : {24, 16, 8, 0}) to.push_back(std::uint8_t(v >> shift));
    };
    // The length counts the data alone, but the CRC covers type and data; so start is taken after
    // the length has been written.
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        put32(out, std::uint32_t(data.size()));
        const std::size_t start = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), data.begin(), data.end());
        put32(out, std::uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
    };
    std::vector<std::uint8_t> header;
    put32(header, std::uint32_t(image.width));
    put32(header, std::uint32_t(image.height));
    header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, palette, deflate, no filter set, no interlace
    chunk("IHDR", header);
    std::vector<std::uint8_t> palette;
    for (const auto& c : standardColours) palette.insert(palette.end(), {c.r, c.g, c.b});
    chunk("PLTE", palette);
    // Each row after its filter byte; none (0) suits a picture of few colours in long runs.
    std::vector<std::uint8_t> rows;
    // One byte more than the width for each row's filter byte: 640 x 350 pixels need 641 * 350 =
    // 224350 bytes.
    rows.reserve(std::size_t(image.width + 1) * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < image.width; ++x) rows.push_back(image.at(x, y));
    }
    // The worst-case size first; compress2 then overwrites it with the length really used, to
    // which the buffer is cut.
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), uLong(rows.size()), Z_BEST_COMPRESSION) != Z_OK) return {};
    packed.resize(packedSize);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return out;
}

bool writePngFile(const IndexedImage& image, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encodePng(image);
    if (bytes.empty()) return false;
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return host::writeFileDurably(path, view).ok();
}

std::optional<RgbImage> decodePng(const std::vector<std::uint8_t>& bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    ReadCursor cursor{&bytes, 0};
    RgbImage image;
    // Errors libpng raises further down come back here with setjmp returning non-zero, so this one
    // branch frees the structures for them all.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &cursor, readBytes);
    png_read_info(png, info);
    // These steps bring palette, grey, 16-bit and alpha pictures to 8-bit RGB, which the three
    // bytes a pixel reserved below rely on. They have to be set before png_read_update_info.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    image.width = int(png_get_image_width(png, info));
    image.height = int(png_get_image_height(png, info));
    image.rgb.resize(std::size_t(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y)
        png_read_row(png, image.rgb.data() + std::size_t(y) * image.width * 3, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

}  // namespace graphics
