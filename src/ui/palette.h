#pragma once
// Palettes: a view's colour numbers are indices into its owner's palette, down to the
// application palette of 64 attribute bytes.
#include <array>
#include <cstdint>
#include <span>

namespace ui {

using Palette = std::span<const uint8_t>;  // empty: colours pass through to the owner

inline constexpr int applicationPaletteSize = 64;
using ApplicationPalette = std::array<uint8_t, applicationPaletteSize>;

// "Farbe 1 Blau": the palette an application uses unless it returns another.
extern const ApplicationPalette defaultApplicationPalette;

// Attribute shown for a colour number that its palette does not have.
inline constexpr uint8_t errorAttribute = 0xCF;

// Palettes of the standard views, as indices into the owner's palette.
extern const std::array<uint8_t, 1> desktopPalette;     // application entry 1
extern const std::array<uint8_t, 6> menuPalette;        // application entries 2-7
extern const std::array<uint8_t, 8> blueWindowPalette;  // 8-15
extern const std::array<uint8_t, 8> cyanWindowPalette;  // 16-23
extern const std::array<uint8_t, 8> grayWindowPalette;  // 24-31
extern const std::array<uint8_t, 32> dialogPalette;     // 32-63

// Colour numbers inside a menu bar, drop-down menu or status line.
enum MenuColor : uint8_t {
    mcNormal = 1,
    mcDisabled = 2,
    mcShortcut = 3,
    mcSelected = 4,
    mcSelectedDisabled = 5,
    mcSelectedShortcut = 6,
};

// Colour numbers inside a window (blue, cyan or gray).
enum WindowColor : uint8_t {
    wcFramePassive = 1,
    wcFrameActive = 2,
    wcFrameIcons = 3,
    wcScrollBarPage = 4,
    wcScrollBarControls = 5,
    wcScrollerText = 6,
    wcScrollerSelected = 7,
};

// Colour numbers inside a dialog; controls in a dialog draw with these.
enum DialogColor : uint8_t {
    dcFramePassive = 1,
    dcFrameActive = 2,
    dcFrameIcons = 3,
    dcScrollBarPage = 4,
    dcScrollBarControls = 5,
    dcStaticText = 6,
    dcLabelNormal = 7,
    dcLabelSelected = 8,
    dcLabelShortcut = 9,
    dcButtonNormal = 10,
    dcButtonDefault = 11,
    dcButtonSelected = 12,
    dcButtonDisabled = 13,
    dcButtonShortcut = 14,
    dcButtonShadow = 15,
    dcClusterNormal = 16,
    dcClusterSelected = 17,
    dcClusterShortcut = 18,
    dcInputNormal = 19,
    dcInputSelected = 20,
    dcInputArrows = 21,
    dcHistoryArrow = 22,
    dcHistorySides = 23,
    dcHistoryScrollBarPage = 24,
    dcHistoryScrollBarControls = 25,
    dcListNormal = 26,
    dcListFocused = 27,
    dcListSelected = 28,
    dcListDivider = 29,
    dcInfoPane = 30,
    dcClusterDisabled = 31,
};

}  // namespace ui
