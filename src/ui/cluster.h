#pragma once
// A group of marked items, one row each, that share one 16-bit value: the base of radio
// buttons and check boxes.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/view.h"

namespace ui {

// Items fill the rows top to bottom; items beyond the last row start another column.
// Each item shows a five-cell icon (" ( ) ", " [ ] ") and its ~hot key~ text.
// Colour numbers: 1 normal, 2 focused item, 3 hot key, 4 disabled item
// (a dialog's entries 16, 17, 18, 31).
class Cluster : public View {
public:
    Cluster(const Rect& bounds, std::vector<std::string> items);

    int itemCount() const { return static_cast<int>(items_.size()); }
    const std::string& itemText(int item) const { return items_[static_cast<size_t>(item)]; }
    uint16_t value() const { return value_; }
    virtual void setValue(uint16_t v);
    // The item the cursor is on.
    int focusedItem() const { return sel_; }
    void focusItem(int item);
    bool itemEnabled(int item) const;
    void setItemEnabled(int item, bool enabled);

    void draw() override;
    void handleEvent(Event& event) override;
    void setState(uint16_t flag, bool enable) override;
    Palette getPalette() const override;

    // Column and row of an item, and the item at a local position (-1 for none).
    Point itemOrigin(int item) const;
    int itemAt(Point local) const;

protected:
    virtual bool mark(int item) const = 0;
    virtual void press(int item) = 0;
    // The cursor moved onto an item by an arrow key.
    virtual void movedTo(int item) { (void)item; }
    virtual const char* icon() const = 0;  // five cells, the marker goes in the middle
    virtual uint8_t marker() const = 0;
    uint16_t value_ = 0;

private:
    int columnWidth(int column) const;
    // The next enabled item from sel_ in steps of delta, wrapping round; sel_ when none.
    int stepFrom(int delta) const;
    bool handleKey(const Event& event);
    int hotKeyItem(uint16_t keyCode, bool plainLetters) const;
    void pressItem(int item);

    std::vector<std::string> items_;
    uint32_t disabled_ = 0;
    int sel_ = 0;
};

}  // namespace ui
