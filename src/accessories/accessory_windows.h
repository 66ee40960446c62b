#pragma once
// Opening the accessory windows: each call puts a new window on the desktop and returns
// at once; the window then lives there until the user closes it.
#include "ui/desktop.h"

namespace accessories {

class CalculatorDialog;
class CalendarWindow;
class AsciiTableWindow;

CalculatorDialog* openCalculator(ui::Desktop& desktop);
CalendarWindow* openCalendar(ui::Desktop& desktop);
AsciiTableWindow* openAsciiTable(ui::Desktop& desktop);

}  // namespace accessories
