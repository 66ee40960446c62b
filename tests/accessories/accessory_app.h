#pragma once
// A headless application at 80x25 whose status line opens the accessories as a program
// does: Alt-F4 calculator, Alt-F5 calendar, Alt-F6 character table, F9 closes the
// active window, Alt-X quits.
#include <memory>
#include <string>

#include "accessories/accessory_windows.h"
#include "text/cp437_literal.h"
#include "ui/app_fixture.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/status_line.h"

using namespace cp437::literals;

namespace acctest {

inline constexpr uint16_t cmOpenCalculator = 201, cmOpenCalendar = 202, cmOpenAsciiTable = 203;

class AccessoryApp : public ui::Application {
public:
    using Application::Application;

    std::unique_ptr<ui::StatusLine> initStatusLine(ui::Rect r) override {
        r.top = r.bottom - 1;
        ui::StatusDef def;
        def.items = {{"~Alt-X~ Ende", term::kbAltX, ui::cmQuit},
                     {"~F9~ Schließe Fenster"_cp.data(), term::kbF9, ui::cmClose},
                     {"", term::kbAltF4, cmOpenCalculator},
                     {"", term::kbAltF5, cmOpenCalendar},
                     {"", term::kbAltF6, cmOpenAsciiTable}};
        return std::make_unique<ui::StatusLine>(r, std::vector<ui::StatusDef>{def});
    }
    void handleEvent(ui::Event& e) override {
        Application::handleEvent(e);
        if (e.what != ui::evCommand) return;
        switch (e.message.command) {
        case cmOpenCalculator: accessories::openCalculator(*desktop()); break;
        case cmOpenCalendar: accessories::openCalendar(*desktop()); break;
        case cmOpenAsciiTable: accessories::openAsciiTable(*desktop()); break;
        default: return;
        }
        clearEvent(e);
    }
};

class AccessoryFixture : public uitest::HeadlessAppFixture<AccessoryApp> {
protected:
    std::string cells(int x, int y, int n) { return row(y).substr(static_cast<size_t>(x), static_cast<size_t>(n)); }
    // Windows on the desktop, the background not counted.
    int windowCount() { return static_cast<int>(app->desktop()->children().size()) - 1; }
};

}  // namespace acctest
