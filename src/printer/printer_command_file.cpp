#include "printer/printer_command_file.h"

#include <string_view>
#include <vector>

#include "host/file_access.h"
#include "printer/printer_command_table.h"

namespace printer {
namespace {

// CR LF, LF and a lone CR each end a line; text after the last end is one more line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// "-" in the codes column keeps the built-in command; "." is taken and switches it off.
bool acceptedCommandLine(std::string_view line) {
    return line.size() > codesColumn && line[colonColumn] == ':' && line[codesColumn] != '-' &&
           line[codesColumn] != ' ';
}

std::string withoutTrailingBlanks(std::string_view text) {
    size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

}  // namespace

void loadPrinterCommandFile(const std::string& fileName) {
    std::optional<std::string> contents = host::readFile(fileName);
    if (!contents) return;
    std::vector<std::string_view> lines = splitLines(*contents);
    if (lines.size() < printerCommandCount) return;

    PrinterCommandTable& table = printerCommands();
    for (size_t k = 0; k < printerCommandCount; ++k) {
        std::string_view line = lines[k].substr(0, maxEntryLength);
        if (k == 0)
            table[0] = withoutTrailingBlanks(line);
        else if (acceptedCommandLine(line))
            table[k] = withoutTrailingBlanks(line);
    }
}

void initPrinterDriver() {
    // Building the defaults is the first use of defaultPrinterCommands().
    resetPrinterCommands();
    loadPrinterCommandFile();
}

}  // namespace printer
