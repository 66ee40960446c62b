#pragma once
// mur's message boxes: a title chosen by the box's kind, the text with its parameters, and
// a row of buttons chosen by option bits; the answer is the command of the button pressed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog.h"
#include "ui/geometry.h"
#include "ui/message_box.h"

namespace editorapp {

// The framework's option bits: the title by the two low bits, the buttons by the high byte.
using ui::mfCancelButton;
using ui::mfConfirmation;
using ui::mfError;
using ui::mfInformation;
using ui::mfNoButton;
using ui::mfOKButton;
using ui::mfWarning;
using ui::mfYesButton;

inline constexpr uint16_t mfErrorOK = mfError | mfOKButton;                                           // 0x0401
inline constexpr uint16_t mfYesNoCancel = mfInformation | mfYesButton | mfNoButton | mfCancelButton;  // 0x0B02

// Each "%s" of text takes the next parameter; a "%s" without one stays empty.
std::string formatMessage(std::string_view text, const std::vector<std::string>& parameters);
// The title the two low option bits choose.
const char* messageBoxTitle(uint16_t options);

// The box built but not run.
std::unique_ptr<ui::Dialog> makeMessageBox(const ui::Rect& bounds, std::string_view text,
                                           const std::vector<std::string>& parameters, uint16_t options);

// 40 x 9, centred on the desktop.
uint16_t messageBox(std::string_view text, const std::vector<std::string>& parameters, uint16_t options);
// Runs modally on the desktop; Esc answers cancel (11).
uint16_t messageBoxInRect(const ui::Rect& bounds, std::string_view text, const std::vector<std::string>& parameters,
                          uint16_t options);

}  // namespace editorapp
