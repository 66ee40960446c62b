// The "Layout" command: the layout list, the graphics question, the preview, and again.
#include <array>
#include <string>

#include "labelcore/command_procedures.h"
#include "preview/preview_mode.h"
#include "shell/message_boxes.h"
#include "text/cp437_literal.h"

namespace labelcore {
namespace {

using namespace cp437::literals;

// 27 characters each.
constexpr std::array<std::string_view, 13> layoutItems = {
    "Disketten Etikett  3½ Zoll "_cp, "Disketten Etikett  5¼ Zoll "_cp, "Musikkassettenhülle   1    "_cp,
    "Musikkassettenhülle   2    "_cp, "Langes Video - Etikett     ",    "VHS Video - Etikett        ",
    "Briefetikett  (Standard)   ",    "Briefetikett mit Absender  ",    "Brief DIN A6  (Standard)   ",
    "Brief DIN A6 mit Absender  ",    "Absenderschildchen         ",    "Schulheft Etiketten        ",
    "Aktenordner Etiketten      ",
};

}  // namespace

// Items count from 1: n = 1 gives layoutItems[0] and n = 13 the last one, while 0, 14 or a
// negative n gives an empty string.
std::string previewLayoutItem(int n) {
    return n >= 1 && n <= int(layoutItems.size()) ? std::string(layoutItems[n - 1]) : "";
}

// The list comes back after each preview; the graphics question is the only way out.
void previewLayouts() {
    for (;;) {
        const int chosen = shell::chooseFromList("Bitte wählen Sie ein Etikett aus !"_cp, "Etiketten Layouts",
                                                 "Etiketten:", previewLayoutItem);
        // Asked whatever the list returned, so a choice outside the items still needs an answer
        // other than yes here to leave.
        if (!shell::askYesNo("Ist eine EGA oder VGA Grafikkarte vorhanden ?", "Grafik")) return;
        // A number outside 1 to 13 shows nothing and leads back to the list.
        if (chosen >= 1 && chosen <= int(layoutItems.size())) preview::showPreview(chosen);
    }
}

}  // namespace labelcore
