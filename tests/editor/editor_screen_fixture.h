#pragma once
// An editor in a window on a headless 80x25 desktop, with its two scroll bars and its
// position indicator on the frame, placed as an editor window places them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/editor_fixture.h"
#include "editor/position_indicator.h"
#include "terminal/headless_terminal.h"
#include "ui/application.h"
#include "ui/desktop.h"
#include "ui/palette.h"
#include "ui/scroll_bar.h"
#include "ui/window.h"

namespace editortest {

class EditorTestWindow : public ui::Window {
public:
    explicit EditorTestWindow(const ui::Rect& bounds) : ui::Window(bounds, "Test") {
        const int w = width(), h = height();
        horizontal = &addHidden(std::make_unique<ui::ScrollBar>(ui::Rect(18, h - 1, w - 2, h)));
        vertical = &addHidden(std::make_unique<ui::ScrollBar>(ui::Rect(w - 1, 1, w, h - 1)));
        indicator = &addHidden(std::make_unique<editor::PositionIndicator>(ui::Rect(2, h - 1, 16, h)));
        ui::Rect inner = getExtent();
        inner.grow(-1, -1);
        editor = &insert(std::make_unique<GrowingEditor>(inner, horizontal, vertical, indicator));
    }

    ui::ScrollBar* horizontal;
    ui::ScrollBar* vertical;
    editor::PositionIndicator* indicator;
    GrowingEditor* editor;

private:
    template <typename V>
    V& addHidden(std::unique_ptr<V> v) {
        v->hide();
        return insert(std::move(v));
    }
};

class EditorScreen : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<ui::Application>(terminal);
        app->init();
        // on the desktop: screen rows 1-12
        window = &app->desktop()->insert(std::make_unique<EditorTestWindow>(ui::Rect(0, 0, 60, 12)));
        window->select();
        editor = window->editor;
    }
    void TearDown() override { app.reset(); }

    // Screen cells of the editor's interior: column x, row y of the text area.
    const term::Cell& cell(int x, int y) { return app->screen().at(originX() + x, originY() + y); }
    std::string textRow(int y, int from = 0, int count = -1) {
        std::string row = app->screen().rowText(originY() + y);
        const int w = count < 0 ? editor->width() - from : count;
        return row.substr(static_cast<size_t>(originX() + from), static_cast<size_t>(w));
    }
    int originX() { return editor->makeGlobal({0, 0}).x; }
    int originY() { return editor->makeGlobal({0, 0}).y; }

    void key(uint16_t code, uint8_t shift = 0) {
        ui::Event ev = ui::Event::key(code, shift);
        app->handleEvent(ev);
    }
    void typeText(const std::string& text) {
        for (char c : text) key(static_cast<uint8_t>(c));
    }
    // The next event of the terminal's script, taken and handled as the program loop does.
    void deliverNext() {
        ui::Event ev;
        app->getEvent(ev);
        app->handleEvent(ev);
    }
    // The attribute a window colour number maps to in this window.
    uint8_t windowColor(uint8_t n) { return window->mapColor(n); }

    editortest::EditorStateGuard guard;
    term::HeadlessTerminal terminal;
    std::unique_ptr<ui::Application> app;
    EditorTestWindow* window = nullptr;
    GrowingEditor* editor = nullptr;
};

}  // namespace editortest
