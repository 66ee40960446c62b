/*
 * Sets up and runs the editor program: it builds the desktop's fixed parts, turns menu commands
 * into windows and dialogs, and keeps the clock going. Construction and build are separate steps,
 * and build must run before windows can be opened. The buffer budget, request handler, clipboard
 * editor and shadow size are shared state outside the object, which the destructor puts back or
 * clears. New windows pass through validView before the desktop takes ownership, so the pointers
 * kept here are non-owning.
 */
#include "editorapp/editor_application.h"

#include "accessories/ascii_table_window.h"
#include "accessories/calculator_dialog.h"
#include "accessories/calendar_window.h"
#include "accessories/clock_view.h"
#include "editor/buffer_area.h"
#include "editor/editor_commands.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/editor_window.h"
#include "editor/file_editor_view.h"
#include "editorapp/dialog_running.h"
#include "editorapp/editor_requests.h"
#include "editorapp/file_requests.h"
#include "editorapp/mur_commands.h"
#include "editorapp/mur_menus.h"
#include "host/clock.h"
#include "shell/application_palettes.h"
#include "shell/message_boxes.h"
#include "shell/note_pad.h"
#include "shell/product_label.h"
#include "shell/shell_operations.h"
#include "text/cp437_literal.h"
#include "ui/chdir_dialog.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace editorapp {

using namespace cp437::literals;

namespace {
constexpr int clockWidth = 19;
constexpr int shortRows = 25;
constexpr int tallRows = 50;
constexpr int screenColumns = 80;
}  // namespace

const char* const programInfoText = " Version     : 2.0          \r"
                                    " Datum       : 12.01.1993   \r"
                                    " Erstellt mit: C++          \r"
                                    " Oberfläche  : SAA-Technik  \r"
                                    " Grafikkarten: alle         \r"
                                    "\r"
                                    " Texteditor für DOS-Texte   "_cp.data();

const char* const versionText = "MUR Version 2.0\r"
                                "\r"
                                "Ein Editor für mehrere Texte\r"
                                "in eigenen Fenstern"_cp.data();

// The old budget is read in the initializer list, before the body replaces it; the destructor
// needs that value.
EditorApplication::EditorApplication(term::TerminalDevice& terminal)
    : ui::Application(terminal),
      screenMode_(shell::modeColour80),
      previousBufferBudget_(editor::editorBufferArea().budget()) {
    editor::editorBufferArea().setBudget(editor::editorProgramBufferBudget());
}

EditorApplication::~EditorApplication() {
    // The base class destructor runs after this body, so windows it still has to take down must
    // find neither this program's dialogs nor its clipboard editor.
    editor::editorState().editorDialog = editor::cancelEveryRequest;
    editor::editorState().clipboardEditor = nullptr;
    // The tall mode may have left the shadow one column wide; {2, 1} is the short mode's value.
    ui::uiState().shadowSize = {2, 1};
    // The budget zak's note pad works with; the blocks still held keep their room until
    // their windows go.
    editor::editorBufferArea().setBudget(previousBufferBudget_);
}

// Call once, after construction. The order matters: openEditor returns null as long as there is no
// desktop, and the label must be inserted after the clock.
void EditorApplication::build() {
    init();
    using namespace editor;
    disableCommands({cmClipCut, cmClipCopy, cmClipPaste, cmUndoEdit, cmClearSelection, cmSaveFile, cmSaveFileAs,
                     cmFindText, cmReplaceText, cmRepeatSearch});
    // Installed before the first editor is created, so that a request raised while opening it
    // already reaches this handler.
    editorState().editorDialog = editorRequestHandler;
    // The clipboard is an ordinary untitled editor window that starts hidden. It may be null if
    // the window fails its check, and the program then runs on without a clipboard editor.
    clipboardWindow_ = openEditor("", false);
    if (clipboardWindow_) {
        editorState().clipboardEditor = clipboardWindow_->editor;
        editorState().clipboardEditor->setUndoEnabled(false);
    }
    const ui::Rect r = getExtent();
    constexpr uint8_t followRight = ui::gfGrowLoX | ui::gfGrowHiX;
    // On an 80-column screen the clock takes columns 61 to 79. The label, 9 characters plus 1,
    // covers 70 to 79, which leaves the clock's first 9 columns visible.
    clock_ =
        &insert(std::make_unique<accessories::ClockView>(ui::Rect(r.right - clockWidth, r.top, r.right, r.top + 1)));
    clock_->growMode = followRight;
    const int labelWidth = static_cast<int>(std::string(murProductName).size()) + 1;
    // Last, so that it covers the right part of the clock's row.
    label_ = &insert(std::make_unique<shell::ProductLabel>(ui::Rect(r.right - labelWidth, r.top, r.right, r.top + 1),
                                                           murProductName));
    label_->growMode = followRight;
    clock_->update();
}

std::unique_ptr<ui::MenuBar> EditorApplication::initMenuBar(ui::Rect r) {
    // r is a copy of the bounds passed in, so cutting it to its top row changes nothing for the
    // caller.
    r.bottom = r.top + 1;
    return std::make_unique<ui::MenuBar>(r, buildMenuBar());
}

std::unique_ptr<ui::StatusLine> EditorApplication::initStatusLine(ui::Rect r) {
    r.top = r.bottom - 1;
    return std::make_unique<ui::StatusLine>(r, std::vector<ui::StatusDef>{buildStatusLine()});
}

ui::Palette EditorApplication::getPalette() const { return shell::currentApplicationPalette(); }

editor::EditorWindow* EditorApplication::openEditor(const std::string& fileName, bool visible) {
    if (!desktop()) return nullptr;
    auto window = validView(std::make_unique<editor::EditorWindow>(desktop()->getExtent(), fileName, ui::wnNoNumber));
    if (!window) return nullptr;
    // Hidden before it is inserted, so that the window does not flash up on the desktop.
    if (!visible) window->hide();
    return &desktop()->insert(std::move(window));
}

void EditorApplication::handleEvent(ui::Event& event) {
    // The base class goes first and may use up the event; only one that is still a command
    // afterwards is offered to handleCommand. Clearing it then keeps it from being handled a
    // second time.
    ui::Application::handleEvent(event);
    if (event.what == ui::evCommand && handleCommand(event.message.command)) clearEvent(event);
}

// True means that the command was dealt with here, even if its dialog was cancelled or no window
// could be opened; false leaves the event uncleared.
bool EditorApplication::handleCommand(uint16_t command) {
    // Tile and cascade (25, 26) the desktop does itself, over its extent, for the windows
    // that are tileable: the editor windows.
    switch (command) {
    case cmOpenFile: openFile(); return true;
    case cmNewFile: openEditor("", true); return true;
    case cmSwitchDirectory: execDialogWith(std::make_unique<ui::ChDirDialog>(ui::cdNormal, 0), {}, {}); return true;
    case cmDosShell: shell::runDosShell(murShellBanner); return true;
    case cmCalculator: openAccessory<accessories::CalculatorDialog>(); return true;
    case cmCalendar: openAccessory<accessories::CalendarWindow>(); return true;
    case cmAsciiTable: openAccessory<accessories::AsciiTableWindow>(); return true;
    case cmShowClipboard: showClipboard(); return true;
    case cmColorPalette: shell::choosePalette(); return true;
    case cmMouseSettings: shell::openMouseSettings(); return true;
    case cmProgramInfo: showProgramInfo(); return true;
    case cmAboutBox: showVersionBox(); return true;
    case cmEditAutoexec: shell::editNotePad(autoexecFileName, "AUTOEXEC.BAT"); return true;
    case cmEditConfigSys: shell::editNotePad(configSysFileName, "CONFIG.SYS"); return true;
    case cmToggleVideoMode: toggleVideoMode(); return true;
    default: return false;
    }
}

void EditorApplication::openFile() {
    // Goes in as the wildcard the dialog starts from and comes back as the chosen name.
    std::string name = fileWildcard;
    if (execFileDialog(openFileTitle, FileDialogButton::load, openFileHistoryId, name) != ui::cmCancel)
        openEditor(name, true);
}

// The body can stay in this file because handleCommand holds the uses of it. Each call makes a new
// window, without looking for one already open.
template <typename W>
void EditorApplication::openAccessory() {
    if (!desktop()) return;
    if (auto window = validView(std::make_unique<W>())) desktop()->insert(std::move(window));
}

void EditorApplication::showClipboard() {
    // Null when build could not create the window; the command is then still counted as handled.
    if (!clipboardWindow_) return;
    clipboardWindow_->select();
    clipboardWindow_->show();
}

void EditorApplication::showProgramInfo() { shell::showInfo(programInfoText, programInfoTitle); }

void EditorApplication::showVersionBox() { shell::showInfo(versionText, ""); }

void EditorApplication::toggleVideoMode() {
    // Flips only the 8x8 font bit and leaves the colour mode: setting it gives tall mode, and the
    // next call clears it again.
    screenMode_ ^= tallModeBit;
    const bool tall = screenMode_ & tallModeBit;
    ui::uiState().shadowSize = {tall ? 1 : 2, 1};
    // Where the terminal does not take the new size, the tall mode draws on its whole
    // height and the short one on its top 25 rows.
    if (!terminal().requestSize(screenColumns, tall ? tallRows : shortRows)) setRowLimit(tall ? 0 : shortRows);
    // The new shadow width affects what is already on the screen, so everything is drawn again
    // whether or not the terminal changed size.
    redrawAll();
}

void EditorApplication::idle() {
    ui::Application::idle();
    // idle can run before build has created the clock.
    if (clock_) clock_->update();
}

int EditorApplication::msUntilIdleDue() {
    // Without a clock there is no next second to wait for, hence -1 instead of a time.
    if (!clock_) return -1;
    // The clock changes once a second: the next pass falls just after its next second.
    return host::msUntilNextSecond();
}

}  // namespace editorapp
