// Windows on the desktop: frame look, zoom, keyboard move and resize, close, next/previous.
#include "ui/window.h"

#include <gtest/gtest.h>

#include <functional>

#include "app_fixture.h"
#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/frame.h"

using namespace ui;
using uitest::AppFixture;

namespace {

using namespace cp437::literals;

// Shared helpers for the window tests. Bounds are in desktop coordinates while row() and attr()
// read the screen, where the desktop starts one row lower, so a window with top 3 shows its title
// in screen row 4.
class WindowTest : public AppFixture {
protected:
    // Posts a command the way a menu item or status key would.
    std::function<void()> command(uint16_t c) {
        // The returned step captures the command by value and only posts it when the script runs
        // it. The command is handled later by the event loop, so the tests put a wait(1) before
        // they look at the result.
        return [this, c] { app->putEvent(Event::command(c)); };
    }
    Window* open(const Rect& r, const char* title, int number) {
        // The desktop owns the window. The returned pointer is borrowed and must not be used once
        // the window has been closed.
        return &app->desktop()->insert(std::make_unique<Window>(r, title, number));
    }
};

}  // namespace

TEST_F(WindowTest, ActiveFrameIsDoubleWithIconsAndPassiveIsSingle) {
    Window* a = open(Rect(0, 0, 20, 5), "Eins", 1);
    // The window inserted last becomes the active one, which leaves the first with the passive
    // frame.
    Window* b = open(Rect(30, 0, 50, 5), "Zwei", 2);
    EXPECT_TRUE(b->getState(sfActive));
    EXPECT_FALSE(a->getState(sfActive));
    // rows 1-5 of the screen; "Eins" centred: " Eins " at (20-6)/2 = 7
    EXPECT_EQ(row(1).substr(0, 20), "┌────── Eins ────1─┐"_cp);
    // The active frame needs columns 15 to 17 for the zoom icon, so the number stands at column 13
    // instead of 17.
    EXPECT_EQ(row(1).substr(30, 20), "╔═[■]══ Zwei 2═[↑]═╗"_cp);
    EXPECT_EQ(row(3).substr(30, 20), "║                  ║"_cp);
    EXPECT_EQ(row(5).substr(30, 20), "╚══════════════════╝"_cp);
    EXPECT_EQ(attr(33, 1), 0x17);  // close mark in frame icon colour
    // the shadow falls two columns right and one row below
    EXPECT_EQ(attr(51, 2), shadowAttribute);
    EXPECT_EQ(attr(32, 6), shadowAttribute);
    // The lower shadow begins two columns in from the window's left edge at 30, so column 31 still
    // shows the background.
    EXPECT_EQ(attr(31, 6), 0x09);
}

TEST_F(WindowTest, FrameShowsTheTitleTheWindowGivesCutToItsRow) {
    struct NamedWindow : Window {
        using Window::Window;
        // The frame has to ask this override for its text; the title passed to the constructor
        // must not appear.
        std::string getTitle(int) const override { return "C:\\TEXTE\\SEHR\\LANGER\\NAME.TXT"; }
    };
    app->desktop()->insert(std::make_unique<NamedWindow>(Rect(0, 0, 30, 5), "nicht gezeigt", 0));
    // " C:\TEXTE\SEHR\LANGER\NAME.TXT " has 31 cells; a 30-wide frame has room for 20 from column 5
    EXPECT_EQ(row(1).substr(5, 20), " C:\\TEXTE\\SEHR\\LANGE");
    EXPECT_EQ(row(1).find("nicht"), std::string::npos);
}

TEST_F(WindowTest, NumbersOfTwoDigitsEndWhereOneDigitStands) {
    open(Rect(0, 0, 20, 5), "A", 12);
    open(Rect(30, 0, 50, 5), "B", 34);
    // The last digit keeps the place of a single one, column 17 in the passive frame and 13 in the
    // active one, and the extra digit grows to the left.
    EXPECT_EQ(row(1).substr(0, 20), "┌─────── A ─────12─┐"_cp);
    EXPECT_EQ(row(1).substr(30, 20), "╔═[■]═══ B ═34═[↑]═╗"_cp);
}

TEST_F(WindowTest, ZoomTogglesBetweenDesktopAndFormerBounds) {
    Window* w = open(Rect(5, 3, 30, 12), "W", 1);
    script()
        .call(command(cmZoom))
        .wait(1)
        .call([&] {
            EXPECT_EQ(w->getBounds(), app->desktop()->getExtent());
            // The zoomed window is 80 columns wide, so its icon starts at 80-5 = 75, and the arrow
            // now shows that the next zoom restores.
            EXPECT_EQ(row(1).substr(75, 5), "[↕]═╗"_cp);
        })
        .call(command(cmZoom))
        .wait(1)
        .call([&] { EXPECT_EQ(w->getBounds(), Rect(5, 3, 30, 12)); });
    runScript();
}

TEST_F(WindowTest, KeyboardMoveAndResizeKeepOrUndo) {
    Window* w = open(Rect(5, 3, 30, 12), "W", 1);
    script()
        .call(command(cmResize))
        .wait(1)
        .key(term::kbRight)
        .key(term::kbDown)
        .key(term::kbRight, term::kbLeftShift)
        .call([&] { EXPECT_TRUE(w->getState(sfDragging)); })
        .key(term::kbEnter)
        .call([&] {
            // Right and Down move the whole window to (6,4,31,13); Right with Shift then moves
            // only the right edge, to 32.
            EXPECT_EQ(w->getBounds(), Rect(6, 4, 32, 13));
            EXPECT_EQ(row(5).substr(6, 2), "╔═"_cp);
        })
        .call(command(cmResize))
        .wait(1)
        .key(term::kbLeft)
        .key(term::kbUp, term::kbRightShift)
        .key(term::kbEsc)
        .call([&] {
            // Esc drops both the move and the resize made since the command and returns to the
            // bounds kept by Enter.
            EXPECT_EQ(w->getBounds(), Rect(6, 4, 32, 13));
            EXPECT_FALSE(w->getState(sfDragging));
        })
        // shrinking stops at the smallest window size
        .call(command(cmResize))
        .wait(1);
    // The window is 26 columns wide here, so thirty steps would go past zero if the minimum did
    // not stop them.
    for (int i = 0; i < 30; ++i) script().key(term::kbLeft, term::kbLeftShift);
    script().key(term::kbEnter).call([&] { EXPECT_EQ(w->width(), Window::minWindowSize.x); });
    runScript();
}

TEST_F(WindowTest, MouseDragsTheTitleAndTheCorner) {
    Window* w = open(Rect(5, 3, 30, 12), "W", 1);
    // title row is screen row 4; bottom-right corner at (29, 12)
    // once the button is up the still active window is framed double again (screen row 6)
    script()
        .mouseDrag(10, 4, 14, 6)
        .call([&] {
            // The drag goes 4 columns right and 2 rows down, and both corners shift by that much.
            EXPECT_EQ(w->getBounds(), Rect(9, 5, 34, 14));
            EXPECT_EQ(row(6).substr(9, 2), "╔═"_cp);
            EXPECT_EQ(row(14).substr(9, 1), "╚"_cp);
        })
        .mouseDrag(33, 14, 36, 15)
        .call([&] {
            // The corner is now at column 33, screen row 14. Dragging it by 3 and 1 moves only the
            // right and bottom edges.
            EXPECT_EQ(w->getBounds(), Rect(9, 5, 37, 15));
            EXPECT_EQ(row(15).substr(9, 1), "╚"_cp);
        });
    runScript();
}

TEST_F(WindowTest, CloseRemovesTheWindowAndTheNextOneBecomesActive) {
    Window* a = open(Rect(0, 0, 20, 5), "A", 1);
    open(Rect(5, 2, 25, 7), "B", 2);
    // The command reaches B, the active window, so the pointer to A stays valid for the checks.
    script().call(command(cmClose)).wait(1).call([&] {
        EXPECT_EQ(app->desktop()->current(), a);
        EXPECT_TRUE(a->getState(sfActive));
        EXPECT_EQ(app->desktop()->children().size(), 2u);  // background and A
    });
    runScript();
}

TEST_F(WindowTest, NextPreviousAndNumberKeysChangeTheFrontWindow) {
    Window* a = open(Rect(0, 0, 20, 5), "A", 1);
    Window* b = open(Rect(5, 2, 25, 7), "B", 2);
    Window* c = open(Rect(10, 4, 30, 9), "C", 3);
    std::vector<Window*> fronts;
    // The cast relies on the desktop's current view being one of the windows opened above.
    auto note = [&] { fronts.push_back(static_cast<Window*>(app->desktop()->current())); };
    script()
        .call(command(cmNext))
        .wait(1)
        .call(note)
        .call(command(cmNext))
        .wait(1)
        .call(note)
        .call(command(cmPrev))
        .wait(1)
        .call(note)
        .key(term::kbAlt2)
        .call(note);
    runScript();
    // C starts in front. cmNext brings A and then B forward, cmPrev goes back to A, and Alt-2
    // picks B by its number.
    EXPECT_EQ(fronts, (std::vector<Window*>{a, b, a, b}));
    EXPECT_EQ(app->desktop()->children().back(), b);
    (void)c;
}

TEST_F(WindowTest, ZoomedWindowsFollowTheTerminalSizeOthersKeepTheirPlace) {
    Window* zoomed = open(Rect(5, 3, 30, 12), "Z", 1);
    zoomed->zoom();
    Window* corner = open(Rect(60, 15, 79, 22), "C", 2);
    // 60 x 20: the desktop is rows 1 .. 18 of the screen, 60 columns wide.
    script().resize(60, 20).wait(1).call([&] {
        // Of the 20 screen rows, the menu and status lines take one each, which leaves 18.
        EXPECT_EQ(app->desktop()->getExtent(), Rect(0, 0, 60, 18));
        EXPECT_EQ(zoomed->getBounds(), Rect(0, 0, 60, 18));
        // This window now lies wholly outside the 60 columns, yet it is neither moved nor shrunk,
        // so it reappears in place when the screen grows.
        EXPECT_EQ(corner->getBounds(), Rect(60, 15, 79, 22));
        EXPECT_EQ(row(19).substr(1, 10), "Alt-X Exit");
    });
    script().resize(90, 30).wait(1).call([&] {
        EXPECT_EQ(zoomed->getBounds(), Rect(0, 0, 90, 28));
        EXPECT_EQ(corner->getBounds(), Rect(60, 15, 79, 22));
        EXPECT_EQ(row(22).substr(60, 19), "╚═════════════════╝"_cp);
    });
    runScript();
}

namespace {

// Notes its own end, so a test sees when its owner let it go.
struct WatchedDialog : Dialog {
    // The flag is held by reference and written in the destructor, so it must outlive the dialog.
    explicit WatchedDialog(bool& gone) : Dialog(Rect(0, 0, 20, 6), "W"), gone_(gone) {}
    ~WatchedDialog() override { gone_ = true; }
    bool& gone_;
};

}  // namespace

TEST_F(WindowTest, InsertedViewsBelongToTheirOwnerUntilTakenOut) {
    Desktop& desktop = *app->desktop();
    Window& a = desktop.insert(std::make_unique<Window>(Rect(0, 0, 20, 5), "A", 1));
    EXPECT_EQ(a.owner(), &desktop);
    EXPECT_EQ(desktop.current(), &a);

    // Ownership comes back to the caller. While back holds the view, the reference a stays valid
    // for the checks below.
    std::unique_ptr<View> back = desktop.remove(&a);
    EXPECT_EQ(back.get(), &a);
    EXPECT_EQ(a.owner(), nullptr);
    EXPECT_NE(desktop.current(), &a);
    EXPECT_EQ(desktop.remove(&a), nullptr);  // no longer a child: nothing to give back

    View& again = desktop.insert(std::move(back));
    EXPECT_EQ(&again, &a);
    EXPECT_EQ(desktop.children().back(), &a);
}

TEST_F(WindowTest, ModalRunThatTakesAViewOverReadsItThenDestroysItAndFocusReturns) {
    Window* before = open(Rect(0, 0, 20, 5), "A", 1);
    struct Case {
        uint16_t key;
        uint16_t result;
    } cases[] = {{term::kbEsc, cmCancel}, {term::kbEnter, cmOK}};
    for (const Case& c : cases) {
        bool gone = false;
        auto box = std::make_unique<WatchedDialog>(gone);
        // The default button is what turns Enter into cmOK in the second case.
        box->insert(std::make_unique<Button>(Rect(2, 2, 12, 4), "~O~K", cmOK, bfDefault));
        std::vector<uint16_t> read;
        // The steps are queued first because execAndDestroy returns only after the dialog has
        // ended.
        script().call([&] { EXPECT_EQ(View::topView()->owner(), app->desktop()); }).key(c.key);
        // The callback runs between removal and destruction: the dialog has no owner any more, but
        // its contents can still be read.
        const uint16_t result = app->desktop()->execAndDestroy(std::move(box), [&](WatchedDialog& d, uint16_t cmd) {
            EXPECT_FALSE(gone);
            EXPECT_EQ(d.owner(), nullptr);
            read.push_back(cmd);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(read, std::vector<uint16_t>{c.result});
        EXPECT_TRUE(gone);
        EXPECT_EQ(app->desktop()->current(), before);
        EXPECT_EQ(app->desktop()->children().size(), 2u);  // background and A
    }
}
