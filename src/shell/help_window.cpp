/*
 * Builds a window around a help viewer and its scroll bar, and lets Esc end it when it runs
 * modally. The bar is inserted first because the viewer's constructor takes its address.
 */
#include "shell/help_window.h"

#include "accessories/help_viewer.h"
#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/palette.h"
#include "ui/scroll_bar.h"

namespace shell {

HelpWindow::HelpWindow(std::shared_ptr<const accessories::HelpFile> file, uint16_t context)
    : ui::Window(ui::Rect(0, 0, windowWidth, windowHeight), helpWindowTitle, ui::wnNoNumber) {
    palette = ui::wpCyanWindow;
    auto& bar = insert(std::make_unique<ui::ScrollBar>(ui::Rect(windowWidth - 1, 1, windowWidth, windowHeight - 1)));
    bar.handlesKeyboard = true;
    bar.setOptions(ui::ofPostProcess, true);
    ui::Rect r = getExtent();
    // Keeps the viewer off the window's edge, where the bar occupies the last column.
    r.grow(-2, -1);
    viewer_ = &insert(std::make_unique<accessories::HelpViewer>(r, &bar, std::move(file), context));
}

ui::Palette HelpWindow::getPalette() const { return ui::cyanWindowPalette; }

void HelpWindow::handleEvent(ui::Event& event) {
    const bool esc = event.what == ui::evKeyDown && event.keyDown.keyCode == term::kbEsc;
    const bool closing =
        event.what == ui::evCommand && (event.message.command == ui::cmClose || event.message.command == ui::cmCancel);
    // Outside a modal run these events go on to Window. Inside one, cmCancel too ends as cmClose,
    // so all three triggers give the same result.
    if ((esc || closing) && (state() & ui::sfModal)) {
        endModal(ui::cmClose);
        clearEvent(event);
        return;
    }
    ui::Window::handleEvent(event);
}

}  // namespace shell
