#pragma once
// A headless application at 80x25 for framework tests.
#include <memory>

#include <gtest/gtest.h>

#include "terminal/headless_terminal.h"
#include "ui/application.h"
#include "ui/desktop.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace uitest {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<ui::Application>(terminal);
        app->init();
    }
    void TearDown() override { app.reset(); }

    term::Script& script() { return terminal.script(); }
    // The screen as the application has drawn it so far (presented or not).
    const term::ScreenBuffer& screen() { return app->screen(); }
    std::string row(int y) { return app->screen().rowText(y); }

    term::HeadlessTerminal terminal;
    std::unique_ptr<ui::Application> app;
};

}  // namespace uitest
