/*
 * Brings up what zak runs on, hands control to the shell's loop and takes things down again
 * afterwards; runZak keeps a fixed order: platform first, then printer driver, palette and
 * prepareZak's settings, then the loop.
 */
#include "labelcore/zak_program.h"

#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "labelcore/menu_tree.h"
#include "labelcore/note_pad_requests.h"
#include "labelcore/program_texts.h"
#include "printer/printer_command_file.h"
#include "records/records.h"
#include "shell/application_palettes.h"
#include "shell/help_file_location.h"
#include "shell/message_boxes.h"
#include "shell/platform_wiring.h"
#include "shell/shell_application.h"
#include "shell/shell_declarations.h"
#include "shell/shell_state.h"

namespace labelcore {

void prepareZak() {
    declareMenuTree();
    shell::setStartupInfo(startupText);
    shell::setHelpFileName(helpFile);
    records::setStartupDefaults();
    editor::editorState().editorDialog = notePadRequests;
}

int runZak(term::TerminalDevice& device, bool colour) {
    // The destructor runs on every way out of runZak, an exception from startPlatform included,
    // because unwire is declared before that call. It unhooks notePadRequests before the platform
    // stops.
    struct Unwire {
        ~Unwire() {
            editor::editorState().editorDialog = editor::cancelEveryRequest;
            shell::stopPlatform();
        }
    } unwire;
    shell::startPlatform(colour);
    // The command table before the framework starts: every layout reads it.
    printer::initPrinterDriver();
    shell::closeWaitBox();
    shell::shellState().paletteIndex = shell::paletteIndexForMode(shell::screenModeFor(colour));
    prepareZak();
    shell::runShell(device);
    return 0;
}

}  // namespace labelcore
