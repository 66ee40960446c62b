/*
 * Keeps the menu bar and status line as flat tables and turns them into the framework's nested
 * structures. The small row builders fill in the fields a kind of row does not use, and
 * buildMenuBar rebuilds the nesting from row order alone. Commands and key codes are copied
 * through unchanged, so a new entry for an existing command needs just a table row.
 */
#include "editorapp/mur_menus.h"

#include <memory>

#include "editor/editor_commands.h"
#include "editorapp/mur_commands.h"
#include "terminal/key_codes.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"

namespace editorapp {

namespace {

using K = MenuRowKind;
using namespace term;
using namespace editor;
using namespace cp437::literals;

constexpr MenuRow bar(std::string_view text, uint16_t command) { return {K::barItem, text, "", 0, command}; }
constexpr MenuRow menu(std::string_view title) { return {K::submenu, title, "", 0, 0}; }
constexpr MenuRow item(std::string_view text, std::string_view keyText, uint16_t key, uint16_t command) {
    return {K::item, text, keyText, key, command};
}
constexpr MenuRow item(std::string_view text, uint16_t command) { return {K::item, text, "", 0, command}; }
constexpr MenuRow separator() { return {K::separator, "", "", 0, 0}; }

// Leaves subMenu unset, so the result is a plain entry; drop-down titles are put together in
// buildMenuBar instead.
ui::MenuItem itemOf(const MenuRow& row) {
    ui::MenuItem m;
    m.name = row.text;
    m.keyText = row.keyText;
    m.keyCode = row.keyCode;
    m.command = row.command;
    return m;
}

}  // namespace

// The position of a row decides its drop-down, so moving it past a menu() row moves it to another
// menu. The array size must match the row count: too many rows do not compile, while missing ones
// would be filled with zeros, which reads as kind barItem and puts blank entries on the bar. The
// key's label and its code are separate fields and have to be changed together.
const std::array<MenuRow, 50> menuRows{{
    bar("~≡~"_cp, cmAboutBox),
    menu("~O~ption"),
    item("~V~ideo Mode", "F7", kbF7, cmToggleVideoMode),
    item("~F~arbpalette", "F8", kbF8, cmColorPalette),
    item("~M~aus", "Alt-F3", kbAltF3, cmMouseSettings),
    separator(),
    item("~I~nformation", cmProgramInfo),
    separator(),
    item("~D~OS shell", cmDosShell),
    item("~E~nde", "Alt-X", kbAltX, ui::cmQuit),
    menu("~D~atei"),
    item("~D~atei editieren / laden", "F3", kbF3, cmOpenFile),
    item("~N~eue Datei anlegen", cmNewFile),
    item("~S~peichere Datei", "F2", kbF2, cmSaveFile),
    item("S~p~eichere Datei als...", cmSaveFileAs),
    separator(),
    item("~V~erzeichnis wechseln", cmSwitchDirectory),
    separator(),
    item("~A~UTOEXEC.BAT", "Shift-F2", kbShiftF2, cmEditAutoexec),
    item("~C~ONFIG.SYS", "Shift-F3", kbShiftF3, cmEditConfigSys),
    menu("~B~earbeiten"),
    item("~D~atum einfügen"_cp, "Ctrl-F7", kbCtrlF7, cmInsertDate),
    item("~W~ochentag einfügen"_cp, "Ctrl-F8", kbCtrlF8, cmInsertWeekday),
    separator(),
    item("~W~ie Vorher", cmUndoEdit),
    separator(),
    item("Aus~s~chneiden", "Shift-Del", kbShiftDel, cmClipCut),
    item("~K~opieren", "Ctrl-Ins", kbCtrlIns, cmClipCopy),
    item("~E~insetzen", "Shift-Ins", kbShiftIns, cmClipPaste),
    item("~Z~wischenablage", cmShowClipboard),
    separator(),
    item("~L~öschen"_cp, "Ctrl-Del", kbCtrlDel, cmClearSelection),
    menu("~S~uchen"),
    item("~F~inde...", cmFindText),
    item("~E~rsetzen...", cmReplaceText),
    item("~S~uche nochmal", cmRepeatSearch),
    menu("~F~enster"),
    item("~G~röße/Verschieben"_cp, "Ctrl-F5", kbCtrlF5, ui::cmResize),
    item("~V~olle/Alte Größe"_cp, "F5", kbF5, ui::cmZoom),
    separator(),
    item("~K~acheln", ui::cmTile),
    item("Ü~b~erlappend"_cp, ui::cmCascade),
    separator(),
    item("~N~ächstes"_cp, "F6", kbF6, ui::cmNext),
    item("~V~orhergehendes", "Shift-F6", kbShiftF6, ui::cmPrev),
    item("S~c~hließen"_cp, "Alt-F2", kbAltF2, ui::cmClose),
    menu("~Z~ubehör"_cp),
    item("~R~echner", "Alt-F4", kbAltF4, cmCalculator),
    item("~K~alender", "Alt-F5", kbAltF5, cmCalendar),
    item("~A~scii Tabelle", "Alt-F6", kbAltF6, cmAsciiTable),
}};

// Apart from F10, these keys also stand in menuRows with the same commands; a key that is changed
// in one table has to be changed in the other.
const std::array<StatusRow, 6> statusRows{{
    {"~Alt-X~ Beenden", kbAltX, ui::cmQuit},
    {"~F2~ Sichern", kbF2, cmSaveFile},
    {"~F3~ Laden", kbF3, cmOpenFile},
    {"~Alt-F2~ Schließen"_cp, kbAltF2, ui::cmClose},
    {"~F10~ Menue", kbF10, ui::cmMenu},
    {"", kbCtrlF5, ui::cmResize},
}};

ui::Menu buildMenuBar() {
    ui::Menu bar;
    // The drop-down being filled, or null while no submenu row is in effect.
    ui::Menu* open = nullptr;
    for (const MenuRow& row : menuRows) {
        switch (row.kind) {
        case K::barItem:
            bar.items.push_back(itemOf(row));
            // Closes the current drop-down. An item or separator placed right after a bar item
            // would be dropped, as there is nothing to take it.
            open = nullptr;
            break;
        case K::submenu: {
            ui::MenuItem title;
            title.name = row.text;
            title.subMenu = std::make_unique<ui::Menu>();
            // Taken before the title is moved into the bar. The menu lives on the heap, so the
            // pointer stays good when the title moves and when bar.items grows.
            open = title.subMenu.get();
            bar.items.push_back(std::move(title));
            break;
        }
        case K::item:
        case K::separator:
            // A default-made MenuItem, with no name and no command, serves as the separator line.
            // The first submenu row, for instance, takes the eight rows up to the next one, two of
            // them separators; the finished bar has seven entries.
            if (open) open->items.push_back(row.kind == K::item ? itemOf(row) : ui::MenuItem{});
            break;
        }
    }
    return bar;
}

ui::StatusDef buildStatusLine() {
    ui::StatusDef def;
    // The full 16-bit range, so one definition serves whatever help context is current.
    def.minCtx = 0;
    def.maxCtx = 0xFFFF;
    for (const StatusRow& row : statusRows) def.items.push_back({std::string(row.text), row.keyCode, row.command});
    return def;
}

}  // namespace editorapp
