/*
 * Drives an application with scripted keys, mouse and callbacks, so that tests can check its
 * screen and the commands left over. SetUp builds the application on the terminal and initialises
 * it; a test then queues its input through script() and plays it with runScript or app->run().
 * TestApp supplies the menu and status line and notes in "seen" what its base class did not
 * consume. Callbacks queued between keys see the state at that moment.
 */
#pragma once
// A headless application at 80x25 with a small menu and status line, recording the
// commands that reach it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "terminal/headless_terminal.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace uitest {

inline constexpr uint16_t cmOpen = 101, cmSave = 102, cmCopy = 103, cmPaste = 104, cmHidden = 105, cmFive = 106;

// "~F~ile" at columns 1-6, "~E~dit" at 7-12 of the top row.
inline ui::Menu testMenu() {
    auto item = [](const char* name, const char* keyText, uint16_t key, uint16_t cmd, uint16_t ctx) {
        ui::MenuItem m;
        m.name = name;
        m.keyText = keyText;
        m.keyCode = key;
        m.command = cmd;
        m.helpCtx = ctx;
        return m;
    };
    auto title = [](const char* name, uint16_t ctx, std::vector<ui::MenuItem> items) {
        ui::MenuItem t;
        t.name = name;
        t.helpCtx = ctx;
        t.subMenu = std::make_unique<ui::Menu>();
        t.subMenu->items = std::move(items);
        return t;
    };
    // Help contexts run from 1 to 8 down both menus. 3 is left out at the nameless item, so each
    // number tells which entry it belongs to.
    std::vector<ui::MenuItem> file;
    file.push_back(item("~O~pen", "F3", term::kbF3, cmOpen, 2));
    file.push_back(ui::MenuItem{});
    file.push_back(item("~S~ave", "F2", term::kbF2, cmSave, 4));
    file.push_back(item("E~x~it", "Alt-X", term::kbAltX, ui::cmQuit, 5));
    std::vector<ui::MenuItem> edit;
    edit.push_back(item("~C~opy", "", 0, cmCopy, 7));
    edit.push_back(item("~P~aste", "", 0, cmPaste, 8));
    ui::Menu m;
    m.items.push_back(title("~F~ile", 1, std::move(file)));
    m.items.push_back(title("~E~dit", 6, std::move(edit)));
    return m;
}

class TestApp : public ui::Application {
public:
    using Application::Application;
    std::vector<uint16_t> seen;

    std::unique_ptr<ui::MenuBar> initMenuBar(ui::Rect r) override {
        // r is this method's own copy; bottom is exclusive, so this leaves the top row alone.
        r.bottom = r.top + 1;
        return std::make_unique<ui::MenuBar>(r, testMenu());
    }
    std::unique_ptr<ui::StatusLine> initStatusLine(ui::Rect r) override {
        r.top = r.bottom - 1;
        ui::StatusDef def;
        // The F9 entry has no text: it ties a key to cmHidden without a label.
        def.items = {{"~Alt-X~ Exit", term::kbAltX, ui::cmQuit},
                     {"~F10~ Menu", term::kbF10, ui::cmMenu},
                     {"", term::kbF9, cmHidden},
                     {"~F5~ Five", term::kbF5, cmFive}};
        return std::make_unique<ui::StatusLine>(r, std::vector<ui::StatusDef>{def});
    }
    // The base class goes first, so only commands it leaves in the event are recorded. Clearing
    // the event then marks them as handled.
    void handleEvent(ui::Event& e) override {
        Application::handleEvent(e);
        if (e.what == ui::evCommand) {
            seen.push_back(e.message.command);
            clearEvent(e);
        }
    }
};

// A test with App, a ui::Application, running on a headless terminal.
template <class App>
class HeadlessAppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<App>(terminal);
        app->init();
    }
    void TearDown() override { app.reset(); }

    term::Script& script() { return terminal.script(); }
    // The screen as drawn so far, presented or not.
    const term::ScreenBuffer& screen() { return app->screen(); }
    std::string row(int y) { return app->screen().rowText(y); }
    uint8_t attr(int x, int y) { return app->screen().at(x, y).attr; }
    // Runs the application through the script; Alt-X at its end stops it.
    void runScript() {
        // Queued last so that all earlier input is played first; without it run() would not be
        // told to quit.
        script().key(term::kbAltX);
        app->run();
    }

    // Declared before app, which is built on it, so it is destroyed after it.
    term::HeadlessTerminal terminal;
    std::unique_ptr<App> app;
};

class AppFixture : public HeadlessAppFixture<TestApp> {};

}  // namespace uitest
