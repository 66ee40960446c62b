/*
 * Runs the preview from its opening to its end on a scripted test terminal and checks what reaches
 * the screen. Each test queues keys, size changes and check callbacks first and calls showPreview
 * last, because that call reads the queue while it runs and the checks inside it see the picture
 * as it stands between two keys. Checks after the call look at the desktop, which must be back.
 * The fixture keeps the desktop's text from before the preview as the reference for that.
 */
#include "preview/preview_mode.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "graphics/canvas.h"
#include "host/scratch_directory.h"
#include "host/tone.h"
#include "preview/preview_pictures.h"
#include "records/records.h"
#include "shell/shell_fixture.h"
#include "terminal/key_codes.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

using namespace records;

class PreviewMode : public shelltest::ShellFixture {
protected:
    // The records are reset before the redraw, and the reference text is read after it, so before
    // holds the finished desktop and nothing of an earlier test.
    void SetUp() override {
        ShellFixture::SetUp();
        setStartupDefaults();
        app->redrawAll();
        before = screenText();
    }
    void TearDown() override {
        setStartupDefaults();
        ShellFixture::TearDown();
    }

    // The screen, the status line's digits (the free-memory figure moves) left out.
    std::string screenText() const {
        std::string all;
        const int last = app->screen().height() - 1;
        for (int y = 0; y < last; ++y) all += row(y) + "\n";
        // Digits are dropped from the last row alone; the rows above keep theirs, so a changed
        // number there still fails a comparison.
        for (char c : row(last))
            if (!std::isdigit(static_cast<unsigned char>(c))) all += c;
        return all;
    }
    // Coordinates are pixels of the 640 by 350 picture last sent, not screen cells.
    std::uint8_t shownPixel(int x, int y) const { return t.lastPicture()->at(x, y); }
    // A check while the preview reads its keys.
    term::Script& during(std::function<void()> check) { return script().call(std::move(check)); }

    std::string before;
};

TEST_F(PreviewMode, ShowsThePictureOverTheScreenAndRestoresTheDesktopAfterEsc) {
    record<LetterLabelData>().name = "Erika Mustermann";
    during([&] {
        ASSERT_TRUE(t.pictureShown());
        // 80 by 25 cells less the bottom row, which carries the hint.
        EXPECT_EQ(t.lastPictureArea(), (term::CellArea{0, 0, 80, 24}));
        ASSERT_EQ(t.lastPicture()->width, 640);
        ASSERT_EQ(t.lastPicture()->height, 350);
        EXPECT_EQ(shownPixel(600, 10), graphics::red) << "the frame";
        EXPECT_EQ(shownPixel(121, 100), graphics::black) << "the letter label's card";
        // clang-format off
        EXPECT_NE(row(24).find("ESC Zurück"_cp), std::string::npos) << "the hint below the picture";
        // clang-format on
    }).key(term::kbEsc);
    preview::showPreview(7);
    EXPECT_FALSE(t.pictureShown());
    EXPECT_EQ(screenText(), before);
}

TEST_F(PreviewMode, KeysRedrawWithoutSendingAnUnchangedPictureAgain) {
    during([&] { EXPECT_EQ(t.pictureCount(), 1); })
        .typeText("xL ")
        .key(term::kbDown)
        .call([&] {
            EXPECT_EQ(t.pictureCount(), 1) << "upper-case L and other keys only redraw the same picture";
            // This point is inside the information box when that is open, and on the white card of
            // layout 5 otherwise.
            EXPECT_NE(shownPixel(300, 170), graphics::blue);
        })
        .key(term::kbEsc);
    preview::showPreview(5);
}

TEST_F(PreviewMode, SmallLShowsTheInfoBoxAndEscThereDoesNotEndThePreview) {
    script()
        .typeText("l")
        .call([&] {
            EXPECT_EQ(shownPixel(300, 170), graphics::blue) << "the information box";
            EXPECT_EQ(t.pictureCount(), 2);
        })
        .key(term::kbEsc)
        .call([&] {
            EXPECT_TRUE(t.pictureShown()) << "Esc closed only the box";
            EXPECT_EQ(shownPixel(300, 170), graphics::white) << "the long video label's card drawn over it";
            EXPECT_EQ(shownPixel(300, 150), graphics::lightBlue) << "the box's top row stays";
        })
        .key(term::kbEsc);
    preview::showPreview(5);
    EXPECT_FALSE(t.pictureShown());
}

TEST_F(PreviewMode, APreviewLeftOpenOverMidnightKeepsItsStartDate) {
    // One second before midnight, so the advance carries the clock into the next day. Layout 13
    // prints the date, so a date read anew would change the pixels and count as a second picture.
    t.clock().setNow({.year = 1993, .month = 7, .day = 5, .hour = 23, .minute = 59, .second = 59});
    script()
        .call([&] { t.clock().advance(5000); })
        .typeText("x")
        .call([&] { EXPECT_EQ(t.pictureCount(), 1) << "the redrawn picture still shows 5.7.1993"; })
        .key(term::kbEsc);
    preview::showPreview(13);
}

// Alt-F5 (0x6C00) gives the characters 0 and 108: the second one is a small L.
TEST_F(PreviewMode, AnExtendedKeyCountsAsTwoKeys) {
    // The q goes to the open box, which waits for one key, and the Esc then ends the preview
    // itself.
    script()
        .key(term::kbAltF5)
        .call([&] { EXPECT_EQ(shownPixel(300, 170), graphics::blue) << "the second character opened the box"; })
        .typeText("q")
        .key(term::kbEsc);
    preview::showPreview(5);
}

TEST_F(PreviewMode, F2WritesThePictureIntoTheCurrentDirectory) {
    // Declared before the script because the queued check uses its path while showPreview runs.
    // The file name takes the layout's number, 13 here.
    const hosttest::ScratchDirectory scratch("preview_png");
    const auto& dir = scratch.path();
    script()
        .key(term::kbF2)
        .call([&] {
            EXPECT_TRUE(std::filesystem::exists(dir / "zak-layout-13.png"));
            EXPECT_NE(row(24).find("Bild gespeichert: " + (dir / "zak-layout-13.png").string()), std::string::npos)
                << row(24);
            EXPECT_TRUE(t.pictureShown()) << "saving does not end the preview";
        })
        .key(term::kbEsc);
    preview::showPreview(13);
}

// The terminal lost what was sent: the picture's first showing, or the information box.
TEST_F(PreviewMode, APictureTheTerminalLostGivesTheGraphicsErrorAndKeepsEverything) {
    // First round: the opening picture is lost. Second round: it arrives, x changes nothing, the
    // loss is armed, and the picture with the box that l opens is the one lost.
    for (bool atOnce : {true, false}) {
        record<FolderLabelData>().line1 = "kept";
        std::vector<std::pair<int, int>> tones;
        host::setBellHook([&](int hz, int ms) { tones.emplace_back(hz, ms); });
        if (atOnce)
            t.loseNextOutput();
        else
            script().typeText("x").call([&] { t.loseNextOutput(); }).typeText("l");
        script()
            .call([&] {
                EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{{555, 222}})) << atOnce;
                EXPECT_TRUE(t.screenContains("Grafikfehler  (VGAEGA.BGI)")) << t.dump();
                EXPECT_TRUE(t.screenContains("FEHLER"));
                EXPECT_FALSE(t.pictureShown()) << atOnce;
            })
            .key(term::kbEnter);
        preview::showPreview(13);
        // The hook holds a reference to tones, which ends with this round, so it must be removed
        // first.
        host::setBellHook(nullptr);
        EXPECT_EQ(record<FolderLabelData>().line1.str(), "kept");
        EXPECT_EQ(screenText(), before) << "the desktop as it was: " << atOnce;
    }
}

// The size change is read by the preview, so the desktop underneath must take it there.
TEST_F(PreviewMode, ASizeChangeDuringThePreviewMovesThePictureAndTheDesktopAlong) {
    // The first 30 columns of the old bottom row, looked up again in row 27 once the screen has 28
    // rows.
    const std::string statusLine = row(24).substr(0, 30);
    script()
        .resize(100, 30)
        .call([&] {
            EXPECT_EQ(t.lastPictureArea(), (term::CellArea{0, 0, 100, 29}));
            // clang-format off
        EXPECT_NE(row(29).find("ESC Zurück"_cp), std::string::npos) << "the hint on the new bottom row";
    }).resize(30, 10).call([&] {
        EXPECT_FALSE(t.pictureShown()) << "too small for the picture: the hint alone";
        EXPECT_NE(row(9).find("ESC Zurück"_cp), std::string::npos);
            // clang-format on
            EXPECT_EQ(row(0), std::string(30, ' ')) << "no desktop to act on";
        })
        .resize(80, 25)
        .call([&] {
            EXPECT_TRUE(t.pictureShown()) << "back again when it fits";
            EXPECT_EQ(t.lastPictureArea(), (term::CellArea{0, 0, 80, 24}));
        })
        .resize(90, 28)
        .key(term::kbEsc);
    preview::showPreview(7);
    // The last size change has no check of its own inside the preview; its effect on the desktop
    // is read after the return.
    EXPECT_EQ(app->screen().width(), 90);
    EXPECT_EQ(app->screen().height(), 28);
    EXPECT_EQ(row(27).substr(0, 30), statusLine) << "the status line on the new bottom row";
}

TEST_F(PreviewMode, TooSmallATerminalGivesTheGraphicsErrorAndKeepsEverything) {
    record<FolderLabelData>().line1 = "kept";
    script().resize(30, 10).call([&] { app->redrawAll(); });
    // The resize reaches the application through its own event loop; here the device alone.
    term::InputEvent event;
    // Taken here, the size change is in force before showPreview starts. Left in the queue it
    // would arrive during the preview, where a small terminal gives only the hint and no error.
    ASSERT_TRUE(t.waitEvent(event, 0));
    std::vector<std::pair<int, int>> tones;
    host::setBellHook([&](int hz, int ms) { tones.emplace_back(hz, ms); });
    script()
        .call([&] {
            EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{{555, 222}})) << "the tone comes before the box";
            EXPECT_TRUE(t.screenContains("Grafikfehler  (VGAEGA.BGI)")) << t.dump();
            EXPECT_TRUE(t.screenContains("FEHLER"));
            EXPECT_FALSE(t.pictureShown());
        })
        .key(term::kbEnter);
    preview::showPreview(13);
    host::setBellHook(nullptr);
    EXPECT_EQ(record<FolderLabelData>().line1.str(), "kept");
    // Zero, not one: the size is found too small before a picture is sent.
    EXPECT_EQ(t.pictureCount(), 0);
}

}  // namespace
