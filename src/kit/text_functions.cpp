/*
 * Cuts and strips short texts and counts the lines of files, leaving a result code in the shared
 * kit error byte. The blank-removing functions first cut to kMaxTextLength, so characters beyond
 * it never reach the result.
 */
#include "kit/text_functions.h"

#include <optional>
#include <string>

#include "host/host_file.h"
#include "kit/kit_error.h"

namespace kit {

std::string cutToLimit(std::string_view text) { return std::string(text.substr(0, kMaxTextLength)); }

bool fileExists(std::string_view name) {
    if (name.empty()) return false;
    return host::canOpenHostFileReadWrite(std::string(name));
}

int countFileLines(std::string_view name) {
    if (!fileExists(name)) {
        setKitError(kitFileNotOpened);
        return 0;
    }
    // The read can still fail after fileExists succeeded, and then reports the same code.
    const std::optional<std::string> bytes = host::readHostFile(std::string(name));
    if (!bytes) {
        setKitError(kitFileNotOpened);
        return 0;
    }
    // LF, CR LF and a lone CR each end a line; text after the last end is one more line.
    int lines = 0;
    // True while characters have come since the last line end, so an unfinished last line is
    // counted after the loop.
    bool open = false;
    char previous = 0;
    for (char c : *bytes) {
        if (c == '\n') {
            // An LF right after a CR belongs to the line already counted: "a", CR, LF, "b" gives
            // one at the CR, none at the LF and one for the open "b", so 2.
            if (previous != '\r') ++lines;
            open = false;
        } else if (c == '\r') {
            ++lines;
            open = false;
        } else {
            open = true;
        }
        previous = c;
    }
    if (open) ++lines;
    setKitError(kitOk);
    return lines;
}

std::string removeBlanks(std::string_view text) {
    std::string cut = cutToLimit(text);
    // The test is made before blanks are removed, so a text of blanks alone gives an empty result
    // with kitOk.
    setKitError(cut.empty() ? kitEmptyText : kitOk);
    std::string result;
    for (char c : cut)
        if (c != ' ') result.push_back(c);
    return result;
}

std::string trimRight(std::string_view text) {
    std::string cut = cutToLimit(text);
    setKitError(cut.empty() ? kitEmptyText : kitOk);
    size_t last = cut.find_last_not_of(' ');
    // A text of blanks alone has no last character to keep and is erased from 0.
    cut.erase(last == std::string::npos ? 0 : last + 1);
    return cut;
}

}  // namespace kit
