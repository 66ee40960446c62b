#include "preview/preview_mode.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "graphics/canvas.h"
#include "graphics/png_file.h"
#include "host/clock.h"
#include "host/tone.h"
#include "preview/preview_pictures.h"
#include "shell/message_boxes.h"
#include "terminal/key_codes.h"
#include "text/cp437_glyphs.h"
#include "text/cp437_literal.h"
#include "ui/application.h"

namespace preview {
namespace {

using namespace cp437::literals;

constexpr int escape = 27;
constexpr int lowerL = 108;
constexpr std::uint8_t hintAttribute = 0x70;  // black on light grey, like the frame's strip

// The keyboard as the preview reads it: characters, an extended key giving two (0, then
// its scan code), as a plain keyboard read does. Size changes and the F2 request are
// handled on the way.
class KeyCharacters {
public:
    KeyCharacters(ui::Application& app, std::function<void()> onResize, std::function<void()> onSave)
        : app_(app), onResize_(std::move(onResize)), onSave_(std::move(onSave)) {}

    int next() {
        while (pending_.empty()) {
            term::InputEvent event;
            if (!app_.waitInput(event, 1000)) continue;
            if (event.kind == term::InputKind::Resize) {
                onResize_();
                continue;
            }
            if (event.kind != term::InputKind::Key) continue;  // no mouse in the preview
            if (event.keyCode == term::kbF2) onSave_();
            const int character = event.keyCode & 0xFF;
            pending_.push_back(character);
            if (character == 0) pending_.push_back(event.keyCode >> 8);
        }
        const int character = pending_.front();
        pending_.pop_front();
        return character;
    }

private:
    ui::Application& app_;
    std::function<void()> onResize_;
    std::function<void()> onSave_;
    std::deque<int> pending_;
};

term::Picture pictureOf(const graphics::Canvas& canvas) {
    term::Picture picture(canvas.width(), canvas.height());
    picture.pixels = canvas.pixels();
    for (const graphics::DrawnText& t : canvas.texts()) {
        term::PictureText text{t.left, t.top, t.width, t.height, t.colour, {}};
        for (unsigned char c : t.text) text.text += cp437::glyphs[c];
        picture.texts.push_back(std::move(text));
    }
    return picture;
}

// The whole screen but its bottom row, which keeps the keys' hint.
term::CellArea pictureArea(const term::TerminalDevice& device) { return {0, 0, device.columns(), device.rows() - 1}; }

bool pictureFits(const term::TerminalDevice& device) {
    return device.columns() >= minimumColumns && device.rows() >= minimumRows;
}

void writeHint(ui::Application& app, std::string_view text) {
    term::ScreenBuffer& screen = app.screen();
    const int y = screen.height() - 1;
    for (int x = 0; x < screen.width(); ++x)
        screen.at(x, y) =
            term::cp437Cell(static_cast<std::uint8_t>(x < int(text.size()) ? text[x] : ' '), hintAttribute);
}

void blankScreen(ui::Application& app) {
    term::ScreenBuffer& screen = app.screen();
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) screen.at(x, y) = {' ', hintAttribute};
}

class PreviewSession {
public:
    PreviewSession(ui::Application& app, int layout)
        : app_(app), device_(app.terminal()), layout_(layout), texts_(computePreviewTexts(host::clock().now())) {}

    // False when the picture could not be shown: the terminal lost what was sent.
    bool run() {
        hint_ = " ESC Zurück   l Info   F2 Bild als PNG speichern"_cp;
        writeHint(app_, hint_);
        drawPreviewFrame(canvas_, texts_);
        KeyCharacters keys(
            app_, [this] { resized(); }, [this] { save(); });
        const PreviewPicture picture = pictureForLayout(layout_);
        while (!lost_) {
            drawPreviewPicture(canvas_, picture, texts_);
            show();
            if (lost_) break;
            const int key = keys.next();
            if (key == lowerL && !lost_) {
                drawPreviewInfo(canvas_, [&] {
                    show();
                    if (!lost_) keys.next();
                });
            }
            if (key == escape) break;
        }
        device_.removePicture();
        return !lost_;
    }

private:
    // Sends the picture only when it differs from what the terminal shows.
    void show() {
        if (!pictureFits(device_)) {
            device_.removePicture();
            shown_.reset();
        } else if (!shown_ || !(*shown_ == canvas_.pixels())) {
            device_.showPicture(pictureOf(canvas_), pictureArea(device_));
            shown_ = canvas_.pixels();
        }
        present();
    }

    void present() {
        device_.present(app_.screen());
        if (device_.takeOutputLoss()) lost_ = true;
    }

    // The desktop takes the new size underneath, so that it is right when the preview ends.
    void resized() {
        app_.resizeScreen(device_.columns(), device_.rows());
        if (!pictureFits(device_)) blankScreen(app_);  // no desktop to act on while the preview reads the keys
        writeHint(app_, hint_);
        shown_.reset();
        show();
    }

    void save() {
        const std::filesystem::path file = std::filesystem::absolute(pictureFileName(layout_));
        const bool written = graphics::writePngFile(canvas_.image(), file.string());
        hint_ = (written ? " Bild gespeichert: " : " Bild nicht gespeichert: ") + file.string();
        writeHint(app_, hint_);
        present();
    }

    ui::Application& app_;
    term::TerminalDevice& device_;
    int layout_;
    PreviewTexts texts_;
    graphics::Canvas canvas_;
    std::string hint_;
    bool lost_ = false;
    std::optional<std::vector<std::uint8_t>> shown_;
};

}  // namespace

std::string pictureFileName(int layout) { return "zak-layout-" + std::to_string(layout) + ".png"; }

void showPreview(int layout) {
    ui::Application* app = ui::Application::current();
    if (!app) return;
    app->terminal().takeOutputLoss();  // only what the preview sends counts
    if (!pictureFits(app->terminal()) || !PreviewSession(*app, layout).run()) {
        // The program goes on: everything typed so far is kept.
        app->redrawAll();
        host::tone(555, 222);
        shell::showInfo("Grafikfehler  (VGAEGA.BGI)", "FEHLER");
    }
    app->redrawAll();
}

}  // namespace preview
