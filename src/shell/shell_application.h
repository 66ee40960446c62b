#pragma once
// zak's application: the declared menu bar and status line, commands dispatched to the
// declared procedures, the hooks, and right-button clicks filtered out.
#include "terminal/terminal_device.h"
#include "ui/application.h"

namespace shell {

class ShellApplication : public ui::Application {
public:
    // Two-phase like every application: construct, then init() builds bar and status line
    // from the declarations (which leaves the declared lists empty).
    explicit ShellApplication(term::TerminalDevice& terminal);

    void getEvent(ui::Event& event) override;
    void handleEvent(ui::Event& event) override;
    void idle() override;
    ui::MenuBar* initMenuBar(ui::Rect r) override;
    ui::StatusLine* initStatusLine(ui::Rect r) override;
};

// lastMouseAction for a mouse event, or 0 for one the hook does not see.
uint8_t mouseActionOf(const ui::Event& event);

// Builds the application from the declarations, runs it until the quit command,
// destroys it and resets the shell (also when the run is left by an exception).
void runShell(term::TerminalDevice& terminal);

}  // namespace shell
