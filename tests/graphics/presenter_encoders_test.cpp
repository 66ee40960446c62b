/*
 * Turns canvases and small hand-written images into sixel, kitty, PNG and block-character output
 * and checks the result. The first three are decoded again, by ImageMagick's convert, by zlib or
 * by decodePng, and coloursOf turns the RGB bytes back into colour numbers to compare with the
 * canvas. The sixel check therefore needs convert to be installed. Scaling and blocks are compared
 * with results worked out by hand, since a block cell holds just two colours and choosing them
 * takes rules.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "graphics/block_picture.h"
#include "graphics/canvas.h"
#include "graphics/colours.h"
#include "graphics/kitty_encoder.h"
#include "graphics/png_file.h"
#include "graphics/scaled_image.h"
#include "graphics/sixel_encoder.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

using namespace graphics;

// Something of every colour, thin lines, dots and text, on an odd size (bands of six rows
// do not divide it).
Canvas testCanvas(int width = 103, int height = 47) {
    Canvas c(standardFonts(), width, height);
    for (int i = 0; i < 16; ++i) {
        c.setFillStyle(FillStyle::solid, std::uint8_t(i));
        c.bar(i * 6, 0, i * 6 + 5, 9);
    }
    c.setFillStyle(FillStyle::closeDots, white);
    c.bar(0, 12, 40, 30);
    c.setColor(lightCyan);
    c.line(0, 46, 102, 12);
    c.setColor(yellow);
    c.outTextXY(50, 20, "Größe"_cp);
    return c;
}

// The nearest standard colour of each decoded RGB pixel (decoders may round percentages).
std::vector<std::uint8_t> coloursOf(const std::vector<std::uint8_t>& rgb) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        // The start distance of 2^30 is above the largest possible, 3 x 255 x 255 = 195075, so the
        // first colour is always taken. On a tie the lower colour number stays.
        int best = 0, bestDistance = 1 << 30;
        for (int c = 0; c < 16; ++c) {
            const Rgb s = standardColours[c];
            const int d = (s.r - rgb[i]) * (s.r - rgb[i]) + (s.g - rgb[i + 1]) * (s.g - rgb[i + 1]) +
                          (s.b - rgb[i + 2]) * (s.b - rgb[i + 2]);
            if (d < bestDistance) best = c, bestDistance = d;
        }
        out.push_back(std::uint8_t(best));
    }
    return out;
}

std::string tempPath(const std::string& name) {
    // The process id comes after the extension, so the name no longer shows the format; the sixel:
    // prefix in the convert command gives it instead.
    return (std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))).string();
}

// ImageMagick's own sixel reader, as RGB bytes.
std::vector<std::uint8_t> decodeWithImageMagick(const std::string& sixel) {
    const std::string file = tempPath("picture.six");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // convert opens it.
    std::ofstream(file, std::ios::binary) << sixel;
    std::vector<std::uint8_t> rgb;
    // -clamp makes this version fill the pixels from the decoded colour map.
    const std::string command = "convert sixel:" + file + " -clamp -depth 8 rgb:- 2>/dev/null";
    // If the pipe or convert fails, the result stays empty and the caller's size check reports it.
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::uint8_t buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) rgb.insert(rgb.end(), buffer, buffer + n);
        ::pclose(pipe);
    }
    std::filesystem::remove(file);
    return rgb;
}

TEST(SixelEncoder, ImageMagickDecodesThePicturePixelForPixel) {
    for (const Canvas& c : {testCanvas(), testCanvas(640, 350)}) {
        const std::string sixel = encodeSixel(c.image());
        EXPECT_EQ(sixel.rfind("\x1bP", 0), 0u);
        EXPECT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");
        const auto rgb = decodeWithImageMagick(sixel);
        // Three bytes a pixel. The test stops here if the decoder gave nothing or another size,
        // before the colours are compared.
        ASSERT_EQ(rgb.size(), std::size_t(c.width()) * c.height() * 3) << "size " << c.width() << "x" << c.height();
        EXPECT_EQ(coloursOf(rgb), c.pixels());
    }
}

TEST(SixelEncoder, RepeatsAreRunLengthCodedAndUnusedColoursSkipped) {
    // 20 x 6 is a single sixel band. A column with all six dots set is 63 + 63 = 126, the
    // character ~, so the whole bar is colour 4, a repeat of 20 and ~.
    Canvas c(standardFonts(), 20, 6);
    c.setFillStyle(FillStyle::solid, red);
    c.bar(0, 0, 19, 5);
    const std::string sixel = encodeSixel(c.image());
    EXPECT_NE(sixel.find("#4!20~"), std::string::npos) << sixel;
    EXPECT_EQ(sixel.find("#0!"), std::string::npos) << "black is not used";
}

// The escapes' keys and the joined payload.
struct KittyParts {
    std::map<std::string, std::string> keys;
    std::string payload;
    int escapes = 0;
    std::size_t largestChunk = 0;
};

// Walks from escape to escape and splits each at its first semicolon into control keys and a
// payload chunk. The chunks are joined so that the caller can decode them as one base64 text.
KittyParts splitKitty(const std::string& bytes) {
    KittyParts parts;
    std::size_t at = 0;
    while ((at = bytes.find("\x1b_G", at)) != std::string::npos) {
        const std::size_t end = bytes.find("\x1b\\", at);
        const std::string body = bytes.substr(at + 3, end - at - 3);
        const std::size_t semicolon = body.find(';');
        std::string control = body.substr(0, semicolon);
        for (std::size_t k = 0; k < control.size();) {
            const std::size_t comma = control.find(',', k);
            const std::string pair = control.substr(k, comma - k);
            const std::size_t eq = pair.find('=');
            // The first escape describes the picture; the later ones carry on its data, so their
            // keys are left out.
            if (parts.escapes == 0) parts.keys[pair.substr(0, eq)] = pair.substr(eq + 1);
            // Needed after the last pair: npos + 1 wraps to 0, and the loop would start over for
            // ever.
            if (comma == std::string::npos) break;
            k = comma + 1;
        }
        const std::string chunk = body.substr(semicolon + 1);
        parts.payload += chunk;
        parts.largestChunk = std::max(parts.largestChunk, chunk.size());
        ++parts.escapes;
        at = end + 2;
    }
    return parts;
}

TEST(KittyEncoder, PayloadDecodesToThePictureAndIsPlacedOverTheCells) {
    const Canvas c = testCanvas(640, 350);
    const KittyParts parts = splitKitty(encodeKitty(c.image(), 80, 24));
    EXPECT_GT(parts.escapes, 1);
    EXPECT_LE(parts.largestChunk, 4096u);
    // 24 is RGB with 8 bits a channel and z is zlib compression; s and v give the size in pixels,
    // c and r in cells.
    EXPECT_EQ(parts.keys.at("f"), "24");
    EXPECT_EQ(parts.keys.at("o"), "z");
    EXPECT_EQ(parts.keys.at("s"), "640");
    EXPECT_EQ(parts.keys.at("v"), "350");
    EXPECT_EQ(parts.keys.at("c"), "80");
    EXPECT_EQ(parts.keys.at("r"), "24");
    const std::vector<std::uint8_t> packed = base64Decode(parts.payload);
    std::vector<std::uint8_t> rgb(640 * 350 * 3);
    // uncompress reads the room available from size and writes back the number of bytes produced,
    // so the check after it catches a picture that is too short.
    uLongf size = uLongf(rgb.size());
    ASSERT_EQ(uncompress(rgb.data(), &size, packed.data(), uLong(packed.size())), Z_OK);
    ASSERT_EQ(size, rgb.size());
    EXPECT_EQ(coloursOf(rgb), c.pixels());
    // coloursOf would hide a slightly wrong colour, so every 997th pixel is compared exactly, 225
    // of the 224000. As 997 is no multiple of the width, the samples move across the columns.
    for (std::size_t i = 0; i < c.pixels().size(); i += 997) {
        const Rgb want = standardColours[c.pixels()[i]];
        EXPECT_EQ((Rgb{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]}), want) << "exact colours";
    }
}

TEST(KittyEncoder, Base64RoundTrip) {
    // Lengths 0 to 6 cover each remainder by 3: no padding, two signs and one.
    for (std::string text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        EXPECT_EQ(base64Decode(base64Encode(bytes)), bytes) << text;
    }
    // foo fills one group of four characters; the left-over b gives two more and two padding
    // signs.
    EXPECT_EQ(base64Encode({'f', 'o', 'o', 'b'}), "Zm9vYg==");
}

TEST(PngFile, FileDecodesToThePicture) {
    const Canvas c = testCanvas(640, 350);
    const std::string file = tempPath("picture.png");
    ASSERT_TRUE(writePngFile(c.image(), file));
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    const auto image = decodePng(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 350);
    EXPECT_EQ(coloursOf(image->rgb), c.pixels());
    EXPECT_FALSE(writePngFile(c.image(), "/nonexistent/dir/picture.png"));
}

TEST(ScaledImage, EachPixelTakesTheSourcePixelUnderItsCentre) {
    const std::vector<std::uint8_t> source = {1, 2, 3, 4,  //
                                              5, 6, 7, 8};
    // The centre of pixel 0 falls at 0.5 x 2 = 1 and that of pixel 1 at 1.5 x 2 = 3, both in
    // source row 1, which gives 6 and 8.
    const ScaledImage half(IndexedImage{4, 2, source}, 2, 1);
    EXPECT_EQ(std::vector<std::uint8_t>(half.image().pixels.begin(), half.image().pixels.end()),
              (std::vector<std::uint8_t>{6, 8}));
    const ScaledImage twice(IndexedImage{4, 2, source}, 8, 2);
    EXPECT_EQ(twice.image().at(0, 0), 1);
    EXPECT_EQ(twice.image().at(1, 0), 1);
    EXPECT_EQ(twice.image().at(7, 1), 8);
}

// 'R' red, '.' black, 'W' white, 'B' blue, 'Y' yellow.
std::vector<std::uint8_t> imageOf(const std::vector<std::string>& rows) {
    const std::map<char, std::uint8_t> colour = {{'R', red}, {'.', black}, {'W', white}, {'B', blue}, {'Y', yellow}};
    std::vector<std::uint8_t> out;
    for (const std::string& row : rows)
        for (char ch : row) out.push_back(colour.at(ch));
    return out;
}

TEST(BlockPicture, QuadrantsOfASmallPicture) {
    const auto pixels = imageOf({"RR.W", "R..W", "WWBW", "WWBY"});
    // Four pixels make a cell, one for each quadrant, and cells are addressed column first. A
    // BlockCell is glyph, foreground, background.
    const BlockPicture p = renderBlocks({4, 4, pixels}, 2, 2, BlockSet::quadrants);
    ASSERT_EQ(p.columns, 2);
    ASSERT_EQ(p.rows, 2);
    EXPECT_EQ(p.at(0, 0), (BlockCell{U'\u2597', black, red}));    // ▗: bottom right black on red
    EXPECT_EQ(p.at(1, 0), (BlockCell{U'\u2590', white, black}));  // ▐: right half white on black
    EXPECT_EQ(p.at(0, 1), (BlockCell{U' ', white, white}));       // one colour: a blank
    // Three colours: white goes with the nearer of blue and yellow; ▐ yellow on blue.
    EXPECT_EQ(p.at(1, 1), (BlockCell{U'\u2590', yellow, blue}));
}

TEST(BlockPicture, HalvesAndSextants) {
    const auto pixels = imageOf({"RW", "RW", "RW", ".B", ".B", ".B"});
    const BlockPicture halves = renderBlocks({2, 6, pixels}, 2, 1, BlockSet::halves);
    // Two colours as often: the lower colour number is the background.
    EXPECT_EQ(halves.at(0, 0), (BlockCell{U'\u2580', red, black}));  // ▀ red over black
    EXPECT_EQ(halves.at(1, 0), (BlockCell{U'\u2580', white, blue}));
    const BlockPicture sextants = renderBlocks({2, 6, pixels}, 1, 1, BlockSet::sextants);
    // Six pixels of two rows each: red, white / red, white (the upper colour, a row thick) /
    // black, blue; black and blue join the nearer red, white stays in the top right two.
    EXPECT_EQ(sextants.at(0, 0), (BlockCell{U'\U0001FB09', white, red}));
}

TEST(BlockPicture, AThinLineSurvivesShrinking) {
    // 16 x 16 white with one black row and one black column: shrunk into 2 x 2 halves cells.
    std::vector<std::uint8_t> pixels(256, white);
    // Each half is 8 x 4 pixels. Row 5 takes 8 of the 32 in the lower half of the top cells, and
    // column 12 just 4 of 32 in the right-hand ones, yet black must win in both.
    for (int i = 0; i < 16; ++i) pixels[5 * 16 + i] = black, pixels[i * 16 + 12] = black;
    const BlockPicture p = renderBlocks({16, 16, pixels}, 2, 2, BlockSet::halves);
    EXPECT_EQ(p.at(0, 0), (BlockCell{U'\u2580', white, black})) << "the row in the lower half of the top left";
    EXPECT_EQ(p.at(1, 1), (BlockCell{U' ', black, black})) << "the column covers the bottom right cell";
    EXPECT_EQ(p.at(0, 1), (BlockCell{U' ', white, white}));
}

TEST(BlockPicture, CellsBecomeBytesWithColoursOnlyWhenTheyChange) {
    BlockPicture p{3, 1, {{U'\u2580', white, red}, {U'\u2580', white, red}, {U' ', black, blue}}};
    // Column 4, row 2 become 3;5. The second cell repeats the colours and sends none, and for the
    // blank only the background goes out, since its black foreground would not be seen.
    EXPECT_EQ(encodeBlocks(p, 4, 2, BlockColours::ansi16), "\x1b[3;5H"
                                                           "\x1b[97;41m▀▀"
                                                           "\x1b[44m "
                                                           "\x1b[0m");
    EXPECT_EQ(encodeBlocks(p, 0, 0, BlockColours::trueColour), "\x1b[1;1H"
                                                               "\x1b[38;2;255;255;255;48;2;170;0;0m▀▀"
                                                               "\x1b[48;2;0;0;170m "
                                                               "\x1b[0m");
}

// Texts over the blocks of a 10 x 2 cell picture of 80 x 28 pixels (8 x 14 pixels a cell):
// each at the cells its box falls on, its letters side by side centred on the box, in its
// colour over the cell's main colour.
TEST(BlockPicture, TextsGoOverTheBlocksAsCharacters) {
    const auto rowText = [](const BlockPicture& p, int y) {
        std::u32string s;
        for (int x = 0; x < p.columns; ++x) s += p.at(x, y).glyph;
        return s;
    };
    // Two of the rows worked through: a box from x 32, 16 wide, has its centre at 40, the left
    // edge of cell 5, so four letters start at cell 3. A box at y 14 is in cell row 1, and two
    // letters centred in ten cells start at cell 4.
    struct Case {
        const char* what;
        std::vector<term::PictureText> texts;
        std::u32string row0, row1;
    } cases[] = {
        {"one a cell where the box is", {{8, 0, 24, 8, black, U"abc"}}, U" abc      ", U"          "},
        {"a wide box: centred", {{0, 14, 80, 14, black, U"ab"}}, U"          ", U"    ab    "},
        {"a narrow box: centred, wider", {{32, 0, 16, 8, black, U"abcd"}}, U"   abcd   ", U"          "},
        {"a taken cell: a row down",
         {{0, 0, 16, 8, black, U"ab"}, {8, 0, 16, 8, black, U"xy"}},
         U"ab        ",
         U" xy       "},
        {"blanks between words, not around them",
         {{0, 0, 24, 8, black, U"a b"}, {40, 0, 40, 8, black, U"  c  "}},
         U"a\u2580b   \u2580c  ",
         U"          "},
        {"cut at the right edge", {{72, 0, 24, 8, black, U"xyz"}}, U"         x", U"          "},
    };
    for (const Case& c : cases) {
        BlockPicture p = renderBlocks({80, 28, std::vector<std::uint8_t>(80 * 28, white)}, 10, 2, BlockSet::halves);
        // shapes at cells 1 and 6: a blank between words covers one, blanks around them not
        const bool shapes = std::string(c.what).starts_with("blanks");
        if (shapes) p.cells[1] = p.cells[6] = {U'\u2580', red, white};
        overlayTexts(p, c.texts, 80, 28);
        std::u32string row0 = rowText(p, 0);
        if (shapes) {
            EXPECT_EQ(p.at(1, 0), (BlockCell{U' ', white, white})) << c.what;
            EXPECT_EQ(p.at(6, 0), (BlockCell{U'\u2580', red, white})) << c.what;
            // The table marks the covered shape at cell 1, where the picture now has the blank
            // checked above; the copy is changed to match the table.
            row0[1] = U'\u2580';
        }
        EXPECT_TRUE(row0 == c.row0) << c.what;
        EXPECT_TRUE(rowText(p, 1) == c.row1) << c.what;
    }
    // the colours: the text's over the cell's main one; never the same twice
    BlockPicture p = renderBlocks({80, 28, std::vector<std::uint8_t>(80 * 28, white)}, 10, 2, BlockSet::halves);
    // White text on a white cell would vanish, so one of the two colours must give way; the test
    // leaves open which.
    overlayTexts(p, {{0, 0, 8, 8, black, U"A"}, {8, 0, 8, 8, white, U"B"}}, 80, 28);
    EXPECT_EQ(p.at(0, 0), (BlockCell{U'A', black, white}));
    EXPECT_EQ(p.at(1, 0).glyph, U'B');
    EXPECT_NE(p.at(1, 0).foreground, p.at(1, 0).background);
}

}  // namespace
