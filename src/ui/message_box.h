#pragma once
// The framework's stock message box: a titled box with a wrapped text and a row of buttons,
// run modally on the desktop. Programs with their own wording pass their own texts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/dialog.h"

namespace ui {

// The two low bits choose the title, the high byte the buttons (in this order).
enum MessageBoxFlag : uint16_t {
    mfWarning = 0x0000,
    mfError = 0x0001,
    mfInformation = 0x0002,
    mfConfirmation = 0x0003,
    mfYesButton = 0x0100,     // answers cmYes
    mfNoButton = 0x0200,      // answers cmNo
    mfOKButton = 0x0400,      // answers cmOK
    mfCancelButton = 0x0800,  // answers cmCancel
    mfUtf8Text = 0x1000,      // the text is UTF-8 (it names host files), not CP437
    mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
    mfOKCancel = mfOKButton | mfCancelButton,
};

struct MessageBoxTexts {
    std::array<std::string, 4> titles;   // by the two low option bits
    std::array<std::string, 4> buttons;  // yes, no, OK, cancel
};

// "Warning", "Error", "Information", "Confirm"; "~Y~es", "~N~o", "O~K~", "Cancel".
const MessageBoxTexts& standardMessageBoxTexts();

inline constexpr int messageBoxWidth = 40, messageBoxHeight = 9;
inline constexpr int messageButtonWidth = 11, messageButtonGap = 2;

// The box in r: the text at (3, 2)-(width - 2, height - 3), buttons 11 x 2 on row height - 3,
// two columns apart, the group centred; none is the default, the first has the focus.
std::unique_ptr<Dialog> makeMessageBox(const Rect& r, const std::string& text, uint16_t options,
                                       const MessageBoxTexts& texts);

// Runs the box on the running application's desktop and returns the command of the button
// pressed (Esc: cmCancel); cmCancel at once when no application runs.
uint16_t messageBoxRect(const Rect& r, const std::string& text, uint16_t options,
                        const MessageBoxTexts& texts = standardMessageBoxTexts());

// A 40 x 9 box centred on the desktop, with the given texts.
uint16_t centredMessageBox(const std::string& text, uint16_t options, const MessageBoxTexts& texts);

// The stock box: 40 x 9, centred on the desktop, English titles:
//   standardMessageBox("Ungültiger Dateiname."_cp.data(), mfError | mfOKButton);
uint16_t standardMessageBox(const std::string& text, uint16_t options);

}  // namespace ui
