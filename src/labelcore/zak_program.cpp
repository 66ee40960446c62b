#include "labelcore/zak_program.h"

#include "dialogs/records.h"
#include "labelcore/menu_tree.h"
#include "shell/help_file_location.h"
#include "shell/shell_application.h"
#include "shell/shell_declarations.h"

namespace labelcore {

void prepareZak() {
    declareMenuTree();
    shell::setHelpFileName(helpFile);
    dialogs::setStartupDefaults();
}

int runZak(term::TerminalDevice& device) {
    prepareZak();
    shell::runShell(device);
    return 0;
}

}  // namespace labelcore
