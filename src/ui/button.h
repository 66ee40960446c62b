#pragma once
// A shadowed push button with a ~hot key~; the default button answers Enter.
#include <string>

#include "ui/view.h"

namespace ui {

enum ButtonFlag : uint8_t {
    bfNormal = 0x00,
    bfDefault = 0x01,
    bfLeftJust = 0x02,
    bfBroadcast = 0x04,  // pressing broadcasts the command to the owner instead of posting it
};

class Button : public View {
public:
    Button(const Rect& bounds, std::string title, uint16_t command, uint8_t flags);

    void draw() override;
    void handleEvent(Event& event) override;
    void setState(uint16_t flag, bool enable) override;
    // Posts (or broadcasts) the command.
    virtual void press();
    // Whether Enter presses this button now.
    bool isDefault() const { return amDefault_; }

    std::string title;
    uint16_t command;
    uint8_t flags;

private:
    void takeDefault(bool enable);
    bool amDefault_;
};

}  // namespace ui
