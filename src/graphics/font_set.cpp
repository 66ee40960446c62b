#include "graphics/font_set.h"

namespace graphics {

// Triplex is the Roman triplex face, Small the Roman simplex one.
constexpr const char* triplexFile = "rowmant.jhf";
constexpr const char* smallFile = "rowmans.jhf";

FontSet loadFontSet(const std::string& consoleFonts, const std::string& strokeFonts) {
    FontSet set;
    set.bitmap = loadConsoleFont(8, 8, consoleFonts);
    set.triplex = readStrokeFont(strokeFonts + "/" + triplexFile);
    set.small = readStrokeFont(strokeFonts + "/" + smallFile);
    return set;
}

const FontSet& standardFonts() {
    static const FontSet set = loadFontSet(consoleFontDirectory, strokeFontDirectory);
    return set;
}

}  // namespace graphics
