#pragma once
// All 256 screen characters in 8 rows of 32; the cell under the block cursor is the
// focused character, announced to the window whenever the cursor moves.
#include "ui/view.h"

namespace accessories {

class CharacterGrid : public ui::View {
public:
    static constexpr int columns = 32, rows = 8;

    explicit CharacterGrid(const ui::Rect& bounds);

    int focusedCharacter() const { return columns * cursor.y + cursor.x; }

    void draw() override;
    void handleEvent(ui::Event& event) override;

private:
    void moveTo(int column, int row);
    void announce();
};

}  // namespace accessories
