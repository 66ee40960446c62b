#pragma once
// Check boxes " [ ] " / " [X] ": item n is bit n of the value, each toggled on its own.
#include "ui/cluster.h"

namespace ui {

class CheckBoxes : public Cluster {
public:
    using Cluster::Cluster;

    bool checked(int item) const { return mark(item); }

protected:
    bool mark(int item) const override { return item < 16 && (value_ >> item) & 1; }
    void press(int item) override;
    const char* icon() const override { return " [ ] "; }
    uint8_t marker() const override { return 'X'; }
};

}  // namespace ui
