/*
 * Wraps the framework's message boxes, filling in the parameters and passing German titles and
 * buttons.
 */
#include "editorapp/mur_message_box.h"

#include "text/cp437_literal.h"

namespace editorapp {

namespace {

using namespace cp437::literals;

// The framework's box with mur's German titles and buttons.
const ui::MessageBoxTexts& murTexts() {
    // Built on the first call and kept until the program ends, so the pointer messageBoxTitle
    // returns stays valid.
    static const ui::MessageBoxTexts texts{{"Warnung", "Fehler", "Information", std::string("Bestätigung"_cp)},
                                           {"~J~a", "~N~ein", "O~K~", "Abbruch"}};
    return texts;
}

}  // namespace

std::string formatMessage(std::string_view text, const std::vector<std::string>& parameters) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
            // Inserted text is not scanned again, so a "%s" inside a file name is kept as it is. A
            // "%" without an "s" after it is copied like any other character.
            if (next < parameters.size()) out += parameters[next];
            ++next;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The mask keeps the index within the four titles: mfErrorOK (0x0401) gives 1, "Fehler", and
// mfYesNoCancel (0x0B02) gives 2, "Information".
const char* messageBoxTitle(uint16_t options) { return murTexts().titles[options & 0x3].c_str(); }

std::unique_ptr<ui::Dialog> makeMessageBox(const ui::Rect& bounds, std::string_view text,
                                           const std::vector<std::string>& parameters, uint16_t options) {
    return ui::makeMessageBox(bounds, formatMessage(text, parameters), options, murTexts());
}

uint16_t messageBox(std::string_view text, const std::vector<std::string>& parameters, uint16_t options) {
    return ui::centredMessageBox(formatMessage(text, parameters), options, murTexts());
}

uint16_t messageBoxInRect(const ui::Rect& bounds, std::string_view text, const std::vector<std::string>& parameters,
                          uint16_t options) {
    return ui::messageBoxRect(bounds, formatMessage(text, parameters), options, murTexts());
}

}  // namespace editorapp
