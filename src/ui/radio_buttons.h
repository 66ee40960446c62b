#pragma once
// Radio buttons " ( ) " / " (•) ": exactly one item is chosen; the value is its 0-based index.
#include "ui/cluster.h"

namespace ui {

class RadioButtons : public Cluster {
public:
    using Cluster::Cluster;

    // The cursor goes to the chosen item, so the arrows start from there.
    void setValue(uint16_t v) override;

protected:
    bool mark(int item) const override { return item == value_; }
    void press(int item) override;
    // Moving with the arrows chooses the item moved to.
    void movedTo(int item) override { press(item); }
    const char* icon() const override { return " ( ) "; }
    uint8_t marker() const override { return 0x07; }
};

}  // namespace ui
