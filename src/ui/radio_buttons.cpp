/*
 * Stores the chosen index and moves the focus along with it.
 */
#include "ui/radio_buttons.h"

namespace ui {

void RadioButtons::press(int item) { value_ = static_cast<uint16_t>(item); }

void RadioButtons::setValue(uint16_t v) {
    Cluster::setValue(v);
    focusItem(v);
}

}  // namespace ui
