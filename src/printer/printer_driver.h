#pragma once
// Sending printer commands by number, and the named operations the layouts use.
// Everything goes to the print job it is given (print_job.h).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "printer/print_job.h"

namespace printer {

// The operations the program sends: name and command number.
#define PRINTER_OPERATIONS(X) \
    X(printerReset, 1)        \
    X(paperEndOn, 2)          \
    X(paperEndOff, 3)         \
    X(formFeed, 4)            \
    X(expandedOn, 10)         \
    X(expandedOff, 11)        \
    X(condensedOn, 12)        \
    X(condensedOff, 13)       \
    X(boldOn, 14)             \
    X(boldOff, 15)            \
    X(doubleStrikeOn, 16)     \
    X(doubleStrikeOff, 17)    \
    X(italicOn, 18)           \
    X(italicOff, 19)          \
    X(unidirectionalOn, 20)   \
    X(bidirectionalOn, 21)    \
    X(slowPrintOn, 27)        \
    X(slowPrintOff, 28)       \
    X(underlineOn, 36)        \
    X(underlineOff, 37)       \
    X(letterQualityOn, 38)    \
    X(letterQualityOff, 39)   \
    X(superscriptOn, 40)      \
    X(superscriptOff, 41)     \
    X(subscriptOn, 42)        \
    X(subscriptOff, 43)

// A named operation as a value, for layouts kept as data.
enum class Op : uint8_t {
#define PRINTER_OP_ENUM(name, number) name = (number),
    PRINTER_OPERATIONS(PRINTER_OP_ENUM)
#undef PRINTER_OP_ENUM
};

// The bytes an entry sends for a command number and parameter (the token rules):
// nothing when the entry is shorter than 32 columns or its codes column holds ".";
// tokens of at most 3 characters separated by single blanks; "n" is the parameter for
// commands 6 and 22-26 and nothing elsewhere; other tokens send their low eight bits,
// 0 when they are not a whole number.
std::string commandBytes(std::string_view entry, uint8_t number, uint8_t parameter);

// Sends entry `number` of printerCommands(), each byte on its own. Numbers past 43 and
// entry 0 (the printer's name) send nothing.
void sendPrinterCommand(PrintJob& job, uint8_t number, uint8_t parameter);
void send(PrintJob& job, Op op);
void send(PrintJob& job, std::span<const Op> ops);

#define PRINTER_OP_FUNCTION(name, number) void name(PrintJob& job);
PRINTER_OPERATIONS(PRINTER_OP_FUNCTION)
#undef PRINTER_OP_FUNCTION

// Text straight to the printer, unchanged.
void printText(PrintJob& job, std::string_view text);
// `count` line ends, CR LF each.
void lineFeeds(PrintJob& job, uint8_t count);

}  // namespace printer
