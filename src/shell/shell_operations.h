#pragma once
// Operations the shell offers to command procedures.
namespace shell {

inline constexpr const char* dosShellBanner = "Geben Sie EXIT ein, um zum Programm zur\x81" "ckzukehren...";

// Hands the terminal to the command interpreter until it ends, then redraws everything.
void dosShell();
void printManual();
// The mouse dialog on the desktop; the swapped-buttons flag follows it unless cancelled.
void openMouseSettings();
// Accessory windows put on the desktop without waiting.
void openAsciiTable();
void openCalculator();
void openCalendar();

}  // namespace shell
