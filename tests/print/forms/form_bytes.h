#pragma once
// Printed bytes of the forms as the built-in command table sends them, and a printer port on
// a temporary file. Expected text is written in UTF-8 and sent as CP437.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "printer/printer_capture.h"

namespace formtest {

inline std::string operator""_cp(const char* utf8, size_t size) {
    return printertest::cp437(std::string_view(utf8, size));
}

namespace esc {
inline const std::string nul(1, '\0');
inline const std::string printerReset = "\x1b@";
// clang-format off
inline const std::string paperEndOn = "\x1b" "9", paperEndOff = "\x1b" "8";
// clang-format on
inline const std::string formFeed = "\x0c";
inline const std::string expandedOn = "\x1bW\x01", expandedOff = "\x1bW" + nul;
inline const std::string condensedOn = "\x0f", condensedOff = "\x12";
// clang-format off
inline const std::string boldOn = "\x1b" "E", boldOff = "\x1b" "F";
// clang-format on
inline const std::string doubleStrikeOn = "\x1bG", doubleStrikeOff = "\x1bH";
inline const std::string unidirectionalOn = "\x1bU\x01", bidirectionalOn = "\x1bU" + nul;
inline const std::string letterQualityOn = "\x1bx\x01", letterQualityOff = "\x1bx" + nul;
inline const std::string superscriptOn = "\x1bS" + nul, superscriptOff = "\x1bT";
inline const std::string subscriptOn = "\x1bS\x01", subscriptOff = "\x1bT";
}  // namespace esc

inline std::string join(std::initializer_list<std::string> pieces) {
    std::string out;
    for (const std::string& piece : pieces) out += piece;
    return out;
}
// One printed line: its pieces, then CR LF.
inline std::string line(std::initializer_list<std::string> pieces) { return join(pieces) + "\r\n"; }
inline std::string emptyLines(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "\r\n";
    return out;
}
inline bool contains(const std::string& bytes, const std::string& part) {
    return bytes.find(part) != std::string::npos;
}

class FormPrint : public printertest::PrinterCapture {
protected:
    // A fresh, empty job for the next case of a table.
    void restart() {
        ASSERT_TRUE(port->endJob());
        std::filesystem::remove(file());
        ASSERT_TRUE(port->beginJob());
    }
};

}  // namespace formtest
