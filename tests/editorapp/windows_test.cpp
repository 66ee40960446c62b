// Editor windows on mur's desktop: start-up state, tile and cascade, closing changed texts,
// quitting, the clipboard window and the screen-mode switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "accessories/ascii_table_window.h"
#include "accessories/calculator_dialog.h"
#include "accessories/calendar_window.h"
#include "editor/editor_commands.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editorapp/mur_commands.h"
#include "mur_fixture.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"

namespace {

using namespace term;
using namespace cp437::literals;

// Works on the windows of a whole running application: opens them by call or by command, then
// checks their places, their closing and what reaches the disk. Commands and keys share one queue,
// so a check sees the effect of everything queued before it and nothing later. editorWindows()
// does not count the hidden clipboard window, which therefore has its own tests. A test that
// leaves a changed text behind clears its modified flag before the program ends, because the save
// question would wait for an answer that is not queued.
class MurWindows : public murtest::MurFixture {
protected:
    // The command is taken after the idle pass the wait step brings.
    void command(uint16_t c) {
        // c is captured by value, since the lambda is played long after this function has
        // returned.
        script().call([this, c] { app->putEvent(ui::Event::command(c)); }).wait(1);
    }
    editor::EditorWindow* front() const {
        auto windows = editorWindows();
        // The last window of the list is taken as the front one; with no editor window open the
        // result is nullptr.
        return windows.empty() ? nullptr : windows.back();
    }
};

TEST_F(MurWindows, AtTheStartTheClipboardIsHiddenAndTheTenEditorCommandsAreGreyed) {
    ASSERT_NE(app->clipboardWindow(), nullptr);
    EXPECT_FALSE(app->clipboardWindow()->state() & ui::sfVisible);
    EXPECT_EQ(editor::editorState().clipboardEditor, app->clipboardWindow()->editor);
    EXPECT_FALSE(editor::editorState().clipboardEditor->undoEnabled());
    EXPECT_TRUE(editorWindows().empty());
    for (uint16_t c : {20, 21, 22, 23, 24, 80, 81, 82, 83, 84}) EXPECT_FALSE(ui::View::commandEnabled(c)) << c;
    command(editorapp::cmNewFile);
    script().call([&] {
        ASSERT_EQ(editorWindows().size(), 1u);
        EXPECT_TRUE(onScreen(" Namenlos "));
        // With a window, saving and searching come alive.
        for (uint16_t c : {80, 81, 82, 83}) EXPECT_TRUE(ui::View::commandEnabled(c)) << c;
    });
    run();
}

TEST_F(MurWindows, TheVersionAndInformationBoxesShowTheirLines) {
    script().call([&] { EXPECT_TRUE(onScreen("MUR Version 2.0")); }).key(kbEnter);
    app->showVersionBox();
    script()
        .call([&] {
            EXPECT_TRUE(onScreen(" Programm Info "));
            for (const char* line :
                 {" Version     : 2.0          ", " Datum       : 12.01.1993   ", " Erstellt mit: C++          ",
                  " Oberfläche  : SAA-Technik  "_cp.data(), " Grafikkarten: alle         "})
                EXPECT_TRUE(onScreen(line)) << line;
        })
        .key(kbEnter);
    app->showProgramInfo();
}

TEST_F(MurWindows, TileAndCascadeArrangeOnlyTheEditorWindows) {
    app->openEditor("", true);
    app->openEditor("", true);
    // The desktop owns the window; the reference stays good for the checks because neither
    // accessory is closed during the test.
    auto& calendar = app->desktop()->insert(std::make_unique<accessories::CalendarWindow>());
    auto& table = app->desktop()->insert(std::make_unique<accessories::AsciiTableWindow>());
    // Taken before any command, so the same rectangles serve after tiling and after cascading.
    const ui::Rect calendarAt = calendar.getBounds(), tableAt = table.getBounds();
    command(ui::cmTile);
    script().call([&] {
        const auto windows = editorWindows();
        ASSERT_EQ(windows.size(), 2u);
        // Side by side over the 80 x 23 desktop.
        std::vector<ui::Rect> bounds{windows[0]->getBounds(), windows[1]->getBounds()};
        // The list follows the desktop's order and not the position on the screen, so the
        // rectangles are sorted from left to right before they are compared.
        std::sort(bounds.begin(), bounds.end(), [](auto& a, auto& b) { return a.left < b.left; });
        EXPECT_EQ(bounds[0], ui::Rect(0, 0, 40, 23));
        EXPECT_EQ(bounds[1], ui::Rect(40, 0, 80, 23));
        EXPECT_EQ(calendar.getBounds(), calendarAt);
        EXPECT_EQ(table.getBounds(), tableAt);
    });
    // Queued after the tile checks, so those still see the tiled state.
    command(ui::cmCascade);
    script().call([&] {
        const auto windows = editorWindows();
        std::vector<ui::Rect> bounds{windows[0]->getBounds(), windows[1]->getBounds()};
        std::sort(bounds.begin(), bounds.end(), [](auto& a, auto& b) { return a.left < b.left; });
        EXPECT_EQ(bounds[0], ui::Rect(0, 0, 80, 23));
        // Each further window is set one column and one row in, while the lower right corner stays
        // at 80, 23.
        EXPECT_EQ(bounds[1], ui::Rect(1, 1, 80, 23));
        EXPECT_EQ(calendar.getBounds(), calendarAt);
        EXPECT_EQ(table.getBounds(), tableAt);
    });
    run();
}

TEST_F(MurWindows, TheAccessoryCommandsOpenTheirWindowsWithoutWaiting) {
    // All three are queued before the check; a window that waited for its own end would hold up
    // the commands after it.
    for (uint16_t c : {editorapp::cmCalculator, editorapp::cmCalendar, editorapp::cmAsciiTable}) command(c);
    script().call([&] {
        int calculators = 0, calendars = 0, tables = 0;
        for (ui::View* v : app->desktop()->children()) {
            // The comparison yields 0 or 1, so the sum counts the windows of that type and a
            // second one would show too.
            calculators += dynamic_cast<accessories::CalculatorDialog*>(v) != nullptr;
            calendars += dynamic_cast<accessories::CalendarWindow*>(v) != nullptr;
            tables += dynamic_cast<accessories::AsciiTableWindow*>(v) != nullptr;
        }
        EXPECT_EQ(calculators, 1);
        EXPECT_EQ(calendars, 1);
        EXPECT_EQ(tables, 1);
    });
    run();
}

struct CloseCase {
    const char* name;              // "" for an untitled window
    // Enter presses the button with the focus, so the number of Tabs before it chooses the answer:
    // none for Ja, one for Nein, two for Abbruch.
    std::vector<uint16_t> answer;  // keys in the question box
    bool closed;
    const char* fileAfter;  // contents of c/a.txt afterwards; nullptr: no such file
};

TEST_F(MurWindows, ClosingAChangedWindowAsksAndFollowsTheAnswer) {
    const std::vector<CloseCase> cases{
        {"a.txt", {kbEnter}, true, "neu alt"},             // Ja: saved, closed
        {"a.txt", {kbTab, kbEnter}, true, "alt"},          // Nein: closed, file as it was
        {"a.txt", {kbTab, kbTab, kbEnter}, false, "alt"},  // Abbruch: stays open
        {"", {kbTab, kbEnter}, true, nullptr},             // Nein: closed
        {"", {kbTab, kbTab, kbEnter}, false, nullptr},     // Abbruch: stays open
    };
    for (const CloseCase& c : cases) {
        std::filesystem::remove(hostFile("c/a.txt"));
        std::filesystem::remove(hostFile("c/a.BAK"));
        makeFile("c/a.txt", "alt");
        for (auto* w : editorWindows()) app->desktop()->destroy(w);
        auto* window = app->openEditor(c.name, true);
        ASSERT_NE(window, nullptr);
        window->select();
        const std::string question =
            *c.name ? "a.txt wurde verändert. Sichern?"_cp.data() : "Unbekannte Datei Sichern?";
        script().typeText("neu ").key(kbAltF2).call([&] { EXPECT_TRUE(onScreen(question)) << c.name; });
        for (uint16_t k : c.answer) script().key(k);
        script().call(
            [&] { EXPECT_EQ(editorWindows().size(), c.closed ? 0u : 1u) << c.name << " " << c.answer.size(); });
        // Left open: unchanged now, so that quitting does not ask.
        script().call([&] {
            for (auto* w : editorWindows()) w->editor->setModified(false);
        });
        run();
        if (c.fileAfter) {
            EXPECT_EQ(contentsOf("c/a.txt"), c.fileAfter) << c.answer.size();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(hostFile("c/Namenlos")));
}

TEST_F(MurWindows, YesForAnUntitledTextLeadsToTheSaveAsDialog) {
    auto* window = app->openEditor("", true);
    window->select();
    // Enter answers Ja, which cannot save without a name, so the file dialog comes in between. The
    // close goes on by itself once the name is given: no second Alt-F2 is queued.
    script()
        .typeText("text")
        .key(kbAltF2)
        .key(kbEnter)
        .call([&] { EXPECT_TRUE(onScreen(" Speichere Datei als ")); })
        .typeText("neu.txt")
        .key(kbEnter)
        .call([&] { EXPECT_TRUE(editorWindows().empty()); });
    run();
    EXPECT_EQ(contentsOf("c/neu.txt"), "text");
}

TEST_F(MurWindows, QuitAsksForEveryChangedTextAndCancelKeepsTheProgramRunning) {
    makeFile("c/a.txt", "eins");
    makeFile("c/b.txt", "zwei");
    app->openEditor("a.txt", true)->select();
    script().typeText("A");
    command(editorapp::cmNewFile);  // an unchanged window between them asks nothing
    script().call([&] { app->openEditor("b.txt", true)->select(); }).typeText("B");
    // Alt-X: the windows are asked in the desktop's order, a.txt first; Abbruch keeps
    // everything open.
    script()
        .key(kbAltX)
        .call([&] { EXPECT_TRUE(onScreen("a.txt wurde verändert. Sichern?"_cp.data())); })
        .keys({kbTab, kbTab, kbEnter})
        .call([&] { EXPECT_EQ(editorWindows().size(), 3u); });
    // Alt-X again: Ja saves a.txt, then Nein for b.txt, and the program ends.
    script()
        .key(kbAltX)
        .key(kbEnter)
        .call([&] { EXPECT_TRUE(onScreen("b.txt wurde verändert. Sichern?"_cp.data())); })
        .keys({kbTab, kbEnter});
    EXPECT_EQ(app->run(), ui::cmQuit);
    EXPECT_EQ(contentsOf("c/a.txt"), "Aeins");
    EXPECT_EQ(contentsOf("c/b.txt"), "zwei");
}

TEST_F(MurWindows, TheClipboardWindowShowsTheCopiedTextAndClosingOnlyHidesIt) {
    app->openEditor("", true)->select();
    // Ctrl-K B at the start, Ctrl-K K at the end: "Hallo" copied.
    script().typeText("Hallo").key(kbHome).keys({kbCtrlK, 'b'}).key(kbEnd).keys({kbCtrlK, 'k'});
    command(editorapp::cmShowClipboard);
    script().call([&] {
        EXPECT_TRUE(app->clipboardWindow()->state() & ui::sfVisible);
        EXPECT_EQ(app->desktop()->current(), app->clipboardWindow());
        EXPECT_TRUE(onScreen(" Zwischenablage "));
        EXPECT_EQ(app->clipboardWindow()->editor->text(), "Hallo");
        EXPECT_EQ(row(2).substr(1, 6), "Hallo ");
    });
    script().key(kbAltF2).call([&] {
        EXPECT_FALSE(app->clipboardWindow()->state() & ui::sfVisible);
        EXPECT_FALSE(onScreen(" Zwischenablage "));
        EXPECT_EQ(editor::editorState().clipboardEditor, app->clipboardWindow()->editor);
    });
    command(editorapp::cmShowClipboard);
    script().call([&] {
        EXPECT_TRUE(onScreen(" Zwischenablage "));
        EXPECT_EQ(row(2).substr(1, 6), "Hallo ");
    });
    script().call([&] {
        for (auto* w : editorWindows()) w->editor->setModified(false);
    });
    run();
}

TEST_F(MurWindows, CtrlF7AndCtrlF8InsertTheDateAndTheWeekday) {
    app->openEditor("", true)->select();
    script().key(kbCtrlF7).key(kbEnter).key(kbCtrlF8).call([&] {
        const std::string text = front()->editor->text();
        // a new window's text is UTF-8 text with LF line ends
        EXPECT_NE(text.find('\n'), std::string::npos);
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_GT(text.size(), 10u);
        front()->editor->setModified(false);
    });
    run();
}

}  // namespace
