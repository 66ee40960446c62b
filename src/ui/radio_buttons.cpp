#include "ui/radio_buttons.h"

namespace ui {

void RadioButtons::press(int item) { value_ = static_cast<uint16_t>(item); }

void RadioButtons::setData(const void* rec) {
    Cluster::setData(rec);
    focusItem(value_);
}

}  // namespace ui
