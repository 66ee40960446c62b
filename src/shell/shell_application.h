#pragma once
// zak's application: the declared menu bar and status line, commands dispatched to the
// declared procedures, the hooks, the desktop gadgets, the colour set in use, F1 and
// right-button clicks filtered out.
#include <cstdint>
#include <string_view>

#include "shell/shell_state.h"
#include "terminal/terminal_device.h"
#include "text/cp437_literal.h"
#include "ui/application.h"

namespace accessories {
class ClockView;
class HeapView;
}  // namespace accessories

namespace shell {

using namespace cp437::literals;

class ProductLabel;

class ShellApplication : public ui::Application {
public:
    explicit ShellApplication(term::TerminalDevice& terminal);
    ~ShellApplication() override;

    // The framework's init() (bar and status line from the declarations, which leaves the
    // declared lists empty), then clock, free-memory view and product label.
    void build();

    void getEvent(ui::Event& event) override;
    void handleEvent(ui::Event& event) override;
    void idle() override;
    // The gadgets change once a second: the next pass falls just after the clock's next second.
    int msUntilIdleDue() override;
    ui::Palette getPalette() const override;
    std::unique_ptr<ui::MenuBar> initMenuBar(ui::Rect r) override;
    std::unique_ptr<ui::StatusLine> initStatusLine(ui::Rect r) override;

    accessories::ClockView* clockView() const { return clock_; }
    accessories::HeapView* heapView() const { return heap_; }
    ProductLabel* productLabel() const { return label_; }

private:
    void openHelp();

    accessories::ClockView* clock_ = nullptr;
    accessories::HeapView* heap_ = nullptr;
    ProductLabel* label_ = nullptr;
    bool helpInUse_ = false;
    int64_t lastHeapCheckSecond_ = -1;  // the clock's second of the last free-memory check
};

// shellState().lastMouseAction for a mouse event, or 0 for one the hook does not see.
uint8_t mouseActionOf(const ui::Event& event);

inline constexpr std::string_view helpFileMissingText = "Hilfedatei konnte nicht geöffnet werden!"_cp;

// Builds the application from the declarations, shows the start-up box when there is a
// start-up text, runs until the quit command, destroys the application and resets the
// shell (also when the run is left by an exception).
void runShell(term::TerminalDevice& terminal);

}  // namespace shell
