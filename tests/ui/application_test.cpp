#include "app_fixture.h"
#include "ui/commands.h"

using namespace ui;
using uitest::AppFixture;

using ApplicationTest = AppFixture;

TEST_F(ApplicationTest, RunEndsWithQuitFromStatusKey) {
    script().key(term::kbAltX);
    EXPECT_EQ(app->run(), cmQuit);
}

TEST_F(ApplicationTest, DesktopShowsPatternInDesktopColour) {
    script()
        .call([&] {
            EXPECT_EQ(terminal.charAt(0, 1), 0xB0);
            EXPECT_EQ(terminal.attrAt(0, 1), 0x09);
            EXPECT_EQ(terminal.charAt(79, 23), 0xB0);
        })
        .key(term::kbAltX);
    app->run();
}

// Counts the idle passes and how long the program asked to sleep before each wait.
class IdleCountingApp : public uitest::TestApp {
public:
    using TestApp::TestApp;
    void idle() override {
        ++idlePasses;
        TestApp::idle();
    }
    int msUntilIdleDue() override { return dueMs; }
    int idlePasses = 0;
    int dueMs = -1;
};

TEST(ApplicationIdle, OnePassAfterEachEventAndNoneWhileNothingHappens) {
    term::HeadlessTerminal terminal;
    IdleCountingApp app(terminal);
    app.init();
    int passesBefore = 0;
    terminal.script()
        .wait(1)  // the pass after start-up
        .call([&] { passesBefore = app.idlePasses; })
        .wait(60000)  // a minute of nothing is one long sleep
        .call([&] {
            EXPECT_EQ(app.idlePasses, passesBefore + 1);
            EXPECT_EQ(terminal.clock().monotonicMs(), 60001);
        })
        .call([&] { app.dueMs = 1000; })  // from now a view wants a pass each second
        .key(term::kbF5)                  // an event: one pass right after it
        .wait(1)
        .call([&] { passesBefore = app.idlePasses; })
        .wait(10000)
        .call([&] { EXPECT_EQ(app.idlePasses, passesBefore + 10); })
        .key(term::kbAltX);
    app.run();
}
