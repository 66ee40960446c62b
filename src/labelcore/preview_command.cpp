// The "Layout" command: the layout list, the graphics question, the preview, and again.
#include <array>
#include <string>

#include "labelcore/command_procedures.h"
#include "preview/preview_mode.h"
#include "shell/message_boxes.h"

namespace labelcore {
namespace {

// \x84 a-umlaut, \x81 u-umlaut, \xAB one half, \xAC one quarter; 27 characters each.
constexpr std::array<const char*, 13> layoutItems = {
    "Disketten Etikett  3\xAB Zoll ", "Disketten Etikett  5\xAC Zoll ", "Musikkassettenh\x81lle   1    ",
    "Musikkassettenh\x81lle   2    ", "Langes Video - Etikett     ", "VHS Video - Etikett        ",
    "Briefetikett  (Standard)   ", "Briefetikett mit Absender  ", "Brief DIN A6  (Standard)   ",
    "Brief DIN A6 mit Absender  ", "Absenderschildchen         ", "Schulheft Etiketten        ",
    "Aktenordner Etiketten      ",
};

}  // namespace

std::string previewLayoutItem(int n) { return n >= 1 && n <= int(layoutItems.size()) ? layoutItems[n - 1] : ""; }

void previewLayouts() {
    for (;;) {
        const int chosen = shell::chooseFromList("Bitte w\x84hlen Sie ein Etikett aus !", "Etiketten Layouts",
                                                 "Etiketten:", previewLayoutItem);
        if (!shell::askYesNo("Ist eine EGA oder VGA Grafikkarte vorhanden ?", "Grafik")) return;
        if (chosen >= 1 && chosen <= int(layoutItems.size())) preview::showPreview(chosen);
    }
}

}  // namespace labelcore
