#pragma once
// A month calendar that marks today and pages through the months by ▲/▼, "+", "-",
// Up and Down.
#include "ui/view.h"

namespace accessories {

struct CalendarDate {
    int year = 0, month = 0, day = 0;
};

class CalendarView : public ui::View {
public:
    // Starts at the month of today's date, read now.
    explicit CalendarView(const ui::Rect& bounds);

    void nextMonth();
    void previousMonth();

    void draw() override;
    void handleEvent(ui::Event& event) override;

    int year;
    int month;
    CalendarDate today;

    // Where the arrows lie on the top row.
    static constexpr int nextColumn = 15, previousColumn = 18;
};

}  // namespace accessories
