/*
 * Lets the user pick one of five colour sets from radio buttons in a modal dialog on the desktop.
 * The caller's index is loaded into the buttons before the run and written back in a callback
 * while the dialog still exists, unless the result is cancel.
 */
#include "accessories/palette_chooser.h"

#include "text/cp437_literal.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/radio_buttons.h"

namespace accessories {

using namespace cp437::literals;

PaletteChooser::PaletteChooser() : ui::Dialog(ui::Rect(18, 4, 52, 16), "Farbpalette") {
    choices =
        &insert(std::make_unique<ui::RadioButtons>(ui::Rect(3, 2, 31, 7), std::vector<std::string>{
                                                                              "Farbe  1   ~B~lau     ",
                                                                              std::string("Farbe  2   ~G~rün     "_cp),
                                                                              "Farbe  3   ~E~xtra    ",
                                                                              "Farbe  4   ~M~onochrom",
                                                                              "Farbe  5   ~L~aptop   ",
                                                                          }));
    insert(std::make_unique<ui::Button>(ui::Rect(5, 9, 15, 11), "~O~K", ui::cmOK, ui::bfDefault));
    insert(std::make_unique<ui::Button>(ui::Rect(18, 9, 28, 11), "~A~bbruch", ui::cmCancel, ui::bfNormal));
    choices->select();
}

uint16_t runPaletteChooser(uint8_t& index) {
    ui::Application* app = ui::Application::current();
    // Without an application or a desktop there is nothing to run the dialog on; that counts as
    // cancel and leaves index alone.
    if (!app || !app->desktop()) return ui::cmCancel;
    auto dialog = std::make_unique<PaletteChooser>();
    dialog->choices->setValue(index);
    return app->desktop()->execAndDestroy(std::move(dialog), [&](PaletteChooser& d, uint16_t result) {
        if (result == ui::cmCancel) return;
        // Checked before the narrowing, since 256 would otherwise become 0; a value of 5 or more
        // keeps the old index.
        if (d.choices->value() < 5) index = static_cast<uint8_t>(d.choices->value());
    });
}

}  // namespace accessories
