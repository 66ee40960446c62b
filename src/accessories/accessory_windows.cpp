/*
 * Creates the accessory windows, with one template doing the work for the three public functions.
 */
#include "accessories/accessory_windows.h"

#include "accessories/ascii_table_window.h"
#include "accessories/calculator_dialog.h"
#include "accessories/calendar_window.h"

namespace accessories {

namespace {

template <typename W>
W* openOn(ui::Desktop& desktop) {
    // The desktop takes over the unique_ptr, so the pointer handed out does not own the window.
    return &desktop.insert(std::make_unique<W>());
}

}  // namespace

CalculatorDialog* openCalculator(ui::Desktop& desktop) { return openOn<CalculatorDialog>(desktop); }
CalendarWindow* openCalendar(ui::Desktop& desktop) { return openOn<CalendarWindow>(desktop); }
AsciiTableWindow* openAsciiTable(ui::Desktop& desktop) { return openOn<AsciiTableWindow>(desktop); }

}  // namespace accessories
