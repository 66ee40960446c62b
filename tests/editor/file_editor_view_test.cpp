// The file editor: block sizes, loading, saving, save-as, and the question before closing.
#include "editor/file_editor_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "editor/buffer_area.h"
#include "editor/editor_fixture.h"
#include "editor/editor_state.h"
#include "editor/file_fixture.h"
#include "editor/text_file_cases.h"
#include "host/file_size_limit.h"
#include "text/cp437_literal.h"
#include "ui/group.h"

using namespace editor;

namespace {

using namespace cp437::literals;

namespace fs = std::filesystem;

class FileEditor : public editortest::FileFixture {
protected:
    // No limits are given, so these are DOS texts of at most 65520 bytes, held with CP437 letters
    // even when the file is UTF-8. A name without a drive is looked up on C: regardless of case:
    // "TEXT.TXT" opens text.txt.
    std::unique_ptr<FileEditorView> open(const std::string& name) {
        return std::make_unique<FileEditorView>(ui::Rect(0, 0, 40, 10), nullptr, nullptr, nullptr, name);
    }
    // One key event per byte, the text being CP437. The cast is there because a plain char may be
    // signed, and "ä", 84 hex, would then be a negative number.
    static void type(EditorView& e, const std::string& text) {
        for (char c : text) {
            ui::Event ev = ui::Event::key(static_cast<uint8_t>(c));
            e.handleEvent(ev);
        }
    }
    // handleEvent changes the event in place and turns a handled one into evNothing; that is how
    // the caller learns that the command was taken.
    static bool command(EditorView& e, uint16_t cmd) {
        ui::Event ev = ui::Event::command(cmd);
        e.handleEvent(ev);
        return ev.what == ui::evNothing;
    }

    editortest::EditorStateGuard guard;
    editortest::RecordedDialog dialog;
};

// Sizes round up to the next multiple of 4096 until 15 * 4096 = 61440. One byte more goes straight
// to 65520, the most such a text may hold, and not to 16 * 4096 = 65536.
TEST(FileEditorCapacity, StepsOf4096UpTo61440ThenTheWhole65520) {
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0},         {1, 4096},      {4096, 4096},   {4097, 8192},   {8192, 8192},
        {61439, 61440}, {61440, 61440}, {61441, 65520}, {65520, 65520},
    };
    for (auto [bytes, capacity] : cases) EXPECT_EQ(fileEditorCapacity(bytes), capacity) << bytes;
}

TEST_F(FileEditor, LoadingSizesTheBlockToTheText) {
    struct Case {
        const char* what;
        std::size_t size;
        uint32_t capacity;
    };
    const Case cases[] = {{"empty", 0, 0}, {"a little over 4096", 4097, 8192}, {"the limit", 65520, 65520}};
    for (const auto& c : cases) {
        makeFile("c/text.txt", std::string(c.size, 'x'));
        auto view = open("TEXT.TXT");
        EXPECT_TRUE(view->valid(ui::cmValid)) << c.what;
        EXPECT_EQ(view->capacity(), c.capacity) << c.what;
        EXPECT_EQ(view->textLength(), c.size) << c.what;
        EXPECT_EQ(view->cursorOffset(), 0u) << c.what;
        EXPECT_FALSE(view->modified()) << c.what;
        editortest::expectInvariants(*view, c.what);
    }
    EXPECT_TRUE(dialog.requests.empty());
}

TEST_F(FileEditor, TheNameIsExpandedToAFullPath) {
    makeDir("c/texte");
    // Sets the working directory of the whole process, from which the relative name below is
    // completed.
    fs::current_path(hostFile("c/texte"));
    EXPECT_EQ(open("brief.txt")->fileName, "C:\\texte\\brief.txt");  // existing entries keep their spelling
    // An empty name is not expanded; it marks an untitled text.
    EXPECT_EQ(open("")->fileName, "");
}

TEST_F(FileEditor, FailedLoadsMakeTheViewUnusable) {
    makeFile("c/gross.txt", std::string(65521, 'x'));
    makeDir("c/ordner");
    struct Case {
        const char* name;
        bool usable;
        std::vector<EditorRequest> requests;
    };
    const Case cases[] = {
        {"NEU.TXT", true, {}},  // a new file: no question, an empty text
        {"GROSS.TXT", false, {reqOutOfMemory}},
        {"ORDNER", false, {reqReadError}},
    };
    for (const auto& c : cases) {
        dialog.requests.clear();
        std::string askedFor;
        int askedWhy = 0;
        // Has to be in place before open, since the constructor loads the file and raises its
        // request at once. The error number comes only with a FileProblem, so askedWhy stays 0 for
        // other arguments.
        dialog.onRequest = [&](EditorRequest, EditorRequestArgument a) {
            askedFor = editor::requestFileName(a);
            if (auto* problem = std::get_if<editor::FileProblem>(&a)) askedWhy = problem->error;
        };
        auto view = open(c.name);
        EXPECT_EQ(view->valid(ui::cmValid), c.usable) << c.name;
        EXPECT_EQ(view->textLength(), 0u) << c.name;
        EXPECT_EQ(dialog.requests, c.requests) << c.name;
        if (c.requests == std::vector<EditorRequest>{reqReadError}) {
            // Opened as ORDNER, but reported with the spelling on disk.
            EXPECT_EQ(askedFor, "C:\\ordner");
            EXPECT_EQ(askedWhy, EISDIR);
        }
    }
}

TEST_F(FileEditor, AFullBufferAreaRefusesTheEditorOrItsGrowthButLosesNothing) {
    BufferArea& area = editorBufferArea();
    const std::size_t budget = area.budget();
    makeFile("c/text.txt", std::string(4096, 'x'));

    // No room even for an empty block: the editor is not usable.
    area.setBudget(area.used());
    auto refused = open("TEXT.TXT");
    EXPECT_FALSE(refused->valid(ui::cmValid));
    EXPECT_EQ(refused->capacity(), 0u);
    EXPECT_EQ(dialog.requests, std::vector<EditorRequest>{reqOutOfMemory});
    // The refused view goes before area.used() is read again for the next budget.
    refused.reset();

    // Room for the text as loaded, not for the next step of 4096 bytes.
    dialog.requests.clear();
    area.setBudget(area.used() + 4096);
    auto view = open("TEXT.TXT");
    ASSERT_TRUE(view->valid(ui::cmValid));
    // The text would become 4097 bytes and need a block of 8192, twice what the budget leaves. The
    // refused key changes neither the text nor the capacity nor the modified mark.
    type(*view, "a");
    EXPECT_EQ(dialog.requests, std::vector<EditorRequest>{reqOutOfMemory});
    EXPECT_EQ(view->text(), std::string(4096, 'x'));
    EXPECT_EQ(view->capacity(), 4096u);
    EXPECT_FALSE(view->modified());
    command(*view, cmDeleteForward);  // shrinking always works
    EXPECT_EQ(view->textLength(), 4095u);
    editortest::expectInvariants(*view);
    view.reset();
    area.setBudget(budget);
}

TEST_F(FileEditor, TheBlockGrowsAndShrinksInStepsWhileEditing) {
    makeFile("c/text.txt", std::string(4096, 'x'));
    auto view = open("TEXT.TXT");
    ASSERT_EQ(view->capacity(), 4096u);
    type(*view, "a");
    EXPECT_EQ(view->capacity(), 8192u);
    command(*view, cmMoveCharRight);  // the undo area is given up, the text needs 4097 bytes
    // Typing left the cursor behind the "a" and the move put it behind the first "x", so that "x"
    // is deleted: 4097 - 1 = 4096 bytes.
    command(*view, cmDeleteBack);
    // Another move that gives up the undo area. The 4096 bytes of text then fit into one step, and
    // the block falls from 8192 to 4096.
    command(*view, cmMoveTextStart);
    EXPECT_EQ(view->textLength(), 4096u);
    EXPECT_EQ(view->capacity(), 4096u);
    editortest::expectInvariants(*view);
}

TEST_F(FileEditor, EveryKindOfFileOpenedAndSavedUneditedStaysByteIdentical) {
    for (const auto& c : editortest::fileCases) {
        makeFile("c/datei.txt", c.file);
        auto view = open("DATEI.TXT");
        ASSERT_TRUE(view->valid(ui::cmValid)) << c.what;
        // The view may hold the text in another form than the file, so the table has both, and
        // saving must turn c.text back into exactly c.file.
        EXPECT_EQ(view->text(), c.text) << c.what;
        ASSERT_TRUE(view->save()) << c.what;
        EXPECT_EQ(contentsOf("c/datei.txt"), c.file) << c.what;
        // The backup holds the file as it was before the save, under the same name with the
        // extension BAK.
        EXPECT_EQ(contentsOf("c/datei.BAK"), c.file) << c.what;
    }
    EXPECT_TRUE(dialog.requests.empty());
}

TEST_F(FileEditor, AnEditedUnixFileIsWrittenWithItsOwnLineEndsAndLetters) {
    makeFile("c/notiz.txt", "Grüße\n");  // "Grüße" in UTF-8
    auto view = open("NOTIZ.TXT");
    command(*view, cmMoveLineEnd);
    command(*view, cmBreakLine);
    // One byte in the view, 84 hex, but two in the file, C3 A4. The break went in before the line
    // end already there, so that old LF now closes the new line.
    type(*view, "ä"_cp.data());  // CP437 "ä"
    ASSERT_TRUE(view->save());
    EXPECT_EQ(contentsOf("c/notiz.txt"), "Grüße\nä\n");
}

TEST_F(FileEditor, ASuccessfulSaveClearsTheModifiedMark) {
    auto view = open("NEU.TXT");
    type(*view, "Hallo");
    ASSERT_TRUE(view->modified());
    EXPECT_TRUE(command(*view, cmSaveFile));
    EXPECT_FALSE(view->modified());
    EXPECT_EQ(contentsOf("c/NEU.TXT"), "Hallo");
    EXPECT_EQ(entriesIn("c"), (std::set<std::string>{"NEU.TXT"}));  // nothing to keep for a new file
}

TEST_F(FileEditor, WithoutTheBackupOptionNoBakFileIsMade) {
    makeFile("c/text.txt", "alt");
    // The operand of ~ is promoted to int, so the mask is cast back to 16 bits. With the option
    // left alone, saving over a file makes a .BAK.
    editorState().editorOptions &= static_cast<uint16_t>(~optBackupFiles);
    auto view = open("TEXT.TXT");
    ASSERT_TRUE(view->save());
    EXPECT_EQ(entriesIn("c"), (std::set<std::string>{"text.txt"}));
}

TEST_F(FileEditor, FailedWritesRaiseTheirRequestAndLeaveTheFileAndTheMark) {
    makeDir("c/texte");
    makeFile("c/texte/brief.txt", "alt\r\n");
    auto view = open("C:\\TEXTE\\BRIEF.TXT");
    // With the 5 bytes already there this makes 10005, well over the 4096 that the limit below
    // lets through.
    type(*view, std::string(10000, 'n'));
    int why = 0;
    dialog.onRequest = [&](EditorRequest, EditorRequestArgument a) {
        if (auto* problem = std::get_if<editor::FileProblem>(&a)) why = problem->error;
    };

    // A disk that takes no more than 4096 bytes.
    bool written = true;
    {
        // The inner block lifts the limit as soon as the save has returned, so the second save
        // below fails for its own reason.
        hosttest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        written = view->save();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(dialog.requests, std::vector<EditorRequest>{reqWriteError});
    EXPECT_EQ(why, EFBIG);
    EXPECT_TRUE(view->modified());
    EXPECT_EQ(contentsOf("c/texte/brief.txt"), "alt\r\n");

    // The file replaced by a directory: that is a change on disk; saved over anyway, it fails.
    fs::remove(hostFile("c/texte/brief.txt"));
    makeDir("c/texte/brief.txt");
    dialog.requests.clear();
    // The yes takes the save past reqChangedOnDisk, so that it reaches the directory and fails
    // there with EISDIR.
    dialog.answers = {ui::cmYes};
    EXPECT_FALSE(view->save());
    EXPECT_EQ(dialog.requests, (std::vector<EditorRequest>{reqChangedOnDisk, reqCreateError}));
    EXPECT_EQ(why, EISDIR);
    EXPECT_TRUE(view->modified());
    EXPECT_TRUE(fs::is_directory(hostFile("c/texte/brief.txt")));
}

TEST_F(FileEditor, SaveAsNamesTheTextAndTellsTheWindow) {
    // Stands in for the window: the view announces its new name by a broadcast, and this group
    // counts those that reach it.
    struct Owner : ui::Group {
        using Group::Group;
        int titleChanges = 0;
        void handleEvent(ui::Event& e) override {
            if (e.what == ui::evBroadcast && e.message.command == cmTitleChanged) ++titleChanges;
        }
    } owner(ui::Rect(0, 0, 42, 12));
    auto* view = &owner.insert(std::make_unique<FileEditorView>(ui::Rect(1, 1, 41, 11), nullptr, nullptr, nullptr, ""));
    type(*view, "Text");

    // Cancelled: nothing written, the name stays empty.
    dialog.onRequest = [](EditorRequest, EditorRequestArgument a) { *std::get<std::string*>(a) = "WEG.TXT"; };
    // An untitled text makes save ask for a name. No answer is queued, which counts as a cancel,
    // so the "WEG.TXT" that the dialog filled in is dropped.
    EXPECT_FALSE(view->save());
    EXPECT_EQ(view->fileName, "");
    EXPECT_EQ(owner.titleChanges, 0);

    dialog.onRequest = [](EditorRequest, EditorRequestArgument a) { *std::get<std::string*>(a) = "brief.txt"; };
    dialog.answers = {ui::cmOK};
    EXPECT_TRUE(command(*view, cmSaveFileAs));
    EXPECT_EQ(view->fileName, "C:\\brief.txt");
    EXPECT_EQ(owner.titleChanges, 1);
    EXPECT_EQ(contentsOf("c/brief.txt"), "Text");
    EXPECT_EQ(dialog.requests, (std::vector<EditorRequest>{reqSaveAs, reqSaveAs}));
    EXPECT_FALSE(view->modified());
}

TEST_F(FileEditor, TheClipboardStaysUntitledAfterSaveAs) {
    auto clip = open("");
    // This pointer is what makes the view the clipboard. Another untitled view would take on the
    // name it is saved under, as the test above shows.
    editorState().clipboardEditor = clip.get();
    clip->insertText("Ausschnitt", true);
    dialog.onRequest = [](EditorRequest, EditorRequestArgument a) { *std::get<std::string*>(a) = "CLIP.TXT"; };
    dialog.answers = {ui::cmOK};
    EXPECT_TRUE(clip->saveAs());
    EXPECT_EQ(contentsOf("c/CLIP.TXT"), "Ausschnitt");
    EXPECT_EQ(clip->fileName, "");
}

TEST_F(FileEditor, ClosingAChangedTextAsksFirst) {
    struct Case {
        const char* what;
        std::string name;
        // Used up in order, one for each request: in the last row the yes goes to reqSaveUntitled
        // and the cancel to reqSaveAs.
        std::vector<uint16_t> answers;
        bool mayClose;
        std::vector<EditorRequest> requests;
        bool savedToDisk;
        // A no clears the mark just as a save does; an answer that is none of the three closes
        // with the mark still set.
        bool stillModified;
    };
    const Case cases[] = {
        {"yes saves", "TEXT.TXT", {ui::cmYes}, true, {reqSaveModified}, true, false},
        {"no discards", "TEXT.TXT", {ui::cmNo}, true, {reqSaveModified}, false, false},
        {"cancel keeps it open", "TEXT.TXT", {ui::cmCancel}, false, {reqSaveModified}, false, true},
        {"any other answer closes", "TEXT.TXT", {ui::cmOK}, true, {reqSaveModified}, false, true},
        {"untitled: yes asks for a name, cancelled",
         "",
         {ui::cmYes, ui::cmCancel},
         false,
         {reqSaveUntitled, reqSaveAs},
         false,
         true},
    };
    for (const auto& c : cases) {
        // Written again each round, because the first case saves "neu alt" over it.
        makeFile("c/text.txt", "alt");
        dialog.requests.clear();
        auto view = open(c.name);
        type(*view, "neu ");
        dialog.answers = c.answers;
        // In the untitled case the cancelled name makes the save fail, and a failed save keeps the
        // text open although the first answer was yes.
        EXPECT_EQ(view->valid(ui::cmClose), c.mayClose) << c.what;
        EXPECT_EQ(dialog.requests, c.requests) << c.what;
        EXPECT_EQ(contentsOf("c/text.txt"), c.savedToDisk ? "neu alt" : "alt") << c.what;
        EXPECT_EQ(view->modified(), c.stillModified) << c.what;
    }
}

TEST_F(FileEditor, AnUnchangedTextClosesWithoutAQuestion) {
    makeFile("c/text.txt", "alt");
    auto view = open("TEXT.TXT");
    EXPECT_TRUE(view->valid(ui::cmClose));
    EXPECT_TRUE(view->valid(ui::cmQuit));
    EXPECT_TRUE(dialog.requests.empty());
}

}  // namespace
