#pragma once
// A headless shell application at 80x25 with one small menu, for running boxes and
// commands the way the program does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shell/shell_application.h"
#include "shell/shell_declarations.h"
#include "shell/standard_commands.h"
#include "terminal/headless_terminal.h"

namespace shelltest {

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetShell();
        shell::addSubmenu("~F~ile");
        shell::addMenuItem("~Q~uit", "Alt-X", term::kbAltX, shell::stdQuit);
        shell::addStatusKey("~F1~ Help", term::kbF1, shell::stdHelp);
        app = std::make_unique<shell::ShellApplication>(t);
        app->build();
    }
    void TearDown() override {
        app.reset();
        shell::resetShell();
    }

    term::Script& script() { return t.script(); }
    // The screen as drawn, whether presented yet or not.
    std::string row(int y) const { return app->screen().rowText(y); }
    uint8_t attr(int x, int y) const { return app->screen().at(x, y).attr; }
    bool onScreen(const std::string& text) const {
        for (int y = 0; y < app->screen().height(); ++y)
            if (row(y).find(text) != std::string::npos) return true;
        return false;
    }
    // Column and row of text on the drawn screen; false when absent.
    bool find(const std::string& text, int& x, int& y) const {
        for (y = 0; y < app->screen().height(); ++y) {
            size_t at = row(y).find(text);
            if (at != std::string::npos) {
                x = static_cast<int>(at);
                return true;
            }
        }
        return false;
    }

    term::HeadlessTerminal t;
    std::unique_ptr<shell::ShellApplication> app;
};

}  // namespace shelltest
