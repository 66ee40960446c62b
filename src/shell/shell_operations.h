#pragma once
// Operations the shell offers to command procedures.
#include <string>

namespace shell {

inline constexpr const char* dosShellBanner = "Geben Sie EXIT ein, um zum Programm zur\x81" "ckzukehren...";

// Hands the terminal to the command interpreter until it ends, then redraws everything.
void dosShell();
inline constexpr const char* manualFileName = "buch.txt";
inline constexpr const char* manualWaitText = "Bitte Warten Sie bis dieses Fenster gel\x94scht ist !!!";
inline constexpr const char* manualWaitTitle = "Drucke Handbuch";
inline constexpr const char* manualMissingText = "Die Datei buch.txt mit dem Handbuch\rwurde nicht gefunden !";
// buch.txt where the help file is looked for too; empty when it is nowhere.
std::string locateManual();
// Shows the wait box (the caller closes it) and copies buch.txt to the printer port as it
// is, inside the job already open or a job of its own.
void printManual();
// The mouse dialog on the desktop; the swapped-buttons flag follows it unless cancelled.
void openMouseSettings();
// Accessory windows put on the desktop without waiting.
void openAsciiTable();
void openCalculator();
void openCalendar();

}  // namespace shell
