// Files of every kind opened in one of mur's windows: the convention each gets, saved without
// an edit byte for byte as they were, and with "ü€" typed in the middle exactly those letters
// added there, as the file's own encoding has them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/buffer_area.h"
#include "editor/editor_fixture.h"
#include "editor/editor_state.h"
#include "editor/file_editor_view.h"
#include "editor/file_fixture.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"

using namespace editor;

namespace {

using namespace cp437::literals;

// Appends whole lines until at least `bytes` bytes are there, so the last line is never cut and
// the result can run past the target. 5 << 20 is 5242880, and lines of 18 bytes reach 5242896
// after 291272 of them. An empty line with a non-zero target would loop forever.
std::string repeated(const std::string& line, size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += line;
    return out;
}

struct FileCase {
    const char* what;
    std::string file;
    TextConvention convention;
    // The same number is the selection offset in the view and the insert position in the saved
    // bytes, so the view has to count bytes as the file does up to there. In the CR LF case 7 is
    // just before the CR, as "Grüße" takes 7 bytes in UTF-8; 18 * 150000 is the start of a line.
    size_t at;             // where "ü€" is typed, a byte offset of the file
    std::string inserted;  // what that adds to the file
};

// ü is C3 BC in UTF-8 and 81 in CP437, € E2 82 AC in UTF-8 and absent from CP437.
const std::string utf8Typed = "ü€";
// Only the ü: after both keys a DOS text has grown by one byte, a UTF-8 text by 2 + 3 = 5.
const std::string dosTyped = "ü"_cp.data();

// clang-format off
const FileCase fileCases[] = {
    {"ASCII", "plain text\nsecond line\n", TextConvention::utf8, 6, utf8Typed},
    {"UTF-8 with LF", "Grüße\nÄrger €\n", TextConvention::utf8, 3, utf8Typed},
    {"UTF-8 with CR LF", "Grüße\r\nzwei\r\n", TextConvention::utf8, 7, utf8Typed},
    {"mixed line ends", "a\r\nb\nc\rd\n", TextConvention::utf8, 1, utf8Typed},
    {"no final line end", "eins\nzwei", TextConvention::utf8, 7, utf8Typed},
    {"a BOM", "\xEF\xBB\xBFmit BOM\n", TextConvention::utf8, 3, utf8Typed},
    {"NUL bytes", std::string("a\0b\0c\n", 6), TextConvention::utf8, 2, utf8Typed},
    {"CJK and an emoji", "中文 😀\n", TextConvention::utf8, 6, utf8Typed},
    {"invalid bytes", "ok \xFF\xFE kaputt\r\n", TextConvention::dos, 3, dosTyped},
    {"Latin-1 with LF", "Gr\xFC\xDF" "e\nzwei\n", TextConvention::dos, 2, dosTyped},
    {"a DOS CP437 file", "Grüße\r\nzwei\r\n"_cp.data(), TextConvention::dos, 4, dosTyped},
    {"100 KB", repeated("eine Zeile mit Text\n", 100 * 1024), TextConvention::utf8, 50000, utf8Typed},
    {"5 MB", repeated("Grüße aus Köln\n", 5 << 20), TextConvention::utf8, 18 * 150000, utf8Typed},
};
// clang-format on

class FileConventions : public editortest::FileFixture {
protected:
    // The budget belongs to the buffer area, not to this fixture, so the old value is kept for
    // TearDown. 64 MiB leave room for the 5 MB text whatever budget was set before.
    void SetUp() override {
        FileFixture::SetUp();
        budget_ = editorBufferArea().budget();
        editorBufferArea().setBudget(size_t{64} << 20);
    }
    void TearDown() override {
        editorBufferArea().setBudget(budget_);
        FileFixture::TearDown();
    }
    // The last argument makes this a window's view. Tests that want a notepad leave it out and get
    // TextLimits::dos.
    static std::unique_ptr<FileEditorView> open(const std::string& name) {
        return std::make_unique<FileEditorView>(ui::Rect(0, 0, 40, 10), nullptr, nullptr, nullptr, name,
                                                TextLimits::memory);
    }
    // The key carries the character twice, as a code point and as its CP437 code, so one event
    // suits either convention. A code of 0 stands for a character that CP437 lacks.
    static void type(EditorView& e, char32_t ch, uint8_t cp437Code) {
        ui::Event ev = ui::Event::key(cp437Code, 0, ch);
        e.handleEvent(ev);
    }

    editortest::EditorStateGuard guard;
    editortest::RecordedDialog dialog;
    size_t budget_ = 0;
};

TEST_F(FileConventions, OpenedAndSavedUneditedEveryFileStaysByteIdentical) {
    for (const FileCase& c : fileCases) {
        makeFile("c/datei.txt", c.file);
        auto view = open("C:\\DATEI.TXT");
        ASSERT_TRUE(view->valid(ui::cmValid)) << c.what;
        EXPECT_EQ(view->convention(), c.convention) << c.what;
        ASSERT_TRUE(view->save()) << c.what;
        // Compared inside EXPECT_TRUE so that a failure does not print both texts, up to 5 MB
        // each.
        EXPECT_TRUE(contentsOf("c/datei.txt") == c.file) << c.what;
    }
    EXPECT_TRUE(dialog.requests.empty());
}

TEST_F(FileConventions, TypedLettersGoInAsTheFilesOwnBytesAndNothingElseChanges) {
    for (const FileCase& c : fileCases) {
        makeFile("c/datei.txt", c.file);
        auto view = open("C:\\DATEI.TXT");
        ASSERT_TRUE(view->valid(ui::cmValid)) << c.what;
        view->setSelection(c.at, c.at, false);
        type(*view, U'ü', 0x81);
        type(*view, U'€', 0);  // CP437 has none: a DOS text takes nothing
        ASSERT_TRUE(view->save()) << c.what;
        // Built from the original bytes, not from the view, so a changed line end or a lost BOM
        // elsewhere in the file fails as well. In the ASCII case offset 6 turns "plain text" into
        // "plain ü€text".
        std::string expected = c.file;
        expected.insert(c.at, c.inserted);
        EXPECT_TRUE(contentsOf("c/datei.txt") == expected) << c.what;
    }
}

TEST_F(FileConventions, ANewWindowIsUtf8TextWithLfAndANotePadStaysDosText) {
    auto window = open("C:\\NEU.TXT");
    EXPECT_EQ(window->convention(), TextConvention::utf8);
    type(*window, U'ü', 0x81);
    ui::Event enter = ui::Event::command(cmBreakLine);
    window->handleEvent(enter);
    ASSERT_TRUE(window->save());
    EXPECT_EQ(contentsOf("c/NEU.TXT"), "ü\n");

    // Plain ASCII with LF, which a window takes as UTF-8 (the first row of fileCases). The pad
    // still gets the DOS convention, so the omitted limits argument decides here and not the
    // bytes.
    makeFile("c/notiz.txt", "plain\n");
    auto pad = std::make_unique<FileEditorView>(ui::Rect(0, 0, 40, 10), nullptr, nullptr, nullptr, "C:\\NOTIZ.TXT");
    EXPECT_EQ(pad->convention(), TextConvention::dos);
    EXPECT_EQ(pad->limits(), TextLimits::dos);
}

TEST_F(FileConventions, TheClipboardCarriesCharactersBetweenTheConventions) {
    auto clip = open("");  // a window's text: UTF-8
    // A plain pointer: clip keeps the ownership and has to live until the last paste and copy
    // below.
    editorState().clipboardEditor = clip.get();
    auto dos = std::make_unique<FileEditorView>(ui::Rect(0, 0, 40, 10), nullptr, nullptr, nullptr, "");
    auto utf8 = open("");
    struct Paste {
        const char* what;
        std::string clipText;
        std::string intoDos;  // empty: refused
        std::string intoUtf8;
    };
    const Paste pastes[] = {
        {"letters CP437 has, a line end", "Grüße\nzwei", "Grüße\r\nzwei"_cp.data(), "Grüße\nzwei"},
        {"a euro sign among them", "5 € für", "", "5 € für"},
        {"an emoji", "😀", "", "😀"},
    };
    for (const Paste& p : pastes) {
        clip->setSelection(0, clip->textLength(), false);
        // With true the inserted text stays selected, which the copy at the end of this test
        // relies on. The targets get false, so the paste goes in after "alt" instead of replacing
        // it.
        clip->insertText(p.clipText, true);
        for (EditorView* target : {static_cast<EditorView*>(dos.get()), static_cast<EditorView*>(utf8.get())}) {
            target->setSelection(0, target->textLength(), false);
            target->insertText("alt", false);
            dialog.requests.clear();
            ui::Event paste = ui::Event::command(cmClipPaste);
            target->handleEvent(paste);
            const std::string& expected = target == dos.get() ? p.intoDos : p.intoUtf8;
            EXPECT_EQ(target->text(), expected.empty() ? "alt" : "alt" + expected) << p.what;
            const bool refused = expected.empty();
            // One character that CP437 lacks refuses the whole paste with a single request: "5 €
            // für" leaves the DOS text at "alt" although the other letters would go in.
            EXPECT_EQ(dialog.requests,
                      refused ? std::vector<EditorRequest>{reqCharacterMissing} : std::vector<EditorRequest>{})
                << p.what;
        }
    }
    // and back: DOS letters and line ends become the clipboard's UTF-8
    dos->setSelection(0, dos->textLength(), false);
    // Four bytes in CP437, 84 0D 0A E1. The clipboard ends up with five, C3 A4 0A C3 9F: each
    // letter takes two bytes and the CR goes.
    dos->insertText("ä\r\nß"_cp, true);
    ui::Event copy = ui::Event::command(cmClipCopy);
    dos->handleEvent(copy);
    EXPECT_EQ(clip->text(), "ä\nß");
}

TEST_F(FileConventions, ATerminalPasteGoesInWholeAsOneUndoStepOrIsRefusedWhole) {
    auto dos = std::make_unique<FileEditorView>(ui::Rect(0, 0, 40, 10), nullptr, nullptr, nullptr, "");
    auto lf = open("");
    // Opened just like lf. Only the text put in from the table below sets the two apart: a paste
    // takes on the line ends already in the view.
    auto crlf = open("");
    ASSERT_EQ(dos->convention(), TextConvention::dos);
    struct Target {
        EditorView* view;
        const char* text;  // the paste goes in after "alt"
    };
    const Target targets[] = {{dos.get(), "alt\r\nende"}, {lf.get(), "alt\nende"}, {crlf.get(), "alt\r\nende"}};
    struct Case {
        const char* what;
        std::string paste;    // as the terminal delivers it: UTF-8, LF line ends
        // In the order of targets: dos, lf, crlf.
        std::string into[3];  // what goes in, for each target; empty: refused
    };
    // clang-format off
    const Case cases[] = {
        {"a euro sign, a dash and CJK", "Preis 5 € – 中文",
         {"", "Preis 5 € – 中文", "Preis 5 € – 中文"}},
        {"letters CP437 has and a line end", "Grüße\nzwei",
         {"Gr\x81\xE1" "e\r\nzwei", "Grüße\nzwei", "Grüße\r\nzwei"}},
        {"a tab and two line ends", "a\tb\n\n",
         {"a\tb\r\n\r\n", "a\tb\n\n", "a\tb\r\n\r\n"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (size_t t = 0; t < std::size(targets); ++t) {
            EditorView& view = *targets[t].view;
            view.setSelection(0, view.textLength(), false);
            view.insertText(targets[t].text, false);
            view.setSelection(3, 3, false);
            dialog.requests.clear();
            // The event holds only a pointer to the string, so the string must outlive
            // handleEvent.
            ui::Event paste = ui::Event::command(ui::cmPasteText, &c.paste);
            view.handleEvent(paste);
            EXPECT_EQ(paste.what, ui::evNothing) << c.what;
            // A refusal inserts an empty string here, so the same comparison then expects the text
            // unchanged.
            std::string expected = targets[t].text;
            expected.insert(3, c.into[t]);
            EXPECT_EQ(view.text(), expected) << c.what << ", target " << t;
            const bool refused = c.into[t].empty();
            EXPECT_EQ(dialog.requests,
                      refused ? std::vector<EditorRequest>{reqCharacterMissing} : std::vector<EditorRequest>{})
                << c.what << ", target " << t;
            if (refused) continue;
            // The cursor counts the bytes as converted: after "Grüße\nzwei" it stands at 3 + 11 =
            // 14 in the DOS text, at 3 + 12 = 15 with LF and at 3 + 13 = 16 with CR LF.
            EXPECT_EQ(view.cursorOffset(), 3 + c.into[t].size()) << c.what;
            // one undo takes the whole paste back
            ui::Event undo = ui::Event::command(cmUndoEdit);
            view.handleEvent(undo);
            EXPECT_EQ(view.text(), targets[t].text) << c.what << ", target " << t;
        }
    }
    EXPECT_EQ(lf->pasteTaking("x"), ui::View::PasteTaking::whole);
}

TEST_F(FileConventions, APastesLineEndsAreNotIndentedAndAPasteThatDoesNotFitIsRefusedWhole) {
    auto window = open("");
    window->insertText("  x", false);
    // With auto indent a typed line break would repeat the two leading blanks and give "  x1\n
    // 2"; a paste keeps its lines as they come.
    window->setAutoIndent(true);
    const std::string lines = "1\n2";
    ui::Event paste = ui::Event::command(ui::cmPasteText, &lines);
    window->handleEvent(paste);
    EXPECT_EQ(window->text(), "  x1\n2");

    auto pad = std::make_unique<FileEditorView>(ui::Rect(0, 0, 40, 10), nullptr, nullptr, nullptr, "");
    pad->insertText("alt", false);
    // Together with "alt" this is three bytes more than maxTextLength. None of the letters goes
    // in, not even as many as would still fit.
    const std::string big(maxTextLength, 'a');
    ui::Event tooBig = ui::Event::command(ui::cmPasteText, &big);
    pad->handleEvent(tooBig);
    EXPECT_EQ(pad->text(), "alt");
    // The only request of the whole test, so the paste into the window above raised none.
    EXPECT_EQ(dialog.requests, std::vector<EditorRequest>{reqOutOfMemory});
}

}  // namespace
