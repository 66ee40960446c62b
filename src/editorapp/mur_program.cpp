#include "editorapp/mur_program.h"

#include <cstdio>

#include "editorapp/editor_application.h"
#include "host/command_interpreter.h"
#include "shell/application_palettes.h"
#include "shell/message_boxes.h"
#include "shell/platform_wiring.h"
#include "terminal/terminal_device.h"
#include "text/cp437.h"
#include "ui/desktop.h"

namespace editorapp {

namespace {

// The shell's banner stands alone, without a line break, before the interpreter's prompt.
void writeBanner(const std::string& cp437) {
    const std::string text = cp437::toUtf8(cp437);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int runMur(term::TerminalDevice& device, bool colour, const std::vector<std::string>& files) {
    struct Unwire {
        ~Unwire() { shell::stopPlatform(); }
    } unwire;
    shell::startPlatform(device, colour);
    host::setChildProcessHooks({[&device] { device.suspend(); }, [&device] { device.resume(); }, writeBanner});
    shell::closeWaitBox();
    shell::paletteIndex = shell::paletteIndexForMode(shell::screenModeFor(colour));
    EditorApplication app(device);
    app.build();
    app.showVersionBox();
    for (const std::string& name : files) app.openEditor(name, true);
    app.run();
    return 0;
}

}  // namespace editorapp
