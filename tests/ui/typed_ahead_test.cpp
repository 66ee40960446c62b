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

}  // namespace
