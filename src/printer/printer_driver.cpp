/*
 * Translates a command number into bytes by parsing the codes column of the active table's entry,
 * then hands them to the print job. The named operations and the Op overloads both end in
 * sendPrinterCommand, so a replaced table line changes them too. Plain text goes to the job
 * directly, past the table.
 */
#include "printer/printer_driver.h"

#include "kit/number_functions.h"
#include "printer/print_job.h"
#include "printer/printer_command_table.h"

namespace printer {
namespace {

constexpr size_t maxTokenLength = 3;

// Decided by the number, not the entry's text: an "n" in another entry adds no byte at all, not a
// zero.
bool takesParameter(uint8_t number) { return number == 6 || (number >= 22 && number <= 26); }

void appendToken(std::string& bytes, const std::string& token, uint8_t number, uint8_t parameter) {
    if (token == "n") {
        if (takesParameter(number)) bytes += static_cast<char>(parameter);
        return;
    }
    // A token that is not a whole number gives 0 (kit's error code is not looked at).
    int value = kit::parseInteger(token);
    // "300" sends 44, since 300 - 256 = 44.
    bytes += static_cast<char>(value & 0xFF);
}

}  // namespace

// For number 6 and parameter 5, codes "27 78 n" give the bytes 27, 78, 5. The last token has no
// blank behind it, so the end of the entry closes it as well.
std::string commandBytes(std::string_view entry, uint8_t number, uint8_t parameter) {
    std::string bytes;
    if (entry.size() <= codesColumn || entry[codesColumn] == '.') return bytes;
    std::string token;
    for (size_t column = codesColumn; column < entry.size(); ++column) {
        char c = entry[column];
        bool last = column + 1 == entry.size();
        // Characters past the third are dropped, so "1234" counts as 123.
        if (c != ' ' && token.size() < maxTokenLength) token += c;
        if (c == ' ' || last) {
            appendToken(bytes, token, number, parameter);
            token.clear();
        }
    }
    return bytes;
}

void sendPrinterCommand(PrintJob& job, uint8_t number, uint8_t parameter) {
    if (number == 0 || number >= printerCommandCount) return;
    for (char byte : commandBytes(printerCommands()[number], number, parameter))
        job.deliver(std::string_view(&byte, 1));
}

void send(PrintJob& job, Op op) { sendPrinterCommand(job, static_cast<uint8_t>(op), 0); }

void send(PrintJob& job, std::span<const Op> ops) {
    for (Op op : ops) send(job, op);
}

#define PRINTER_OP_FUNCTION(name, number) \
    void name(PrintJob& job) { sendPrinterCommand(job, number, 0); }
// None of these numbers takes a parameter, so the 0 passed is not sent.
PRINTER_OPERATIONS(PRINTER_OP_FUNCTION)
#undef PRINTER_OP_FUNCTION

void printText(PrintJob& job, std::string_view text) { job.deliver(text); }

void lineFeeds(PrintJob& job, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i) printText(job, "\r\n");
}

}  // namespace printer
