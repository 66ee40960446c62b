// Keys that have already come in (a paste, typing ahead) are all taken before the screen is
// shown again: one redraw for the lot, not one per key.
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace {

// A terminal whose next `waiting` keys count as already there.
class TypedAheadTerminal : public term::HeadlessTerminal {
public:
    int waiting = 0;
    bool inputPending() const override { return waiting > 0; }
    bool waitEvent(term::InputEvent& out, int timeoutMs) override {
        const bool got = HeadlessTerminal::waitEvent(out, timeoutMs);
        if (got && waiting > 0) --waiting;
        return got;
    }
};

TEST(TypedAhead, KeysAlreadyInAreShownWithOneRedraw) {
    TypedAheadTerminal terminal;
    uitest::TestApp app(terminal);
    app.init();
    int before = 0;
    terminal.script()
        .call([&] {
            before = terminal.presentCount();
            terminal.waiting = 20;
        })
        .typeText("twenty keys at once")
        .key(term::kbF10)  // the twentieth
        .call([&] { EXPECT_EQ(terminal.presentCount(), before + 1); })
        .key(term::kbEsc)
        .call([&] {
            // Keys typed one by one are each shown.
            EXPECT_EQ(terminal.presentCount(), before + 2);
        })
        .key(term::kbAltX);
    app.run();
}

TEST(TypedAhead, WhatCameBeforeTheScreenShowsCanBeDroppedOnceAndASizeChangeAmongItIsTaken) {
    term::HeadlessTerminal terminal;
    uitest::TestApp app(terminal);
    app.init();
    const int before = terminal.presentCount();
    // typed ahead: every event step before the first look at the screen
    terminal.script().typeText("nj").resize(100, 30).key(term::kbEsc).mouseClick(3, 3);
    terminal.script().call([&] { EXPECT_GT(terminal.presentCount(), before) << "dropped before it was shown"; });
    terminal.script().key('x').key('y');
    app.dropTypedAheadAtNextEvent();
    ui::Event e;
    app.getEvent(e);
    ASSERT_EQ(e.what, ui::evKeyDown);
    EXPECT_EQ(e.keyDown.keyCode, 'x');
    EXPECT_EQ(app.screen().width(), 100);
    EXPECT_EQ(app.screen().height(), 30);
    // only the one fetch drops anything
    app.getEvent(e);
    ASSERT_EQ(e.what, ui::evKeyDown);
    EXPECT_EQ(e.keyDown.keyCode, 'y');
    EXPECT_TRUE(terminal.script().empty());
}

}  // namespace
