/*
 * Loads the console fonts once and serves them as the printer's two glyph sources. Each font is
 * wrapped in a ConsoleGlyphs adapter, and consolePrinterFonts() hands out a pointer to the pair
 * held in a static, so a failed first load is also kept and not tried again.
 */
#include "escp/console_fonts.h"

#include <optional>
#include <utility>

#include "graphics/console_font.h"

namespace escp {
namespace {

class ConsoleGlyphs final : public GlyphSource {
public:
    explicit ConsoleGlyphs(graphics::ConsoleFont font) : font_(std::move(font)) {}
    int width() const override { return font_.cellWidth(); }
    int height() const override { return font_.cellHeight(); }
    bool dot(uint8_t code, int x, int y) const override { return font_.dot(code, x, y); }

private:
    graphics::ConsoleFont font_;
};

struct LoadedFonts {
    std::optional<ConsoleGlyphs> draft;
    std::optional<ConsoleGlyphs> letterQuality;
    std::optional<PrinterFonts> fonts;
};

LoadedFonts load() {
    LoadedFonts loaded;
    std::optional<graphics::ConsoleFont> draft = graphics::loadConsoleFont(16, 8);
    if (!draft) return loaded;
    std::optional<graphics::ConsoleFont> fine = graphics::loadConsoleFont(32, 16);
    // Copies the draft font when the fine one is missing, so it must come before the move below.
    loaded.letterQuality.emplace(fine ? std::move(*fine) : *draft);
    loaded.draft.emplace(std::move(*draft));
    loaded.fonts.emplace(PrinterFonts{*loaded.draft, *loaded.letterQuality});
    return loaded;
}

}  // namespace

const PrinterFonts* consolePrinterFonts() {
    static const LoadedFonts loaded = load();
    return loaded.fonts ? &*loaded.fonts : nullptr;
}

}  // namespace escp
