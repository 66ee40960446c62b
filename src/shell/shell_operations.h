#pragma once
// Operations the shell offers to command procedures. Not served yet: each returns at once
// until the child-process, accessory and mouse-dialog pieces arrive.
namespace shell {

void dosShell();
void printManual();
void openMouseSettings();
void openAsciiTable();
void openCalculator();
void openCalendar();

}  // namespace shell
