#include "shell/shell_operations.h"

namespace shell {

// Still to be served; kept as distinct procedures so menu items can be bound to them now.
void dosShell() {}
void printManual() {}
void openMouseSettings() {}
void openAsciiTable() {}
void openCalculator() {}
void openCalendar() {}

}  // namespace shell
