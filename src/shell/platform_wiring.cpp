#include "shell/platform_wiring.h"

#include <cstdio>
#include <string>

#include "host/command_interpreter.h"
#include "host/tone.h"
#include "kit/kit_hooks.h"
#include "kit/kit_startup.h"
#include "kit/text_screen.h"
#include "terminal/terminal_device.h"
#include "text/cp437.h"
#include "ui/application.h"

namespace shell {

namespace {

// What the kit draws on before the application has a screen of its own.
term::ScreenBuffer& startScreen() {
    static term::ScreenBuffer screen;
    return screen;
}

constexpr uint16_t escapeKey = 0x011B;

// The next key the application's input delivers, as a BIOS code; other input is passed
// over. Without an application there is no keyboard: Esc, so that no wait hangs.
uint16_t nextKey() {
    ui::Application* app = ui::Application::current();
    if (!app) return escapeKey;
    term::InputEvent e;
    for (;;)
        if (app->waitInput(e, -1) && e.kind == term::InputKind::Key) return e.keyCode;
}

void writeUtf8Line(const std::string& cp437) {
    const std::string text = cp437::toUtf8(cp437) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

void startPlatform(term::TerminalDevice& device, bool colour) {
    term::ScreenBuffer& screen = startScreen();
    screen.resize(device.columns(), device.rows());
    kit::startKit(screen);
    kit::setColourDisplay(colour);
    kit::setKeySource(nextKey);
    // The cleared start screen is not sent on its own: the terminal would get a whole frame
    // of blanks just before the first real screen.
    kit::setRefresh([&device, &screen] { device.present(screen); });
    host::setBellHook([&device](int, int) { device.bell(); });
    host::setChildProcessHooks({
        [&device] { device.suspend(); },
        [&device] { device.resume(); },
        writeUtf8Line,
    });
}

void stopPlatform() {
    kit::setKeySource(nullptr);
    kit::setRefresh(nullptr);
    kit::detachScreen();
    host::setBellHook(nullptr);
    host::setChildProcessHooks({});
}

}  // namespace shell
