#pragma once
// The calendar's window: fixed size, cyan, closable and movable only.
#include "accessories/calendar_view.h"
#include "ui/window.h"

namespace accessories {

class CalendarWindow : public ui::Window {
public:
    CalendarWindow();
    CalendarView* view() const { return view_; }

private:
    CalendarView* view_;
};

}  // namespace accessories
