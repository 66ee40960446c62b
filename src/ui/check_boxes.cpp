/*
 * Flips an item's bit in the 16-bit value: pressing item 3 turns 0x0001 into 0x0009.
 */
#include "ui/check_boxes.h"

namespace ui {

void CheckBoxes::press(int item) {
    if (item >= 0 && item < 16) value_ = static_cast<uint16_t>(value_ ^ (1u << item));
}

}  // namespace ui
