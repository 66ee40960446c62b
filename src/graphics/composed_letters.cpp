/*
 * Says how characters that a stroked font may lack are put together: a base letter with an accent,
 * two letters side by side, or a glyph defined here. Callers look up a character code and get a
 * pointer into a constant table, or null when the code is not in it. They then fetch the accent's
 * strokes, and the base letter without its dot, to draw the parts themselves. The tables last for
 * the whole program, so callers free nothing.
 */
#include "graphics/composed_letters.h"

#include <algorithm>
#include <vector>

namespace graphics {
namespace {

// Searched from the front, so the order does not matter but a code should stand here once. 0x91
// and 0x92 are left out because they are joined pairs.
constexpr AccentedLetter accented[] = {
    {0x80, 'C', Accent::cedilla},    {0x81, 'u', Accent::dieresis}, {0x82, 'e', Accent::acute},
    {0x83, 'a', Accent::circumflex}, {0x84, 'a', Accent::dieresis}, {0x85, 'a', Accent::grave},
    {0x86, 'a', Accent::ring},       {0x87, 'c', Accent::cedilla},  {0x88, 'e', Accent::circumflex},
    {0x89, 'e', Accent::dieresis},   {0x8A, 'e', Accent::grave},    {0x8B, 'i', Accent::dieresis},
    {0x8C, 'i', Accent::circumflex}, {0x8D, 'i', Accent::grave},    {0x8E, 'A', Accent::dieresis},
    {0x8F, 'A', Accent::ring},       {0x90, 'E', Accent::acute},    {0x93, 'o', Accent::circumflex},
    {0x94, 'o', Accent::dieresis},   {0x95, 'o', Accent::grave},    {0x96, 'u', Accent::circumflex},
    {0x97, 'u', Accent::grave},      {0x98, 'y', Accent::dieresis}, {0x99, 'O', Accent::dieresis},
    {0x9A, 'U', Accent::dieresis},   {0xA0, 'a', Accent::acute},    {0xA1, 'i', Accent::acute},
    {0xA2, 'o', Accent::acute},      {0xA3, 'u', Accent::acute},    {0xA4, 'n', Accent::tilde},
    {0xA5, 'N', Accent::tilde},
};

constexpr JoinedLetter joined[] = {{0x91, 'a', 'e'}, {0x92, 'A', 'E'}};

using Strokes = std::vector<std::vector<StrokePoint>>;

// Indexed by Accent.
const Strokes accentShapes[] = {
    {{{-3, 0}}, {{3, 0}}},                                              // dieresis: two dots
    {{{-1, 0}, {2, -3}}},                                               // acute
    {{{1, 0}, {-2, -3}}},                                               // grave
    {{{-3, 0}, {0, -3}, {3, 0}}},                                       // circumflex
    {{{-4, 0}, {-3, -2}, {-1, -2}, {1, 0}, {3, 0}, {4, -2}}},           // tilde
    {{{0, 0}, {2, -1}, {2, -3}, {0, -4}, {-2, -3}, {-2, -1}, {0, 0}}},  // ring
    {{{0, 0}, {1, 2}, {2, 3}, {1, 5}, {-1, 5}}},                        // cedilla
};

// A long s running into a z-like bowl, from the baseline to the ascender's height.
const StrokeGlyph sharpSGlyph{
    -9, 9, {{{-5, 9}, {-5, -6}, {-4, -9}, {-2, -11}, {0, -12}, {2, -12}, {4, -11}, {5, -9}, {5, -7}, {4, -5}, {2, -4},
             {0, -4}, {3, -3},  {5, -1},  {6, 2},    {6, 4},   {5, 7},   {3, 8},   {1, 9},  {-1, 9}, {-2, 8}}}};

// Rows above the x-height (y -5 on the grid): an i's or j's dot lies entirely there.
constexpr int xHeight = -5;

}  // namespace

const AccentedLetter* accentedLetter(unsigned char code) {
    for (const AccentedLetter& a : accented)
        if (a.code == code) return &a;
    return nullptr;
}

std::span<const std::vector<StrokePoint>> accentStrokes(Accent accent) {
    // The enum value is the row number, so both must keep the same order: cedilla, value 6, takes
    // the last row. The result is a view of the table, not a copy.
    return accentShapes[static_cast<int>(accent)];
}

const JoinedLetter* joinedLetter(unsigned char code) {
    for (const JoinedLetter& j : joined)
        if (j.code == code) return &j;
    return nullptr;
}

const StrokeGlyph& sharpS() { return sharpSGlyph; }

StrokeGlyph accentBase(const StrokeGlyph& glyph, char base) {
    // Works on a copy, because the font's own i must keep its dot. The side bearings stay as they
    // were, so the accented letter is as wide as the plain one.
    StrokeGlyph g = glyph;
    if (base != 'i' && base != 'j') return g;
    // Grid y grows downwards, and a stroke goes only if all its points are above the x-height. One
    // from -12 to -10 is removed, while a stem that starts at -5 stays.
    std::erase_if(g.strokes, [](const std::vector<StrokePoint>& s) {
        return std::all_of(s.begin(), s.end(), [](const StrokePoint& p) { return p.y < xHeight; });
    });
    return g;
}

}  // namespace graphics
