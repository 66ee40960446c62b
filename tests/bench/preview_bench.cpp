// What showing a preview picture costs: time and bytes per presenter for one full picture,
// and the bytes zak sends for a key that leaves the picture as it is. Not a test (make bench).
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "graphics/canvas.h"
#include "graphics/picture_presenters.h"
#include "graphics/png_file.h"
#include "host/program_state.h"
#include "labelcore/zak_program.h"
#include "preview/preview_pictures.h"
#include "records/records.h"
#include "terminal/headless_terminal.h"
#include "terminal/key_codes.h"
#include "terminal/screen_encoder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Builds one fixed picture: the date and every field set here are constants, so repeated calls
// draw from the same input. It is both the input of the presenters and, timed as a whole, the peer
// they are compared with, so that time includes filling the record and copying the pixels.
term::Picture samplePicture() {
    records::setStartupDefaults();
    // A reference into the program's shared records. The defaults are set before it is filled, so
    // that they cannot replace the sample values.
    auto& disk = records::record<records::DiskLabel35Data>();
    disk.styleSize = 4;
    disk.number = "17";
    disk.programName = "Textverarbeitung";
    disk.programVersion = "Version 2.1";
    disk.copyrightNote = "Sicherungskopie";
    graphics::Canvas canvas;
    const auto texts = preview::computePreviewTexts({1993, 7, 5});
    preview::drawPreviewFrame(canvas, texts);
    preview::drawPreviewPicture(canvas, preview::pictureForLayout(1), texts);
    // Sized from the canvas, so that width and height agree with the pixels copied in next.
    term::Picture picture(canvas.width(), canvas.height());
    picture.pixels = canvas.pixels();
    return picture;
}

// The mean time of a run and the size returned by the last one.
struct Measured {
    double msPerPicture;
    std::size_t bytes;
};

// Show does one complete piece of work and returns its size. There is no warm-up round, so the
// first run's extra cost is part of the mean.
template <class Show>
Measured measure(Show show) {
    constexpr int runs = 20;
    std::size_t bytes = 0;
    const auto start = Clock::now();
    // The size is overwritten, not added up; the time is summed and divided, so 50 ms for the 20
    // runs gives 2.5 ms.
    for (int i = 0; i < runs; ++i) bytes = show();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / runs;
    return {ms, bytes};
}

// The headless terminal whose presents also go through the cell encoder and the presenter.
class CountingTerminal : public term::HeadlessTerminal {
public:
    CountingTerminal()
        : presenter_(graphics::makeBlockPresenter(graphics::BlockSet::quadrants, graphics::BlockColours::trueColour)) {}
    // Sends nothing yet, it just marks the picture as due. Several calls before one present
    // therefore cost a single picture.
    void showPicture(const term::Picture& picture, const term::CellArea& area) override {
        HeadlessTerminal::showPicture(picture, area);
        due_ = true;
    }
    // The cells are encoded first and the picture follows them. A present with no showPicture
    // before it adds the cell bytes alone, which is how a key that leaves the picture as it is can
    // be told from one that redraws it.
    void present(const term::ScreenBuffer& screen) override {
        HeadlessTerminal::present(screen);
        std::string out;
        encoder_.encode(screen, out);
        if (due_ && lastPicture()) out += presenter_->show(*lastPicture(), lastPictureArea(), {});
        due_ = false;
        bytes_ += out.size();
    }
    // Returns the count and sets it to zero, so each call covers the time since the one before.
    std::size_t takeBytes() { return std::exchange(bytes_, 0); }

private:
    term::ScreenEncoder encoder_{term::ColourMode::TrueColour};
    std::unique_ptr<term::PicturePresenter> presenter_;
    bool due_ = false;
    std::size_t bytes_ = 0;
};

void presenters() {
    const term::Picture picture = samplePicture();
    // 80 x 24 cells of 8 x 16 pixels make the 640 x 384 named in the sixel row.
    const term::CellArea area{0, 0, 80, 24};
    const term::CellPixels cell{8, 16};
    struct Row {
        const char* name;
        std::unique_ptr<term::PicturePresenter> presenter;
    };
    Row rows[] = {
        {"sixel (640x384)", graphics::makeSixelPresenter()},
        {"kitty", graphics::makeKittyPresenter()},
        {"blocks: halves",
         graphics::makeBlockPresenter(graphics::BlockSet::halves, graphics::BlockColours::trueColour)},
        {"blocks: quadrants",
         graphics::makeBlockPresenter(graphics::BlockSet::quadrants, graphics::BlockColours::trueColour)},
        {"blocks: sextants",
         graphics::makeBlockPresenter(graphics::BlockSet::sextants, graphics::BlockColours::trueColour)},
    };
    // The peer every figure is compared with: drawing the picture itself on the canvas.
    const Measured drawing = measure([] { return samplePicture().pixels.size(); });
    const Measured png = measure([&] {
        return graphics::encodePng({picture.width, picture.height, picture.pixels}).size();
    });
    std::printf("Preview picture, 80x24 cells of 8x16 pixels (layout 1, long label):\n");
    std::printf("  %-20s %10s %10s %14s\n", "presenter", "ms", "bytes", "time / drawing");
    std::printf("  %-20s %10.2f %10s %14.2f\n", "drawing (peer)", drawing.msPerPicture, "-", 1.0);
    for (Row& r : rows) {
        // One presenter object serves all 20 runs, so whatever it keeps between shows affects the
        // figures.
        const Measured m = measure([&] { return r.presenter->show(picture, area, cell).size(); });
        std::printf("  %-20s %10.2f %10zu %14.2f\n", r.name, m.msPerPicture, m.bytes,
                    m.msPerPicture / drawing.msPerPicture);
    }
    std::printf("  %-20s %10.2f %10zu %14.2f\n", "PNG file", png.msPerPicture, png.bytes,
                png.msPerPicture / drawing.msPerPicture);
}

void keysInThePreview() {
    CountingTerminal device;
    std::size_t shown = 0, unchanged = 0, infoBox = 0, back = 0;
    // The steps are queued here and run inside runZak. The calls write to the locals above by
    // reference, and a figure whose step is never reached stays 0. Taking the bytes before "j"
    // discards those of the start-up and the way into the preview.
    device.script()
        .key(term::kbEnter)  // the start-up box
        .key(term::kbAltF7)
        .key(term::kbEnter)
        .call([&] { device.takeBytes(); })
        .typeText("j")
        .call([&] { shown = device.takeBytes(); })
        .typeText("x")
        .call([&] { unchanged = device.takeBytes(); })
        .typeText("l")
        .call([&] { infoBox = device.takeBytes(); })
        .typeText("x")
        .call([&] { device.takeBytes(); })
        .key(term::kbEsc)
        .call([&] { back = device.takeBytes(); })
        .key(term::kbEsc)
        .typeText("n")
        .key(term::kbAltX);
    labelcore::runZak(device, true);
    std::printf("\nBytes zak sends in the preview (quadrant blocks, 24-bit colours):\n");
    std::printf("  picture shown after \"j\"        %8zu\n", shown);
    std::printf("  a key, picture unchanged         %8zu\n", unchanged);
    std::printf("  \"l\", the information box        %8zu\n", infoBox);
    std::printf("  Esc, back to the layout list     %8zu\n", back);
}

}  // namespace

int main() {
    // Held until main returns, so it outlasts both parts.
    host::ProgramRun programRun;
    presenters();
    keysInThePreview();
    return 0;
}
