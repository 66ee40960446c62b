/*
 * Builds the menu bar, its submenus and the status line by replaying one constant table into the
 * shell. An item or separator row holds no reference to its menu, so its place below a submenu row
 * is all that says where it belongs, and moving a row can move it to another menu. Small constexpr
 * helpers fill in the rows and blank the fields a kind does not use. declareMenuTree then walks
 * the table once, from top to bottom.
 */
#include "labelcore/menu_tree.h"

#include "labelcore/command_procedures.h"
#include "shell/shell_declarations.h"
#include "shell/shell_operations.h"
#include "shell/standard_commands.h"
#include "terminal/key_codes.h"
#include "text/cp437_literal.h"

namespace labelcore {

using namespace cp437::literals;

namespace {

using K = DeclarationKind;
using namespace term;

// Only the title of a submenu row is read; the other fields are fillers. submenu is also the
// enumerator with value 0, so a table with fewer rows than its declared size would end in submenus
// with empty titles.
constexpr Declaration menu(std::string_view title) { return {K::submenu, title, "", 0, nullptr}; }
// keyText is what the user sees and key is what the shell gets, and nothing ties the two together:
// change "Alt-F3" and kbAltF3 as a pair. An item without a hot key takes "" and 0. The row keeps
// views of the texts, not copies, so pass string literals or other storage that outlives the
// table.
constexpr Declaration item(std::string_view name, std::string_view keyText, uint16_t key, shell::Procedure p) {
    return {K::item, name, keyText, key, p};
}
// The null procedure is never handed on, as the separator case passes no field at all.
constexpr Declaration separator() { return {K::separator, "", "", 0, nullptr}; }
// keyText stays empty here because the text names its own key between the tildes, as in "~F1~
// Hilfe".
constexpr Declaration statusKey(std::string_view text, uint16_t key, shell::Procedure p) {
    return {K::statusKey, text, "", key, p};
}

}  // namespace

// Texts are CP437: ≡ is the menu glyph; '"' is the inch sign.
const std::array<Declaration, 58> menuTree{{
    menu("~≡~"_cp),
    item("~C~opyright Info", "Alt-C", kbAltC, showCopyrightInfo),
    menu("~O~ption"),
    item("~F~arbpalette", "F8", kbF8, shell::choosePalette),
    item("~M~aus", "Alt-F3", kbAltF3, shell::openMouseSettings),
    separator(),
    item("~I~nformation", "", 0, showProgramInfo),
    item("~H~andbuch", "", 0, printHandbook),
    item("~N~otizen", "F4", kbF4, openNotes),
    separator(),
    item("Dos ~S~hell", "", 0, shell::dosShell),
    item("~E~nde", "Alt-X", kbAltX, shell::stdQuit),
    menu("~D~atei"),
    item("Etiketten ~S~peichern ", "F2", kbF2, saveLabelFile),
    item("Etiketten ~L~aden", "F3", kbF3, loadLabelFile),
    separator(),
    item("Formulare S~p~eichern ", "F5", kbF5, saveFormFile),
    item("Formulare L~a~den", "F6", kbF6, loadFormFile),
    menu("Etikett-~A~"),
    item("Diskettenetikett ~3~½ \""_cp, "Shift-F1", kbShiftF1, printDiskLabel35),
    item("Diskettenetikett ~5~¼ \""_cp, "Shift-F2", kbShiftF2, printDiskLabel525),
    item("~D~iskettenhülle   5¼ \""_cp, "Alt-F1", kbAltF1, printDiskSleeve),
    item("Disketten~i~nhalt      ", "Alt-F2", kbAltF2, printDiskContents),
    separator(),
    item("Musikkassettenhüllen ~1~"_cp, "Shift-F3", kbShiftF3, printCassetteInlay1),
    item("Musikkassettenhüllen ~2~"_cp, "Shift-F4", kbShiftF4, printCassetteInlay2),
    separator(),
    item("~L~anges VHS-Etikett", "Shift-F5", kbShiftF5, printLongVhsLabel),
    item("~V~HS - Videoetikett", "Shift-F6", kbShiftF6, printVhsLabel),
    separator(),
    item("~B~arcode - Etikett ", "Alt-F8", kbAltF8, printBarcodeLabel),
    menu("Etikett-~B~"),
    item("~B~riefetikett (Standard)", "Shift-F7", kbShiftF7, printLetterLabel),
    item("Briefetikett ...    ~m~it Absender", "", 0, printLetterLabelSender),
    item("Brief...  ~D~IN A5/A6", "", 0, printEnvelope),
    item("B~r~ief...  DIN A5/A6 mit Absender", "", 0, printEnvelopeSender),
    item("~A~bsenderschildchen", "", 0, printSenderTag),
    separator(),
    item("~S~chulheft Etiketten", "Shift-F8", kbShiftF8, printSchoolLabel),
    separator(),
    item("Akten~o~rdner Etiketten", "Shift-F9", kbShiftF9, printFolderLabel),
    menu("~F~ormular"),
    item("~R~echnungs   Formular", "Ctrl-F1", kbCtrlF1, printInvoice),
    item("~Q~uittungs   Formular", "Ctrl-F2", kbCtrlF2, printReceipt),
    item("Überw~e~isung Formular"_cp, "Ctrl-F3", kbCtrlF3, chooseTransferSlip),
    separator(),
    item("~P~aket Aufkleber ", "Ctrl-F4", kbCtrlF4, printParcelLabel),
    menu("~Z~ubehör"_cp),
    item("~R~echner", "Alt-F4", kbAltF4, shell::openCalculator),
    item("~K~alender", "Alt-F5", kbAltF5, shell::openCalendar),
    item("~A~scii Tabelle", "Alt-F6", kbAltF6, shell::openAsciiTable),
    separator(),
    item("~L~ayout", "Alt-F7", kbAltF7, previewLayouts),
    statusKey("~Alt-X~ Beenden", kbAltX, shell::stdQuit),
    statusKey("~F1~ Hilfe", kbF1, shell::stdHelp),
    statusKey("~F4~ Notizen", kbF4, openNotes),
    statusKey("~F9~ Schließe Fenster"_cp, kbF9, shell::stdClose),
    statusKey("~F10~ Menue", kbF10, shell::stdMenu),
}};

// Order matters within the run as well: a submenu has to be declared before the items that follow
// it in the table.
void declareMenuTree() {
    for (const Declaration& d : menuTree) {
        switch (d.kind) {
        case K::submenu: shell::addSubmenu(d.text); break;
        case K::item: shell::addMenuItem(d.text, d.keyText, d.keyCode, d.procedure); break;
        case K::separator: shell::addMenuSeparator(); break;
        // F4 and Alt-X are declared twice, once as a menu item and once here. Both rows name the
        // same procedure, so a change to one needs the same change in the other.
        case K::statusKey: shell::addStatusKey(d.text, d.keyCode, d.procedure); break;
        }
    }
}

}  // namespace labelcore
