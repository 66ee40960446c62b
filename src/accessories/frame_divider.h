#pragma once
// A horizontal line across a window that joins its frame on both sides, between two
// framed views; drawn in the frame's line style and colour.
#include "ui/view.h"

namespace accessories {

class FrameDivider : public ui::View {
public:
    // One row across the whole window at row y.
    FrameDivider(int windowWidth, int y);

    void draw() override;
    void setState(uint16_t flag, bool enable) override;
};

}  // namespace accessories
