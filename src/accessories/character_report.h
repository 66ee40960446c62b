#pragma once
// One line under the character grid: the focused character with its decimal and
// hexadecimal code.
#include <cstdint>
#include <string>

#include "ui/view.h"

namespace accessories {

// "Zeichen: A Dezimal:  65 Hex: 41 " for 65: 32 columns for every code 0-255.
std::string characterReportText(uint32_t code);

class CharacterReport : public ui::View {
public:
    explicit CharacterReport(const ui::Rect& bounds);

    void draw() override;
    void handleEvent(ui::Event& event) override;

    uint32_t code = 0;
};

}  // namespace accessories
