/*
 * Collects menu and status line declarations in a Declared record kept in the program state and
 * moves them out on request. Each add function draws its serial from the counter in ShellState,
 * and entries with a procedure pass through commandFor, which also fills the command registry. A
 * menu item lands under the latest title, so addSubmenu has to come before the items it holds.
 */
#include "shell/shell_declarations.h"

#include "host/program_state.h"
#include "shell/help_file_location.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "shell/standard_commands.h"

namespace shell {

namespace {

constexpr size_t startupInfoMax = 255;

// What has been declared and not yet handed over.
struct Declared {
    ui::Menu menuBar;
    std::vector<ui::StatusItem> statusKeys;
};

Declared& declared() { return host::programState().part<Declared>(); }

// Serial number of the declaration being made.
uint16_t nextSerial() { return ++shellState().declarationCount; }

// Command for a procedure: a placeholder's standard number, else serial + 100 with a binding.
uint16_t commandFor(Procedure procedure, uint16_t serial) {
    if (auto standard = standardCommandOf(procedure)) return *standard;
    // The third declaration, for example, gets command 103.
    const uint16_t command = static_cast<uint16_t>(serial + commandOffset);
    shellState().commandRegistry.insert({procedure, command});
    return command;
}

// Items before the first title have nowhere to go; they still use up their serial.
ui::Menu* currentSubmenu() {
    if (declared().menuBar.items.empty()) return nullptr;
    return declared().menuBar.items.back().subMenu.get();
}

}  // namespace

void addSubmenu(std::string_view title) {
    ui::MenuItem entry;
    entry.name = std::string(title);
    entry.helpCtx = nextSerial();
    // Made at once, since currentSubmenu hands out this pointer for the items that follow.
    entry.subMenu = std::make_unique<ui::Menu>();
    declared().menuBar.items.push_back(std::move(entry));
}

void addMenuItem(std::string_view name, std::string_view keyText, uint16_t keyCode, Procedure procedure) {
    ui::MenuItem entry;
    // Drawn once and used for both help context and command; a second draw would make them differ
    // and shift later numbers.
    const uint16_t serial = nextSerial();
    entry.name = std::string(name);
    entry.keyCode = keyCode;
    entry.helpCtx = serial;
    entry.keyText = std::string(keyText);
    entry.command = commandFor(procedure, serial);
    // Without a title the entry is discarded here, but commandFor has already registered its
    // procedure.
    if (ui::Menu* menu = currentSubmenu()) menu->items.push_back(std::move(entry));
}

void addMenuSeparator() {
    // After an item with serial 4 the separator uses up 5, so the next item gets 6.
    nextSerial();
    if (ui::Menu* menu = currentSubmenu()) menu->items.push_back(ui::MenuItem{});
}

void addStatusKey(std::string_view text, uint16_t keyCode, Procedure procedure) {
    const uint16_t serial = nextSerial();
    declared().statusKeys.push_back({std::string(text), keyCode, commandFor(procedure, serial)});
}

void setStartupInfo(std::string_view text) {
    shellState().startupInfoText = std::string(text.substr(0, startupInfoMax));
}

const ui::Menu& declaredMenuBar() { return declared().menuBar; }
const std::vector<ui::StatusItem>& declaredStatusKeys() { return declared().statusKeys; }

ui::Menu takeMenuBar() {
    ui::Menu out = std::move(declared().menuBar);
    // A move alone does not promise an empty source, so a fresh menu is put in its place.
    declared().menuBar = ui::Menu{};
    return out;
}

ui::StatusDef takeStatusDef() {
    ui::StatusDef def;
    def.minCtx = 0;
    def.maxCtx = 65000;
    def.items = std::move(declared().statusKeys);
    declared().statusKeys.clear();
    return def;
}

void resetShell() {
    shellState().commandRegistry.clear();
    shellState().declarationCount = 0;
    shellState().helpFileName.clear();
    shellState().startupInfoText.clear();
    declared().menuBar = ui::Menu{};
    declared().statusKeys.clear();
    resetHooks();
}

}  // namespace shell
