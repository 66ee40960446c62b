#pragma once
// mur's application, headless at 80x25, in a temporary tree with C: mapped, built as the
// program builds it (the version box is the program's and left out unless a test asks).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "editor/file_editor_view.h"
#include "editorapp/editor_application.h"
#include "host/drive_fixture.h"
#include "shell/application_palettes.h"
#include "shell/shell_state.h"
#include "terminal/headless_terminal.h"
#include "ui/desktop.h"

namespace murtest {

class MurFixture : public hosttest::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        shell::shellState().paletteIndex = 0;
        app = std::make_unique<editorapp::EditorApplication>(t);
        app->build();
    }
    void TearDown() override {
        app.reset();
        DriveFixture::TearDown();
    }

    term::Script& script() { return t.script(); }
    std::string row(int y) const { return app->screen().rowText(y); }
    // Columns x0 ... x1 - 1 of row y.
    std::string cells(int y, int x0, int x1) const { return row(y).substr(x0, x1 - x0); }
    bool onScreen(const std::string& text) const {
        int x, y;
        return find(text, x, y);
    }
    bool find(const std::string& text, int& x, int& y) const {
        for (y = 0; y < app->screen().height(); ++y) {
            const size_t at = row(y).find(text);
            if (at != std::string::npos) {
                x = static_cast<int>(at);
                return true;
            }
        }
        return false;
    }
    // Runs the application through the script; Alt-X at its end stops it.
    void run() {
        script().key(term::kbAltX);
        app->run();
    }
    std::vector<editor::EditorWindow*> editorWindows() const {
        std::vector<editor::EditorWindow*> windows;
        for (ui::View* v : app->desktop()->children())
            if (auto* w = dynamic_cast<editor::EditorWindow*>(v); w && w != app->clipboardWindow())
                windows.push_back(w);
        return windows;
    }

    term::HeadlessTerminal t;
    std::unique_ptr<editorapp::EditorApplication> app;
};

}  // namespace murtest
