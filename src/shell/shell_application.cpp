#include "shell/shell_application.h"

#include "shell/shell_declarations.h"
#include "shell/shell_hooks.h"
#include "terminal/input_event.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace shell {

ShellApplication::ShellApplication(term::TerminalDevice& terminal) : ui::Application(terminal) {}

ui::MenuBar* ShellApplication::initMenuBar(ui::Rect r) {
    r.bottom = r.top + 1;
    return new ui::MenuBar(r, takeMenuBar());
}

ui::StatusLine* ShellApplication::initStatusLine(ui::Rect r) {
    r.top = r.bottom - 1;
    return new ui::StatusLine(r, {takeStatusDef()});
}

void ShellApplication::getEvent(ui::Event& event) {
    ui::Application::getEvent(event);
    // Only the left button does anything anywhere in the program.
    if (event.what == ui::evMouseDown && event.mouse.buttons != term::mbLeftButton) event.what = ui::evNothing;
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
    switch (event.what) {
    case ui::evCommand:
        commandRegistry.dispatch(event.message.command);
        break;
    case ui::evKeyDown:
        lastKeyCode = event.keyDown.keyCode;
        keyHook();
        break;
    default:
        if (uint8_t action = mouseActionOf(event)) {
            lastMouseAction = action;
            lastMouseX = static_cast<uint8_t>(event.mouse.where.x);
            lastMouseY = static_cast<uint8_t>(event.mouse.where.y);
            mouseHook();
        }
        break;
    }
    // Nothing handled here is left for the framework's unhandled-event path.
    clearEvent(event);
}

void ShellApplication::idle() {
    ui::Application::idle();
    idleHook();
}

namespace {

struct ResetAfterRun {
    ~ResetAfterRun() { resetShell(); }
};

}  // namespace

void runShell(term::TerminalDevice& terminal) {
    ResetAfterRun reset;
    ShellApplication app(terminal);
    app.init();
    app.run();
}

}  // namespace shell
