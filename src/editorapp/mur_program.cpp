/*
 * Brings the platform up, builds the application, shows the version box, opens a window per name
 * and runs the event loop, returning 0 when that ends.
 */
#include "editorapp/mur_program.h"

#include "editorapp/editor_application.h"
#include "shell/application_palettes.h"
#include "shell/message_boxes.h"
#include "shell/platform_wiring.h"
#include "shell/shell_state.h"
#include "terminal/terminal_device.h"
#include "ui/desktop.h"

namespace editorapp {

int runMur(term::TerminalDevice& device, bool colour, const std::vector<std::string>& files) {
    // Declared before the application and so destroyed after it: the platform stops last, even
    // when an exception leaves the function.
    struct Unwire {
        ~Unwire() { shell::stopPlatform(); }
    } unwire;
    // The shell's banner stands alone, without a line break, before the interpreter's prompt.
    shell::startPlatform(colour, shell::Banner::beforePrompt);
    shell::closeWaitBox();
    shell::shellState().paletteIndex = shell::paletteIndexForMode(shell::screenModeFor(colour));
    EditorApplication app(device);
    app.build();
    app.showVersionBox();
    for (const std::string& name : files) app.openEditor(name, true);
    app.run();
    return 0;
}

}  // namespace editorapp
