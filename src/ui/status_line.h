#pragma once
// The bottom row: keys with their texts, chosen by the help context.
#include <vector>

#include "ui/menu_data.h"
#include "ui/view.h"

namespace ui {

class StatusLine : public View {
public:
    StatusLine(const Rect& bounds, std::vector<StatusDef> defs);

    void draw() override;
    void handleEvent(Event& event) override;
    Palette getPalette() const override;
    // Redraws when the help context moved to another definition.
    void update();

    const std::vector<StatusDef>& defs() const { return defs_; }
    // The item a screen column lies on, nullptr if none (invisible items take no room).
    const StatusItem* itemAt(int x) const;

private:
    const StatusDef* currentDef() const;
    uint16_t helpContext() const;

    std::vector<StatusDef> defs_;
    const StatusItem* pressed_ = nullptr;
    const StatusDef* shown_ = nullptr;
};

}  // namespace ui
