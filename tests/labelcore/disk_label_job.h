#pragma once
// The bytes of one print job of the 3½-inch disk label, written out from its layout, for
// the tests that print it through the whole print command.
#include <initializer_list>
#include <string>
#include <string_view>

#include "records/records.h"
#include "text/cp437.h"

namespace labelcoretest {

inline std::string cp(std::string_view utf8) { return cp437::fromUtf8(utf8); }
inline std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
inline std::string join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += p;
    return out;
}
// Each line with its CR LF.
inline std::string lines(std::initializer_list<std::string> rows) {
    std::string out;
    for (const std::string& r : rows) out += r + "\r\n";
    return out;
}

// The built-in command table's bytes (Epson).
namespace esc {
inline const std::string reset = "\x1b@";
inline const std::string condensedOn = "\x0f";
inline const std::string condensedOff = "\x12";
inline const std::string letterQualityOn{"\x1bx\x01", 3};
inline const std::string letterQualityOff{"\x1bx\x00", 3};
inline const std::string slowPrintOn{"\x1bs\x01", 3};
inline const std::string slowPrintOff{"\x1bs\x00", 3};
inline const std::string unidirectional{"\x1bU\x01", 3};
inline const std::string bidirectional{"\x1bU\x00", 3};
// clang-format off
inline const std::string boldOn = "\x1b" "E";
inline const std::string boldOff = "\x1b" "F";
inline const std::string doubleStrikeOn = "\x1bG";
inline const std::string doubleStrikeOff = "\x1bH";
inline const std::string paperEndOn = "\x1b" "9";
inline const std::string paperEndOff = "\x1b" "8";
// clang-format on
}  // namespace esc

// The 3½-inch label in its NLQ style for number "A1", "Werkzeug", "7.0", "(C) 1993", HD,
// on the headless clock's date, with the one-line label gap.
inline const std::string diskLabelCopy = join({
    esc::slowPrintOn,
    esc::unidirectional,
    lines({
        cp("╒════════════════╤═════════╕"),
        cp("│   █▒▒▒▒▒▒█  D  │ ZAK 7.0 │"),
        cp("│   █▒▒▒▒▒▒█  I  ├─────────┤"),
        cp("│   ██▀▀▀▀██  S  │ 3½\"  HD │"),
        cp("│   ██ █  ██  K  ├─────────┤"),
        cp("│   ▀▀────▀▀     │      A1 │"),
        cp("├────────────────┴─────────┤"),
        cp("│                 Werkzeug │"),
        cp("│                      7.0 │"),
        cp("├──────────────────────────┤"),
        cp("│                 (C) 1993 │"),
        cp("├──────────────────────────┤"),
        cp("│   Datum:  1. 1.1993      │"),
        cp("╘══════════════════════════╛"),
        "",
    }),
    esc::slowPrintOff,
    esc::bidirectional,
});
inline const std::string nlqBefore = esc::condensedOff + esc::letterQualityOn;
inline const std::string nlqAfter = esc::letterQualityOff + esc::condensedOn;

// The record the expected bytes are made from.
inline void fillDiskLabel() {
    auto& r = records::record<records::DiskLabel35Data>();
    r.number = "A1";
    r.programName = "Werkzeug";
    r.programVersion = "7.0";
    r.copyrightNote = "(C) 1993";
}

}  // namespace labelcoretest
