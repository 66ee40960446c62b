#pragma once
// Operations the shell offers to command procedures.
#include <string>
#include <string_view>

#include "printer/print_job.h"
#include "text/cp437_literal.h"

namespace shell {

using namespace cp437::literals;

inline constexpr std::string_view dosShellBanner = "Geben Sie EXIT ein, um zum Programm zurückzukehren..."_cp;

// Hands the terminal to the command interpreter until it ends, then redraws everything;
// the banner is written first, without a line break.
void runDosShell(std::string_view banner);
// The same with zak's banner.
void dosShell();
inline constexpr const char* manualFileName = "buch.txt";
inline constexpr std::string_view manualWaitText = "Bitte Warten Sie bis dieses Fenster gelöscht ist !!!"_cp;
inline constexpr const char* manualWaitTitle = "Drucke Handbuch";
inline constexpr const char* manualMissingText = "Die Datei buch.txt mit dem Handbuch\rwurde nicht gefunden !";
// buch.txt where the help file is looked for too; empty when it is nowhere.
std::string locateManual();
// Shows the wait box (the caller closes it) and copies buch.txt to the printer as it is:
// into the job it is given, or into a job of its own on the program's printer port.
void printManual(printer::PrintJob& job);
void printManual();
// The palette dialog; everything is redrawn in the set then in use (also after a cancel).
void choosePalette();
// The mouse dialog on the desktop; the swapped-buttons flag follows it unless cancelled.
void openMouseSettings();
// Accessory windows put on the desktop without waiting.
void openAsciiTable();
void openCalculator();
void openCalendar();

}  // namespace shell
