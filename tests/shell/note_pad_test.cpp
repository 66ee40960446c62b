// The note pad: its dialog, the Tab key, saving on "~S~ichern" or after the question, and
// what happens when the file cannot be read or written.
#include "shell/note_pad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/file_fixture.h"
#include "shell/dialog_editor.h"
#include "shell/shell_application.h"
#include "shell/shell_declarations.h"
#include "terminal/headless_terminal.h"
#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/scroll_bar.h"

namespace shell {
namespace {

using namespace cp437::literals;

namespace fs = std::filesystem;

// The screen's rows hold code page 437 bytes, so the question is kept in that encoding; otherwise
// the "Ä" would never match in onScreen.
const std::string question = "Soll die Änderung abgespeichert werden ?"_cp.data();

// C: is the temporary tree's c/, the current directory; a headless application at 80x25.
class NotePad : public editortest::FileFixture {
protected:
    // The base fixture goes first because the application and the files need its temporary tree.
    // The shell's state is reset before the application is built on it.
    void SetUp() override {
        FileFixture::SetUp();
        resetShell();
        app = std::make_unique<ShellApplication>(t);
        app->build();
    }
    // Undoes SetUp in reverse: the application goes while the terminal and the temporary tree it
    // uses still exist.
    void TearDown() override {
        app.reset();
        resetShell();
        FileFixture::TearDown();
    }

    // Input is queued here before edit() runs the dialog. Keys, clicks and call() steps are then
    // taken in the order queued, so a call() sees the screen as the steps before it left it.
    term::Script& script() { return t.script(); }
    std::string row(int y) const { return app->screen().rowText(y); }
    // Looks in one row at a time, so a text broken over two rows is not found.
    bool onScreen(const std::string& text) const {
        for (int y = 0; y < app->screen().height(); ++y)
            if (row(y).find(text) != std::string::npos) return true;
        return false;
    }
    // The note pad while it runs.
    ui::Dialog* shownPad() const { return dynamic_cast<ui::Dialog*>(app->desktop()->current()); }
    // Null when no dialog is current or it holds no DialogEditor. The tests assert the result
    // before they use it, because a note pad that has closed too early ends up here.
    DialogEditor* shownEditor() const {
        ui::Dialog* d = shownPad();
        for (ui::View* v : d ? d->children() : std::vector<ui::View*>{})
            if (auto* e = dynamic_cast<DialogEditor*>(v)) return e;
        return nullptr;
    }
    // The title comes with its tilde marks, as "~S~ichern". It is empty when the focus is on
    // something other than a button, such as the editor.
    std::string focusedButton() const {
        ui::Dialog* d = shownPad();
        auto* b = d ? dynamic_cast<ui::Button*>(d->current()) : nullptr;
        return b ? b->title : std::string();
    }
    // Runs the note pad on C:\NOTIZ.TXT.
    void edit(const std::string& name = "NOTIZ.TXT") { editNotePad(name, "Notizblatt"); }

    editortest::EditorStateGuard guard;
    term::HeadlessTerminal t;
    // Declared after the terminal it draws on, so it is also destroyed before it.
    std::unique_ptr<ShellApplication> app;
};

// Screen positions: the 78 x 20 dialog centred on the desktop (rows 1-23) stands at
// column 1, row 2; everything inside is relative to that corner.
constexpr int padX = 1, padY = 2;

// The dialog is only built, not run or inserted, so its bounds still start at 0,0 and centring
// shows as an option alone. The right and bottom edges of a Rect are exclusive: the editor fills
// columns 2 to 74 and the bar stands in column 75.
TEST(NotePadLayout, DialogBarEditorAndButtons) {
    editortest::EditorStateGuard guard;
    DialogEditor* editor = nullptr;
    auto d = makeNotePad("", "Notizblatt", &editor);
    ASSERT_TRUE(editor);
    EXPECT_EQ(d->getBounds(), ui::Rect(0, 0, 78, 20));
    EXPECT_EQ(d->title, "Notizblatt");
    EXPECT_EQ(d->options() & ui::ofCentered, ui::ofCentered);
    EXPECT_EQ(editor->getBounds(), ui::Rect(2, 2, 75, 15));
    ASSERT_TRUE(editor->verticalBar());
    EXPECT_EQ(editor->verticalBar()->getBounds(), ui::Rect(75, 2, 76, 15));
    // The bar is the dialog's child and not the editor's, although the editor scrolls with it.
    EXPECT_EQ(editor->verticalBar()->owner(), d.get());
    EXPECT_EQ(editor->horizontalBar(), nullptr);
    EXPECT_EQ(editor->indicator(), nullptr);
    EXPECT_EQ(editor->options() & (ui::ofFramed | ui::ofFirstClick), ui::ofFramed | ui::ofFirstClick);
    EXPECT_EQ(d->current(), editor) << "the editor has the focus";

    struct ButtonAt {
        std::string title;
        ui::Rect bounds;
        uint16_t command;
    };
    // Listed in the order of the dialog's children, because the loop below compares by index.
    const ButtonAt expected[] = {
        {"~S~ichern", ui::Rect(5, 17, 18, 19), ui::cmOK},
        {"~A~bbruch", ui::Rect(20, 17, 33, 19), ui::cmCancel},
    };
    std::vector<ui::Button*> buttons;
    for (ui::View* v : d->children())
        if (auto* b = dynamic_cast<ui::Button*>(v)) buttons.push_back(b);
    // Stops the test here on a wrong count, since the loop indexes both buttons.
    ASSERT_EQ(buttons.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(buttons[i]->title, expected[i].title);
        EXPECT_EQ(buttons[i]->getBounds(), expected[i].bounds) << expected[i].title;
        EXPECT_EQ(buttons[i]->command, expected[i].command) << expected[i].title;
        // Later tests type "\r" to end a line of the text, so neither button may claim Enter while
        // the editor has the focus.
        EXPECT_FALSE(buttons[i]->isDefault()) << expected[i].title;
    }
}

// Records the keys that reach the file editor.
class RecordingEditor : public DialogEditor {
public:
    using DialogEditor::DialogEditor;
    // The key is noted before the base class handles it, since the event is passed by reference
    // and can come back changed.
    void translateKey(ui::Event& event) override {
        if (event.what == ui::evKeyDown) keys.push_back(event.keyDown.keyCode);
        DialogEditor::translateKey(event);
    }
    std::vector<uint16_t> keys;
};

// Tab and Ctrl-I must be taken before translateKey, which is why nothing is recorded for them.
// Shift-Tab does go through translateKey but leaves the text empty.
TEST(DialogEditorKeys, TabMovesTheFocusAndShiftTabGoesToTheEditor) {
    editortest::EditorStateGuard guard;
    ui::Dialog d(ui::Rect(0, 0, 40, 10), "");
    auto& editor = d.insert(std::make_unique<RecordingEditor>(ui::Rect(1, 1, 39, 6), nullptr, nullptr, nullptr, ""));
    auto& button = d.insert(std::make_unique<ui::Button>(ui::Rect(1, 7, 11, 9), "~O~K", ui::cmOK, ui::bfNormal));
    editor.select();

    ui::Event tab = ui::Event::key(term::kbTab);
    editor.handleEvent(tab);
    EXPECT_EQ(tab.what, ui::evNothing) << "consumed";
    EXPECT_EQ(d.current(), &button);
    EXPECT_TRUE(editor.keys.empty());
    EXPECT_EQ(editor.textLength(), 0u);

    // Tab has left the focus on the button, so the editor is selected again before each further
    // key that is tried.
    editor.select();
    ui::Event ctrlI = ui::Event::key(0x1709);  // Ctrl-I: the same character 9
    editor.handleEvent(ctrlI);
    EXPECT_EQ(d.current(), &button);
    EXPECT_EQ(editor.textLength(), 0u);

    editor.select();
    ui::Event shiftTab = ui::Event::key(term::kbShiftTab, term::kbLeftShift);
    editor.handleEvent(shiftTab);
    // The list was never cleared, so a single entry also proves that Ctrl-I was not recorded.
    EXPECT_EQ(editor.keys, std::vector<uint16_t>{term::kbShiftTab});
    EXPECT_EQ(editor.textLength(), 0u);

    // An ordinary character still goes into the text, so the key handling above takes away no more
    // than the tab.
    ui::Event letter = ui::Event::key('x');
    editor.handleEvent(letter);
    EXPECT_EQ(editor.text(), "x");
}

// The editor alone lets each of the three commands through and keeps its modified flag. Asking is
// left to the code that runs the note pad; a question here as well would come twice.
TEST(DialogEditorClosing, AgreesToCloseAChangedTextWithoutAsking) {
    editortest::EditorStateGuard guard;
    editortest::RecordedDialog requests;
    DialogEditor editor(ui::Rect(0, 0, 40, 10), nullptr, nullptr, nullptr, "");
    editor.insertText("geändert"_cp, false);
    ASSERT_TRUE(editor.modified());
    EXPECT_TRUE(editor.valid(ui::cmClose));
    EXPECT_TRUE(editor.valid(ui::cmCancel));
    EXPECT_TRUE(editor.valid(ui::cmQuit));
    EXPECT_TRUE(requests.requests.empty()) << "no save question of its own";
    EXPECT_TRUE(editor.modified());
}

// The checks run inside the script, while the dialog is up; after edit() returns it is gone from
// the screen.
TEST_F(NotePad, StandsCentredWithTheTextInsideAndTheButtonsBelow) {
    makeFile("c/NOTIZ.TXT", "Erste Zeile\r\nZweite\r\n");
    script().call([&] {
        // The dialog is 78 wide from column 1, so its right edge is in column 78. It is 20 high
        // from row 2, so its bottom edge is in row 21.
        EXPECT_EQ(static_cast<uint8_t>(row(padY)[padX]), 0xC9) << t.dump();       // top-left corner
        EXPECT_EQ(static_cast<uint8_t>(row(padY)[padX + 77]), 0xBB) << t.dump();  // top-right corner
        EXPECT_EQ(static_cast<uint8_t>(row(padY + 19)[padX]), 0xC8) << t.dump();  // bottom-left corner
        EXPECT_NE(row(padY).find(" Notizblatt "), std::string::npos);
        // The editor starts at 2,2 inside the dialog, which is column 3, row 4 of the screen.
        EXPECT_EQ(row(padY + 2).substr(padX + 2, 11), "Erste Zeile");
        EXPECT_EQ(row(padY + 3).substr(padX + 2, 6), "Zweite");
        // the scroll bar's arrows at the ends of column 75
        EXPECT_EQ(static_cast<uint8_t>(row(padY + 2)[padX + 75]), 0x1E) << t.dump();
        // The editor's last row is 14, one less than its exclusive bottom edge of 15, so the lower
        // arrow stands in screen row 16.
        EXPECT_EQ(static_cast<uint8_t>(row(padY + 14)[padX + 75]), 0x1F) << t.dump();
        // the buttons' titles on their first row, inside their columns
        const size_t sichern = row(padY + 17).find("Sichern");
        const size_t abbruch = row(padY + 17).find("Abbruch");
        // A failed ASSERT leaves only this callback. The Alt-S queued below still ends the dialog,
        // so edit() returns.
        ASSERT_NE(sichern, std::string::npos) << t.dump();
        ASSERT_NE(abbruch, std::string::npos) << t.dump();
        EXPECT_GE(sichern, static_cast<size_t>(padX + 5));
        // "Sichern" has 7 letters, and the button's exclusive right edge is 18, so the title must
        // end at or before it.
        EXPECT_LE(sichern + 7, static_cast<size_t>(padX + 18));
        EXPECT_GE(abbruch, static_cast<size_t>(padX + 20));
        EXPECT_LE(abbruch + 7, static_cast<size_t>(padX + 33));
        // the cursor at the text's start
        EXPECT_EQ(t.cursor().x, padX + 2);
        EXPECT_EQ(t.cursor().y, padY + 2);
    });
    script().key(term::kbAltS);
    edit();
    EXPECT_FALSE(onScreen("Notizblatt"));
}

// The cursor starts at the beginning of the text, so "neu " lands in front of "alt". A tab
// inserted by mistake would show up between the two.
TEST_F(NotePad, TabGoesToSichernWithoutInsertingATab) {
    makeFile("c/NOTIZ.TXT", "alt");
    script().typeText("neu ").key(term::kbTab).call([&] {
        EXPECT_EQ(focusedButton(), "~S~ichern") << t.dump();
        ASSERT_TRUE(shownEditor());
        EXPECT_EQ(shownEditor()->text(), "neu alt");
    });
    script().key(term::kbEnter);  // the focused button takes Enter
    edit();
    EXPECT_EQ(contentsOf("c/NOTIZ.TXT"), "neu alt");
}

// The text must stay unmodified too: an insertion that was undone would still have marked it.
TEST_F(NotePad, ShiftTabInsertsNothing) {
    makeFile("c/NOTIZ.TXT", "alt");
    script().key(term::kbShiftTab, term::kbLeftShift).call([&] {
        ASSERT_TRUE(shownEditor());
        EXPECT_EQ(shownEditor()->text(), "alt");
        EXPECT_FALSE(shownEditor()->modified());
    });
    script().key(term::kbAltS);
    edit();
    EXPECT_EQ(contentsOf("c/NOTIZ.TXT"), "alt");
}

TEST_F(NotePad, SichernSavesTheTextAndKeepsTheBackup) {
    struct Case {
        const char* what;
        std::function<void(term::Script&)> press;
    };
    // The click at column 10, row 17 of the dialog falls in the button's columns 5 to 17 and on
    // its upper row.
    const Case cases[] = {
        {"Alt-S", [](term::Script& s) { s.key(term::kbAltS); }},
        {"a click on the button", [](term::Script& s) { s.mouseClick(padX + 10, padY + 17); }},
        {"Tab and Space", [](term::Script& s) { s.key(term::kbTab).key(' '); }},
    };
    for (const Case& c : cases) {
        // Each case starts from the same file and without a backup, so a result cannot be left
        // over from the case before.
        makeFile("c/NOTIZ.TXT", "Milch\r\n");
        fs::remove(hostFile("c/NOTIZ.BAK"));
        // Ctrl-PgDn goes to the end of the text, behind "Milch" and its line break. The typed "\r"
        // reaches the file as "\r\n".
        script().key(term::kbCtrlPgDn).typeText("Brot\r");
        c.press(script());
        edit();
        EXPECT_TRUE(script().empty()) << c.what << ": no question after Sichern";
        EXPECT_EQ(contentsOf("c/NOTIZ.TXT"), "Milch\r\nBrot\r\n") << c.what;
        // The backup holds the text as it was on disk before this save.
        EXPECT_EQ(contentsOf("c/NOTIZ.BAK"), "Milch\r\n") << c.what;
        EXPECT_FALSE(onScreen("Notizblatt")) << c.what;
    }
}

// The question comes even when nothing was typed, and Ja then saves all the same. Enter and Esc on
// the question both count as Nein.
TEST_F(NotePad, LeavingAnyOtherWayAsksAndOnlyJaSaves) {
    struct Case {
        const char* what;
        std::string typed;
        std::function<void(term::Script&)> leave;
        uint16_t answer;
        std::string after;
        bool backup;
    };
    const auto esc = [](term::Script& s) { s.key(term::kbEsc); };
    const auto abbruch = [](term::Script& s) { s.key(term::kbAltA); };
    // The close box is in the dialog's top frame row, hence padY without an offset.
    const auto closeBox = [](term::Script& s) { s.mouseClick(padX + 3, padY); };
    const Case cases[] = {
        {"no change, Esc, Nein", "", esc, 'n', "alt\r\n", false},
        {"no change, Abbruch, Ja", "", abbruch, 'j', "alt\r\n", true},
        {"no change, Enter on the question", "", esc, term::kbEnter, "alt\r\n", false},
        {"changed, Abbruch, Ja", "neu ", abbruch, 'j', "neu alt\r\n", true},
        {"changed, Abbruch, Nein", "neu ", abbruch, 'n', "alt\r\n", false},
        {"changed, Esc, Esc on the question", "neu ", esc, term::kbEsc, "alt\r\n", false},
        {"changed, close box, Ja", "neu ", closeBox, 'j', "neu alt\r\n", true},
    };
    for (const Case& c : cases) {
        makeFile("c/NOTIZ.TXT", "alt\r\n");
        fs::remove(hostFile("c/NOTIZ.BAK"));
        script().typeText(c.typed);
        c.leave(script());
        // Runs inside edit() below, in the same round of the loop, so the captured case is still
        // the current one.
        script().call([&] {
            EXPECT_TRUE(onScreen(question)) << c.what << t.dump();
            EXPECT_TRUE(onScreen(" Notizblatt ")) << c.what << ": the question has the note pad's title";
            EXPECT_TRUE(onScreen("Ja")) << c.what;
        });
        script().key(c.answer);
        edit();
        EXPECT_TRUE(script().empty()) << c.what;
        EXPECT_EQ(contentsOf("c/NOTIZ.TXT"), c.after) << c.what;
        // The backup tells a save from no save where the contents cannot: with no change, Ja and
        // Nein both leave "alt\r\n", but only Ja makes NOTIZ.BAK.
        EXPECT_EQ(fs::exists(hostFile("c/NOTIZ.BAK")), c.backup) << c.what;
        EXPECT_FALSE(onScreen("Notizblatt")) << c.what;
    }
}

// A missing file is no read error: the list of requests stays empty and the pad opens.
TEST_F(NotePad, AMissingFileShowsAnEmptyTextAndSichernCreatesIt) {
    editortest::RecordedDialog requests;
    script().call([&] {
        ASSERT_TRUE(shownEditor()) << t.dump();
        EXPECT_EQ(shownEditor()->textLength(), 0u);
        // 73 is the editor's width, from column 2 up to the exclusive 75.
        EXPECT_EQ(row(padY + 2).substr(padX + 2, 73), std::string(73, ' ')) << t.dump();
    });
    script().typeText("Einkaufen\r").key(term::kbAltS);
    edit();
    EXPECT_EQ(contentsOf("c/NOTIZ.TXT"), "Einkaufen\r\n");
    EXPECT_FALSE(fs::exists(hostFile("c/NOTIZ.BAK"))) << "nothing to back up";
    EXPECT_TRUE(requests.requests.empty());
}

TEST_F(NotePad, AMissingFileLeftWithNeinIsNotCreated) {
    script().typeText("x").key(term::kbEsc).key('n');
    edit();
    EXPECT_FALSE(fs::exists(hostFile("c/NOTIZ.TXT")));
}

TEST_F(NotePad, AFileThatCannotBeReadOpensNoNotePad) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        editor::EditorRequest request;
    };
    const Case cases[] = {
        {"a directory of that name", [&] { makeDir("c/NOTIZ.TXT"); }, editor::reqReadError},
        {"longer than the editor holds", [&] { makeFile("c/NOTIZ.TXT", std::string(70000, 'x')); },
         editor::reqOutOfMemory},
    };
    for (const Case& c : cases) {
        // remove_all takes a file, a directory or nothing at all, so it suits whatever the case
        // before left.
        fs::remove_all(hostFile("c/NOTIZ.TXT"));
        c.prepare();
        // Made anew for each case, so the list compared below holds this case's request alone.
        editortest::RecordedDialog requests;
        edit();  // the empty script: a note pad waiting for keys would fail the test
        EXPECT_EQ(requests.requests, std::vector<editor::EditorRequest>{c.request}) << c.what;
        EXPECT_FALSE(onScreen("Notizblatt")) << c.what;
    }
    // The second case's file is still there, since files are removed only at the start of a case.
    EXPECT_EQ(contentsOf("c/NOTIZ.TXT").size(), 70000u) << "left as it was";
}

// Two saves fail, one by Alt-S and one by Ja, and each brings the pad back with its text. The
// third succeeds once the directory is restored, all within a single edit() call.
TEST_F(NotePad, AFailedSaveRunsTheNotePadAgainWithTheText) {
    // The directory is replaced by a regular file while the note pad is open: no file can
    // be made there, whoever runs the test.
    makeDir("c/sub");
    makeFile("c/sub/NOTIZ.TXT", "alt\r\n");
    editortest::RecordedDialog requests;
    script().typeText("neu ").call([&] {
        // The rename keeps the original file and its text under c/moved, ready to be put back
        // later.
        fs::rename(hostFile("c/sub"), hostFile("c/moved"));
        makeFile("c/sub", "keine Verzeichnis");
    });
    script().key(term::kbAltS).call([&] {
        EXPECT_EQ(requests.requests, std::vector<editor::EditorRequest>{editor::reqCreateError});
        ASSERT_TRUE(shownEditor()) << "still open" << t.dump();
        EXPECT_EQ(shownEditor()->text(), "neu alt\r\n");
        // Still modified, because the failed save must not pass the text off as stored.
        EXPECT_TRUE(shownEditor()->modified());
        EXPECT_EQ(row(padY + 2).substr(padX + 2, 7), "neu alt") << t.dump();
    });
    // the same after the question
    script().key(term::kbEsc).key('j').call([&] {
        EXPECT_EQ(requests.count(editor::reqCreateError), 2u);
        ASSERT_TRUE(shownEditor()) << t.dump();
        // The regular file has to go first, since a directory cannot be renamed onto it.
        fs::remove(hostFile("c/sub"));
        fs::rename(hostFile("c/moved"), hostFile("c/sub"));
    });
    // The result "neu und alt" shows that the cursor still stood behind "neu " when the pad came
    // back, and not at the start of the text.
    script().typeText("und ").key(term::kbAltS);
    edit("SUB\\NOTIZ.TXT");
    EXPECT_TRUE(script().empty());
    EXPECT_EQ(contentsOf("c/sub/NOTIZ.TXT"), "neu und alt\r\n");
    // The backup is the text from before the first attempt, so the failed saves left nothing of
    // their own in it.
    EXPECT_EQ(contentsOf("c/sub/NOTIZ.BAK"), "alt\r\n");
}

// Nein after a failed save ends the pad without another attempt, so exactly one create error is
// recorded.
TEST_F(NotePad, AFailedSaveCanStillBeDiscarded) {
    makeDir("c/sub");
    makeFile("c/sub/NOTIZ.TXT", "alt");
    editortest::RecordedDialog requests;
    script().typeText("neu ").call([&] {
        fs::rename(hostFile("c/sub"), hostFile("c/moved"));
        makeFile("c/sub", "");
    });
    script().key(term::kbAltS).key(term::kbEsc).key('n');
    edit("SUB\\NOTIZ.TXT");
    EXPECT_TRUE(script().empty());
    EXPECT_EQ(requests.requests, std::vector<editor::EditorRequest>{editor::reqCreateError});
    EXPECT_FALSE(onScreen("Notizblatt"));
    // The original is looked for under c/moved because this test never puts the directory back.
    EXPECT_EQ(contentsOf("c/moved/NOTIZ.TXT"), "alt");
}

}  // namespace
}  // namespace shell
