#include "editorapp/mur_menus.h"

#include <memory>

#include "editor/editor_commands.h"
#include "editorapp/mur_commands.h"
#include "terminal/key_codes.h"
#include "ui/commands.h"

namespace editorapp {

namespace {

using K = MenuRowKind;
using namespace term;
using namespace editor;

constexpr MenuRow bar(const char* text, uint16_t command) { return {K::barItem, text, "", 0, command}; }
constexpr MenuRow menu(const char* title) { return {K::submenu, title, "", 0, 0}; }
constexpr MenuRow item(const char* text, const char* keyText, uint16_t key, uint16_t command) {
    return {K::item, text, keyText, key, command};
}
constexpr MenuRow item(const char* text, uint16_t command) { return {K::item, text, "", 0, command}; }
constexpr MenuRow separator() { return {K::separator, "", "", 0, 0}; }

ui::MenuItem itemOf(const MenuRow& row) {
    ui::MenuItem m;
    m.name = row.text;
    m.keyText = row.keyText;
    m.keyCode = row.keyCode;
    m.command = row.command;
    return m;
}

}  // namespace

// CP437: \xF0 the menu glyph, \x81 u-umlaut, \x94 o-umlaut, \x84 a-umlaut, \x9A capital
// U-umlaut, \xE1 sharp s.
const std::array<MenuRow, 50> menuRows{{
    bar("~\xF0~", cmAboutBox),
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
    item("~D~atum einf\x81gen", "Ctrl-F7", kbCtrlF7, cmInsertDate),
    item("~W~ochentag einf\x81gen", "Ctrl-F8", kbCtrlF8, cmInsertWeekday),
    separator(),
    item("~W~ie Vorher", cmUndoEdit),
    separator(),
    item("Aus~s~chneiden", "Shift-Del", kbShiftDel, cmClipCut),
    item("~K~opieren", "Ctrl-Ins", kbCtrlIns, cmClipCopy),
    item("~E~insetzen", "Shift-Ins", kbShiftIns, cmClipPaste),
    item("~Z~wischenablage", cmShowClipboard),
    separator(),
    item("~L~\x94schen", "Ctrl-Del", kbCtrlDel, cmClearSelection),
    menu("~S~uchen"),
    item("~F~inde...", cmFindText),
    item("~E~rsetzen...", cmReplaceText),
    item("~S~uche nochmal", cmRepeatSearch),
    menu("~F~enster"),
    item("~G~r\x94\xE1" "e/Verschieben", "Ctrl-F5", kbCtrlF5, ui::cmResize),
    item("~V~olle/Alte Gr\x94\xE1" "e", "F5", kbF5, ui::cmZoom),
    separator(),
    item("~K~acheln", ui::cmTile),
    item("\x9A" "~b~erlappend", ui::cmCascade),
    separator(),
    item("~N~\x84" "chstes", "F6", kbF6, ui::cmNext),
    item("~V~orhergehendes", "Shift-F6", kbShiftF6, ui::cmPrev),
    item("S~c~hlie\xE1" "en", "Alt-F2", kbAltF2, ui::cmClose),
    menu("~Z~ubeh\x94r"),
    item("~R~echner", "Alt-F4", kbAltF4, cmCalculator),
    item("~K~alender", "Alt-F5", kbAltF5, cmCalendar),
    item("~A~scii Tabelle", "Alt-F6", kbAltF6, cmAsciiTable),
}};

const std::array<StatusRow, 6> statusRows{{
    {"~Alt-X~ Beenden", kbAltX, ui::cmQuit},
    {"~F2~ Sichern", kbF2, cmSaveFile},
    {"~F3~ Laden", kbF3, cmOpenFile},
    {"~Alt-F2~ Schlie\xE1" "en", kbAltF2, ui::cmClose},
    {"~F10~ Menue", kbF10, ui::cmMenu},
    {"", kbCtrlF5, ui::cmResize},
}};

ui::Menu buildMenuBar() {
    ui::Menu bar;
    ui::Menu* open = nullptr;
    for (const MenuRow& row : menuRows) {
        switch (row.kind) {
        case K::barItem:
            bar.items.push_back(itemOf(row));
            open = nullptr;
            break;
        case K::submenu: {
            ui::MenuItem title;
            title.name = row.text;
            title.subMenu = std::make_unique<ui::Menu>();
            open = title.subMenu.get();
            bar.items.push_back(std::move(title));
            break;
        }
        case K::item:
        case K::separator:
            if (open) open->items.push_back(row.kind == K::item ? itemOf(row) : ui::MenuItem{});
            break;
        }
    }
    return bar;
}

ui::StatusDef buildStatusLine() {
    ui::StatusDef def;
    def.minCtx = 0;
    def.maxCtx = 0xFFFF;
    for (const StatusRow& row : statusRows) def.items.push_back({row.text, row.keyCode, row.command});
    return def;
}

}  // namespace editorapp
