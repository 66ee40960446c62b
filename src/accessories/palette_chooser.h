#pragma once
// The dialog that picks one of the five colour sets.
#include <cstdint>

#include "ui/dialog.h"

namespace ui {
class RadioButtons;
}

namespace accessories {

// Data: one 16-bit word, the chosen set (0-4).
class PaletteChooser : public ui::Dialog {
public:
    PaletteChooser();
    ui::RadioButtons* choices = nullptr;
};

// Runs the dialog on the desktop, loaded with index; unless cancelled, index takes the
// choice. Returns the command that ended it. The caller redraws afterwards.
uint16_t runPaletteChooser(uint8_t& index);

}  // namespace accessories
