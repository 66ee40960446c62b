/*
 * Wraps a CalendarView in a fixed window whose frame leaves exactly the 20 columns and 8 rows the
 * view draws.
 */
#include "accessories/calendar_window.h"

namespace accessories {

CalendarWindow::CalendarWindow() : Window(ui::Rect(1, 1, 23, 11), "Kalender", ui::wnNoNumber) {
    flags &= static_cast<uint8_t>(~(ui::wfZoom | ui::wfGrow));
    growMode = 0;
    palette = ui::wpCyanWindow;
    ui::Rect r = getExtent();
    r.grow(-1, -1);
    view_ = &insert(std::make_unique<CalendarView>(r));
}

}  // namespace accessories
