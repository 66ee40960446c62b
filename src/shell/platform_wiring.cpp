#include "shell/platform_wiring.h"

#include <cstdio>
#include <string>

#include "host/command_interpreter.h"
#include "host/program_state.h"
#include "host/tone.h"
#include "kit/kit_hooks.h"
#include "kit/kit_startup.h"
#include "kit/text_screen.h"
#include "terminal/terminal_device.h"
#include "text/cp437.h"
#include "ui/application.h"

namespace shell {

namespace {

// What the kit draws on before the application has a screen of its own: the kit's 80 x 25.
struct StartScreen {
    term::ScreenBuffer screen;
};

term::ScreenBuffer& startScreen() { return host::programState().part<StartScreen>().screen; }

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

void writeUtf8(const std::string& cp437, Banner banner) {
    std::string text = cp437::toUtf8(cp437);
    if (banner == Banner::ownLine) text += "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

void startPlatform(bool colour, Banner banner) {
    term::ScreenBuffer& screen = startScreen();
    screen.resize(kit::kScreenColumns, kit::kScreenRows);
    kit::startKit(screen);
    kit::setColourDisplay(colour);
    kit::setKeySource(nextKey);
    // The cleared start screen is not sent on its own: the terminal would get a whole frame
    // of blanks just before the first real screen.
    kit::setRefresh([&screen] {
        if (ui::Application* app = ui::Application::current()) app->terminal().present(screen);
    });
    host::setBellHook([](int, int) {
        if (ui::Application* app = ui::Application::current()) app->terminal().bell();
    });
    host::setChildProcessHooks({
        [] {
            if (ui::Application* app = ui::Application::current()) app->suspend();
        },
        [] {
            if (ui::Application* app = ui::Application::current()) app->resume();
        },
        [banner](const std::string& cp437) { writeUtf8(cp437, banner); },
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
