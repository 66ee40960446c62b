#include "shell/shell_application.h"

#include <algorithm>
#include <memory>
#include <string>

#include "accessories/clock_view.h"
#include "accessories/heap_view.h"
#include "accessories/mouse_settings_dialog.h"
#include "editor/buffer_area.h"
#include "host/clock.h"
#include "kit/kit_hooks.h"
#include "kit/text_screen.h"
#include "printer/print_job.h"
#include "shell/application_palettes.h"
#include "shell/help_file_location.h"
#include "shell/help_window.h"
#include "shell/message_boxes.h"
#include "shell/product_label.h"
#include "shell/shell_declarations.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "terminal/input_event.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace shell {

namespace {
constexpr int clockWidth = 19;
constexpr int heapWidth = 9;

// Only the left button does anything anywhere in the program.
bool isDiscardedClick(const ui::Event& event) {
    return event.what == ui::evMouseDown && event.mouse.buttons != term::mbLeftButton;
}

// The framework shows every click to the status line before getEvent returns it, so the
// filter has to stand there as well.
class LeftClickStatusLine : public ui::StatusLine {
public:
    using ui::StatusLine::StatusLine;
    void handleEvent(ui::Event& event) override {
        if (!isDiscardedClick(event)) ui::StatusLine::handleEvent(event);
    }
};
}  // namespace

ShellApplication::ShellApplication(term::TerminalDevice& terminal) : ui::Application(terminal) {
    // The note pad's text lives here.
    editor::editorBufferArea().setBudget(editor::notePadBufferBudget);
    // The kit's boxes appear on the screen the user sees.
    kit::attachScreen(screen());
    kit::setRefresh([this] { flushScreen(); });
    accessories::applyMouseSettings(terminal);
    // A print job that waits for the printer keeps the clock ticking and hears Esc.
    printer::setJobWaitHook([this](int ms) { return pollWhileBusy(ms); });
}

ShellApplication::~ShellApplication() {
    printer::setJobWaitHook(nullptr);
    closeWaitBox();
    kit::setRefresh(nullptr);
    kit::detachScreen();
}

void ShellApplication::build() {
    init();
    const ui::Rect r = getExtent();
    // The gadgets keep to the right edge (and the free memory to the bottom) when the
    // terminal changes size.
    constexpr uint8_t followRight = ui::gfGrowLoX | ui::gfGrowHiX;
    clock_ =
        &insert(std::make_unique<accessories::ClockView>(ui::Rect(r.right - clockWidth, r.top, r.right, r.top + 1)));
    clock_->growMode = followRight;
    heap_ = &insert(std::make_unique<accessories::HeapView>(
        ui::Rect(r.right - heapWidth - 1, r.bottom - 1, r.right - 1, r.bottom), kit::systemAvailableMemory));
    heap_->growMode = ui::gfGrowAll;
    const int labelWidth = static_cast<int>(std::string(productName).size()) + 1;
    // Last, so it lies over the right part of the clock's row.
    label_ = &insert(std::make_unique<ProductLabel>(ui::Rect(r.right - labelWidth, r.top, r.right, r.top + 1)));
    label_->growMode = followRight;
    clock_->update();
}

std::unique_ptr<ui::MenuBar> ShellApplication::initMenuBar(ui::Rect r) {
    r.bottom = r.top + 1;
    return std::make_unique<ui::MenuBar>(r, takeMenuBar());
}

std::unique_ptr<ui::StatusLine> ShellApplication::initStatusLine(ui::Rect r) {
    r.top = r.bottom - 1;
    return std::make_unique<LeftClickStatusLine>(r, std::vector<ui::StatusDef>{takeStatusDef()});
}

ui::Palette ShellApplication::getPalette() const { return currentApplicationPalette(); }

void ShellApplication::openHelp() {
    std::shared_ptr<const accessories::HelpFile> file;
    const std::string& name = shellState().helpFileName;
    if (!name.empty()) file = accessories::HelpFile::open(name);
    if (!file) {
        showInfo(helpFileMissingText, "");
        return;
    }
    auto window = std::make_unique<HelpWindow>(file, getHelpCtx());
    // In front of everything, an open drop-down menu too, but centred on the desktop.
    const ui::Rect area = desktop() ? desktop()->getBounds() : getExtent();
    // On a terminal smaller than the window it keeps its top left corner on the desktop.
    window->moveTo(area.left + std::max(0, (area.width() - window->width()) / 2),
                   area.top + std::max(0, (area.height() - window->height()) / 2));
    execAndDestroy(std::move(window));
}

void ShellApplication::getEvent(ui::Event& event) {
    ui::Application::getEvent(event);
    if (event.what == ui::evCommand && event.message.command == ui::cmHelp) {
        // A second F1 while help is up is ignored.
        if (!helpInUse_) {
            helpInUse_ = true;
            openHelp();
            helpInUse_ = false;
        }
        clearEvent(event);
    }
    if (isDiscardedClick(event)) event.what = ui::evNothing;
}

uint8_t mouseActionOf(const ui::Event& event) {
    switch (event.what) {
    case ui::evMouseDown: return event.mouse.buttons;
    case ui::evMouseUp: return static_cast<uint8_t>(event.mouse.buttons + 2);
    case ui::evMouseMove: return event.mouse.buttons ? 6 : 0;
    case ui::evMouseAuto: return 7;
    default: return 0;
    }
}

void ShellApplication::handleEvent(ui::Event& event) {
    ui::Application::handleEvent(event);
    ShellState& s = shellState();
    switch (event.what) {
    case ui::evCommand: s.commandRegistry.dispatch(event.message.command); break;
    case ui::evKeyDown:
        s.lastKeyCode = event.keyDown.keyCode;
        s.keyHook();
        break;
    default:
        if (uint8_t action = mouseActionOf(event)) {
            s.lastMouseAction = action;
            s.lastMouseX = static_cast<uint8_t>(event.mouse.where.x);
            s.lastMouseY = static_cast<uint8_t>(event.mouse.where.y);
            s.mouseHook();
        }
        break;
    }
    // Nothing handled here is left for the framework's unhandled-event path.
    clearEvent(event);
}

void ShellApplication::idle() {
    ui::Application::idle();
    if (clock_) clock_->update();
    // Asking the system for its free memory opens a file: once a second is enough.
    const host::LocalTime now = host::clock().now();
    const int64_t second = ((int64_t{now.day} * 24 + now.hour) * 60 + now.minute) * 60 + now.second;
    if (heap_ && second != lastHeapCheckSecond_) {
        lastHeapCheckSecond_ = second;
        heap_->update();
    }
    shellState().idleHook();
}

int ShellApplication::msUntilIdleDue() {
    if (!clock_ && !heap_) return -1;
    return host::msUntilNextSecond();
}

namespace {

struct ResetAfterRun {
    ~ResetAfterRun() { resetShell(); }
};

}  // namespace

void runShell(term::TerminalDevice& terminal) {
    ResetAfterRun reset;
    ShellApplication app(terminal);
    app.build();
    if (!shellState().startupInfoText.empty()) showInfo(shellState().startupInfoText, "Information");
    app.run();
}

}  // namespace shell
