/*
 * Turns an indexed image into kitty graphics escapes. encodeKitty looks up each pixel's RGB bytes,
 * deflates them with zlib, writes the result as base64 and cuts that text into chunks, each in an
 * escape of its own. kittyDelete names the same image number that encodeKitty sends under, while
 * kittyQuery asks with the next number up, so a probe does not touch the picture on screen.
 */
#include "graphics/kitty_encoder.h"

#include <zlib.h>

#include "graphics/colours.h"

namespace graphics {
namespace {

constexpr std::size_t chunkSize = 4096;  // the protocol's limit for one escape's payload
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::vector<std::uint8_t> compressed(const std::vector<std::uint8_t>& raw) {
    // compressBound gives the worst case, so the buffer is large enough for whatever zlib
    // produces. compress2 then lowers size to the bytes really written, and the resize below trims
    // to that.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_SPEED) != Z_OK) return {};
    out.resize(size);
    return out;
}

}  // namespace

std::string base64Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as zero here and become '=' below. The single byte 0x4D gives n
        // = 0x4D0000, whose first two groups are 19 and 16, so the text is "TQ==".
        const std::uint32_t n = (std::uint32_t(bytes[i]) << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

std::vector<std::uint8_t> base64Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const char* at = c ? std::char_traits<char>::find(alphabet, 64, c) : nullptr;
        if (!at) continue;  // padding and anything else
        bits = (bits << 6) | std::uint32_t(at - alphabet);
        count += 6;
        if (count >= 8) {
            count -= 8;
            // The cast drops the older bits still held above the new byte. For "TQ==" 12 bits have
            // gathered after the Q, the top 8 give 0x4D, and the 4 left over are never written.
            out.push_back(std::uint8_t(bits >> count));
        }
    }
    return out;
}

std::string encodeKitty(const IndexedImage& image, int columns, int rows) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(std::size_t(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = standardColours[image.at(x, y)];
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    const std::string payload = base64Encode(compressed(rgb));
    // Transmit and place at once, quietly, the cursor left where it is.
    const std::string first = "a=T,q=2,C=1,f=24,o=z,i=" + std::to_string(kittyImageId) +
                              ",p=1,s=" + std::to_string(image.width) + ",v=" + std::to_string(image.height) +
                              ",c=" + std::to_string(columns) + ",r=" + std::to_string(rows);
    std::string out;
    // The test for at == 0 lets an empty payload still produce one escape. A payload of 5000
    // characters makes two: 4096 with m=1 and 904 with m=0. Only the first carries the image's
    // keys. The chunk size is a multiple of 4, so no base64 group is split.
    for (std::size_t at = 0; at < payload.size() || at == 0; at += chunkSize) {
        const bool last = at + chunkSize >= payload.size();
        out += "\x1b_G";
        if (at == 0) out += first + ",";
        out += last ? "m=0;" : "m=1;";
        out.append(payload, at, chunkSize);
        out += "\x1b\\";
    }
    return out;
}

std::string kittyDelete() { return "\x1b_Ga=d,d=I,q=2,i=" + std::to_string(kittyImageId) + "\x1b\\"; }

std::string kittyQuery() { return "\x1b_Gi=" + std::to_string(kittyImageId + 1) + ",s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"; }

}  // namespace graphics
