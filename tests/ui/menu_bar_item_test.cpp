// An entry that stands on the menu bar itself, without a drop-down, is chosen like an item:
// by a click, by Enter on it, by its letter.
#include <gtest/gtest.h>

#include <memory>

#include "terminal/headless_terminal.h"
#include "ui/application.h"
#include "ui/menu_bar.h"

namespace {

constexpr uint16_t cmAbout = 120, cmOpen = 121;

class BarItemApp : public ui::Application {
public:
    using Application::Application;
    std::vector<uint16_t> seen;
    std::unique_ptr<ui::MenuBar> initMenuBar(ui::Rect r) override {
        r.bottom = r.top + 1;
        ui::Menu bar;
        ui::MenuItem about;
        about.name = "~I~nfo";  // columns 1-6
        about.command = cmAbout;
        bar.items.push_back(std::move(about));
        ui::MenuItem file;
        file.name = "~F~ile";  // columns 7-12
        file.subMenu = std::make_unique<ui::Menu>();
        ui::MenuItem open;
        open.name = "~O~pen";
        open.command = cmOpen;
        file.subMenu->items.push_back(std::move(open));
        bar.items.push_back(std::move(file));
        return std::make_unique<ui::MenuBar>(r, std::move(bar));
    }
    void handleEvent(ui::Event& e) override {
        Application::handleEvent(e);
        if (e.what == ui::evCommand && e.message.command >= cmAbout) {
            seen.push_back(e.message.command);
            clearEvent(e);
        }
    }
};

TEST(MenuBarItem, IsChosenByClickEnterAndLetter) {
    term::HeadlessTerminal terminal;
    BarItemApp app(terminal);
    app.init();
    terminal.script()
        .mouseClick(3, 0)
        .keys({term::kbF10, term::kbEnter})
        .keys({term::kbAltF, term::kbEsc, term::kbLeft, term::kbEnter})  // from the drop-down back onto it
        .keys({term::kbF10, 'I'})
        .keys({term::kbAltF, term::kbEnter})  // a drop-down's item still works
        .key(term::kbAltX);
    app.run();
    EXPECT_EQ(app.seen, (std::vector<uint16_t>{cmAbout, cmAbout, cmAbout, cmAbout, cmOpen}));
}

}  // namespace
