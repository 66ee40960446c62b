// An editor window on a headless 80x25 screen: title, bars and indicator on the frame,
// selection colours, horizontal scrolling, and what a keystroke redraws.
#include "editor/editor_window.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/editor_state.h"
#include "editor/file_editor_view.h"
#include "editor/file_fixture.h"
#include "text/cp437_literal.h"
#include "ui/app_fixture.h"
#include "ui/desktop.h"

using namespace editor;

namespace {

using namespace cp437::literals;

// The window lies at desktop (0, 0, 60, 15): screen rows 1-15, columns 0-59; its text
// fills rows 2-14 and columns 1-58.
constexpr int top = 1, bottom = 15, right = 59;
constexpr int textLeft = 1, textTop = 2, textWidth = 58;
constexpr uint8_t normalText = 0x1F, selectedText = 0x70;  // blue window, scroller entries

class EditorWindowScreen : public editortest::FileFixture {
protected:
    void SetUp() override {
        FileFixture::SetUp();
        app = std::make_unique<uitest::TestApp>(terminal);
        app->init();
    }
    void TearDown() override {
        app.reset();
        FileFixture::TearDown();
    }
    std::string row(int y) { return app->screen().rowText(y); }
    uint8_t attr(int x, int y) { return app->screen().at(x, y).attr; }
    EditorWindow* open(const std::string& name, ui::Rect bounds = ui::Rect(0, 0, 60, 15)) {
        return &app->desktop()->insert(std::make_unique<EditorWindow>(bounds, name, 1));
    }
    void put(FileEditorView& e, const std::string& text) {
        e.insertText(text, false);
        e.setSelection(0, 0, true);
        e.keepCursorVisible(false);
    }
    static void key(EditorView& e, uint16_t code) {
        ui::Event ev = ui::Event::key(code);
        e.handleEvent(ev);
    }
    static void command(ui::View& e, uint16_t cmd) {
        ui::Event ev = ui::Event::command(cmd);
        e.handleEvent(ev);
    }
    std::string cells(int x, int y, int n) { return row(y).substr(static_cast<size_t>(x), static_cast<size_t>(n)); }

    term::HeadlessTerminal terminal;
    std::unique_ptr<uitest::TestApp> app;
    editortest::EditorStateGuard guard;
};

TEST_F(EditorWindowScreen, TitleNamesTheFileOrSaysUntitledOrClipboard) {
    makeFile("c/brief.txt", "Hallo\r\n");
    EditorWindow* named = open("BRIEF.TXT");
    EXPECT_EQ(named->getTitle(10), "C:\\brief.txt");        // the full path, whatever the room
    EXPECT_EQ(cells(22, top, 16), "═ C:\\brief.txt ═"_cp);  // centred: from (60 - 14) / 2
    EXPECT_EQ(cells(textLeft, textTop, 6), "Hallo ");

    EditorWindow* untitled = open("", ui::Rect(0, 0, 40, 10));
    EXPECT_EQ(cells(15, top, 10), " Namenlos ");

    editorState().clipboardEditor = untitled->editor;
    ui::message(untitled, ui::evBroadcast, cmTitleChanged, untitled->editor);
    EXPECT_EQ(cells(12, top, 16), " Zwischenablage ");
}

TEST_F(EditorWindowScreen, SaveAsRedrawsTheTitle) {
    EditorWindow* w = open("");
    ASSERT_EQ(cells(25, top, 10), " Namenlos ");
    editortest::RecordedDialog dialog;
    dialog.onRequest = [](EditorRequest, EditorRequestArgument a) { *std::get<std::string*>(a) = "neu.txt"; };
    dialog.answers = {ui::cmOK};
    command(*w->editor, cmSaveFileAs);
    EXPECT_EQ(cells(23, top, 14), "═ C:\\neu.txt ═"_cp);
}

TEST_F(EditorWindowScreen, BarsAndIndicatorSitOnTheFrameWhileTheEditorIsActive) {
    makeFile("c/eins.txt", "eins\r\nzwei\r\n");
    EditorWindow* w = open("EINS.TXT");
    // Bottom row: corner, frame to column 1, indicator 2-15 with the colon in its cell 7,
    // frame 16-17, the horizontal bar 18-57, frame, corner.
    const std::string indicator = "═════ 1:1 ════"_cp.data();
    EXPECT_EQ(cells(0, bottom, 18), "╚═"_cp.data() + indicator + "══"_cp.data());
    EXPECT_EQ(static_cast<uint8_t>(row(bottom)[18]), 0x11);
    EXPECT_EQ(static_cast<uint8_t>(row(bottom)[57]), 0x10);
    EXPECT_EQ(cells(58, bottom, 2), "═╝"_cp);
    EXPECT_EQ(static_cast<uint8_t>(row(textTop)[right]), 0x1E);
    EXPECT_EQ(static_cast<uint8_t>(row(bottom - 1)[right]), 0x1F);

    key(*w->editor, 'x');  // modified: the mark in the indicator's first cell, column 2
    EXPECT_EQ(cells(2, bottom, 14), "☼════ 1:2 ════"_cp);

    // Another window on top: the editor is passive and its frame shows neither.
    open("", ui::Rect(62, 0, 80, 8));
    EXPECT_EQ(cells(0, bottom, 60), "└"_cp.data() + std::string(58, "─"_cp[0]) + "┘"_cp.data());
    EXPECT_EQ(static_cast<uint8_t>(row(textTop)[right]), 0xB3);
}

TEST_F(EditorWindowScreen, SelectedTextAndASelectedLineBreakShowInTheSelectedColour) {
    EditorWindow* w = open("");
    put(*w->editor, "Anfang Mitte\r\nEnde\r\n");
    w->editor->setSelection(7, 14, false);  // "Mitte", the line break, cursor on line 2
    EXPECT_EQ(cells(textLeft, textTop, 14), "Anfang Mitte  ");
    for (int x = 0; x < textWidth; ++x) EXPECT_EQ(attr(textLeft + x, textTop), x < 7 ? normalText : selectedText) << x;
    for (int x = 0; x < 6; ++x) EXPECT_EQ(attr(textLeft + x, textTop + 1), normalText) << x;
}

TEST_F(EditorWindowScreen, ALongLineScrollsSidewaysToItsEnd) {
    EditorWindow* w = open("");
    std::string line;
    for (int i = 0; i < 30; ++i) line += std::string(9, static_cast<char>('a' + i % 26)) + "|";  // 300 columns
    put(*w->editor, line + "\r\nzwei");
    command(*w->editor, cmMoveLineEnd);
    // A window's text has no column limit: the cursor at column 300 is the last of the 58
    // shown, columns 243-299 before it.
    EXPECT_EQ(w->editor->scrollPos().x, 243);
    EXPECT_EQ(cells(textLeft, textTop, textWidth), line.substr(243) + " ");
    EXPECT_EQ(cells(textLeft, textTop + 1, 3), "   ");
    // The horizontal bar's thumb stands at its far end.
    EXPECT_EQ(static_cast<uint8_t>(row(bottom)[56]), 0xFE);

    command(*w->editor, cmMoveLineStart);
    EXPECT_EQ(w->editor->scrollPos().x, 0);
    EXPECT_EQ(cells(textLeft, textTop, 10), "aaaaaaaaa|");
    EXPECT_EQ(static_cast<uint8_t>(row(bottom)[19]), 0xFE);
}

TEST_F(EditorWindowScreen, AKeystrokeThatKeepsTheLineCountRedrawsOnlyTheCursorLine) {
    EditorWindow* w = open("");
    put(*w->editor, "erste\r\nzweite Zeile\r\ndritte\r\n");
    command(*w->editor, cmMoveLineDown);
    command(*w->editor, cmMoveWordRight);  // before "Zeile"
    key(*w->editor, 'x');                  // modified mark already shown

    // Paint over the other text rows: whatever the editor redraws loses the paint.
    const term::Cell paint{'#', 0x00};
    auto paintRow = [&](int y) {
        for (int x = 0; x < textWidth; ++x) app->screen().at(textLeft + x, y) = paint;
    };
    auto painted = [&](int y) {
        for (int x = 0; x < textWidth; ++x)
            if (!(app->screen().at(textLeft + x, y) == paint)) return false;
        return true;
    };
    for (int y = textTop; y < bottom; ++y)
        if (y != textTop + 1) paintRow(y);

    key(*w->editor, 'y');
    EXPECT_EQ(cells(textLeft, textTop + 1, 16), "zweite xyZeile  ");
    for (int y = textTop; y < bottom; ++y)
        if (y != textTop + 1) {
            EXPECT_TRUE(painted(y)) << "row " << y << " was redrawn";
        }
    EXPECT_EQ(cells(7, bottom, 6), " 2:10 ");

    // A line break changes the line count: the whole text is drawn again.
    command(*w->editor, cmBreakLine);
    EXPECT_FALSE(painted(textTop));
    EXPECT_EQ(cells(textLeft, textTop, 6), "erste ");
    EXPECT_EQ(cells(textLeft, textTop + 2, 6), "Zeile ");
}

TEST_F(EditorWindowScreen, ClosingTheClipboardWindowOnlyHidesIt) {
    EditorWindow* clip = open("");
    editorState().clipboardEditor = clip->editor;
    clip->editor->insertText("Ausschnitt", true);
    const auto windowsBefore = app->desktop()->children().size();
    command(*clip, ui::cmClose);
    EXPECT_EQ(app->desktop()->children().size(), windowsBefore);
    EXPECT_FALSE(clip->getState(ui::sfVisible));
    EXPECT_NE(cells(textLeft, textTop, 10), "Ausschnitt");
    clip->show();
    EXPECT_EQ(clip->editor->text(), "Ausschnitt");
    EXPECT_EQ(cells(textLeft, textTop, 10), "Ausschnitt");
}

TEST_F(EditorWindowScreen, ClosingAnyOtherWindowAsksItsEditorAndDestroysIt) {
    EditorWindow* w = open("");
    key(*w->editor, 'x');
    editortest::RecordedDialog dialog;
    dialog.answers = {ui::cmCancel};
    const auto windowsBefore = app->desktop()->children().size();
    command(*w, ui::cmClose);
    EXPECT_EQ(dialog.requests, std::vector<EditorRequest>{reqSaveUntitled});
    EXPECT_EQ(app->desktop()->children().size(), windowsBefore);  // cancel keeps it open

    dialog.answers = {ui::cmNo};
    command(*w, ui::cmClose);
    EXPECT_EQ(app->desktop()->children().size(), windowsBefore - 1);
}

}  // namespace

namespace {

TEST_F(EditorWindowScreen, Utf8TextShowsItsCharactersInTheirColumns) {
    EditorWindow* w = open("");
    // a, the wide 中, b, a bad byte, c, an e with a combining acute accent, a tab, d
    put(*w->editor, "a中b\xFF"
                    "ce\xCC\x81\tdx\n");
    struct Expected {
        int column;
        char32_t ch;
        term::CellPart part;
        uint8_t attr;
    };
    const uint8_t bad = (normalText & 0xF0) | 0x0C;  // light red on the text's background
    const Expected expected[] = {
        {0, U'a', term::CellPart::Whole, normalText},      {1, U'中', term::CellPart::WideLeft, normalText},
        {2, U'中', term::CellPart::WideRight, normalText}, {3, U'b', term::CellPart::Whole, normalText},
        {4, U'\uFFFD', term::CellPart::Whole, bad},        {5, U'c', term::CellPart::Whole, normalText},
        {6, U'e', term::CellPart::Whole, normalText},      {7, U' ', term::CellPart::Whole, normalText},
        {8, U'd', term::CellPart::Whole, normalText},      {9, U'x', term::CellPart::Whole, normalText},
    };
    for (const Expected& e : expected) {
        const term::Cell& cell = app->screen().at(textLeft + e.column, textTop);
        EXPECT_EQ(cell.ch, e.ch) << e.column;
        EXPECT_EQ(cell.part, e.part) << e.column;
        EXPECT_EQ(cell.attr, e.attr) << e.column;
    }
    EXPECT_EQ(app->screen().at(textLeft + 6, textTop).marks[0], U'\u0301');  // the accent rides on its e

    // The cursor steps over a character at a time; the wide one takes two columns.
    const int columns[] = {1, 3, 4, 5, 6, 7, 7, 8, 9};  // the accent takes no column of its own
    for (int column : columns) {
        command(*w->editor, cmMoveCharRight);
        EXPECT_EQ(w->editor->cursorPos().x, column);
    }

    // Scrolled by one column, the wide character cut by the left edge shows as a blank.
    w->editor->scrollTo(2, 0);
    EXPECT_EQ(app->screen().at(textLeft, textTop).ch, U' ');
    EXPECT_EQ(app->screen().at(textLeft + 1, textTop).ch, U'b');
}

}  // namespace

namespace {

// Every scroll position shows the columns of one layout: runs of plain text broken by a tab,
// a control byte, a wide character and the selection, each met at every place of the
// view's edges; a wide character cut by an edge is a blank.
TEST_F(EditorWindowScreen, EveryScrollPositionShowsTheSameLineLayout) {
    EditorWindow* w = open("");
    put(*w->editor, "0123456789\tab\x01"
                    "cdefghijklmnop\xE4\xB8\xAD"
                    "qrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789\n");
    // one entry a column; 0: the right half of the wide character before
    using namespace std::string_literals;
    const std::u32string layout = U"0123456789      ab\u263Acdefghijklmnop\u4E2D"
                                  U"\0qrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789"s;
    ASSERT_EQ(layout.size(), 110u);
    w->editor->setSelection(16, 36, false);  // "efghijklmnop中qrstu": columns 21-39
    for (int x = 0; x <= 50; ++x) {
        w->editor->scrollTo(x, 0);
        ASSERT_EQ(w->editor->scrollPos().x, x);
        for (int i = 0; i < textWidth; ++i) {
            const size_t col = static_cast<size_t>(x) + static_cast<size_t>(i);
            char32_t ch = col < layout.size() ? layout[col] : U' ';
            const bool leftHalf = col + 1 < layout.size() && layout[col + 1] == 0;
            if (ch == 0) ch = i == 0 ? U' ' : layout[col - 1];
            if (leftHalf && i == textWidth - 1) ch = U' ';
            const term::Cell& cell = app->screen().at(textLeft + i, textTop);
            EXPECT_EQ(cell.ch, ch) << "scrolled by " << x << ", column " << col;
            EXPECT_EQ(cell.attr, col >= 21 && col <= 39 ? selectedText : normalText) << x << " " << col;
        }
    }
}

}  // namespace

namespace {

// Whatever a keystroke redraws (the cursor line, or the whole text when it scrolls) leaves the
// screen as drawing everything again would.
TEST_F(EditorWindowScreen, AKeystrokesRedrawLeavesTheScreenAsAFullRedrawDoes) {
    EditorWindow* w = open("");
    put(*w->editor, "erste Zeile\nzweite \xE4\xB8\xAD Zeile\tmit Tab\ndritte\n");
    command(*w->editor, cmMoveLineDown);
    command(*w->editor, cmMoveWordRight);
    struct Step {
        const char* name;
        void (*act)(EditorView&);
    };
    const Step steps[] = {
        {"type a letter", [](EditorView& e) { e.typeUnicode(U'x'); }},
        {"type a wide character", [](EditorView& e) { e.typeUnicode(U'日'); }},
        {"delete back", [](EditorView& e) { key(e, term::kbBack); }},
        {"type past the right edge",
         [](EditorView& e) {
             for (int i = 0; i < 70; ++i) e.typeUnicode(i % 7 ? U'y' : U'語');
         }},
        {"delete back while scrolled", [](EditorView& e) { key(e, term::kbBack); }},
        {"back to the line start", [](EditorView& e) { command(e, cmMoveLineStart); }},
        {"select the line",
         [](EditorView& e) { e.setSelection(e.lineStart(e.cursorOffset()), e.lineEnd(e.cursorOffset()), false); }},
        {"type over the selection", [](EditorView& e) { e.typeUnicode(U'z'); }},
    };
    for (const Step& s : steps) {
        s.act(*w->editor);
        std::vector<term::Cell> shown;
        for (int y = textTop; y < bottom; ++y)
            for (int x = textLeft; x < textLeft + textWidth; ++x) shown.push_back(app->screen().at(x, y));
        app->drawView();
        size_t i = 0;
        for (int y = textTop; y < bottom; ++y)
            for (int x = textLeft; x < textLeft + textWidth; ++x, ++i)
                EXPECT_EQ(shown[i], app->screen().at(x, y)) << s.name << ": " << x << "," << y;
    }
}

}  // namespace
