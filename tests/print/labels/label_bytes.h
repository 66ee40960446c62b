#pragma once
// What the label tests share: the printer commands as the built-in table sends them, lines
// put together from text and commands, and a captured print job on 7 July 1993.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "host/clock.h"
#include "printer/printer_capture.h"
#include "terminal/scripted_clock.h"

namespace labeltest {

// Expected text is written in UTF-8 here and sent as CP437.
inline std::string operator""_cp(const char* utf8, size_t size) {
    return printertest::cp437(std::string_view(utf8, size));
}

inline const std::string nul(1, '\0');
inline const std::string printerReset = "\x1b@", formFeed = "\x0c";
inline const std::string slowPrintOn = "\x1bs\x01", slowPrintOff = "\x1bs" + nul;
inline const std::string unidirectionalOn = "\x1bU\x01", bidirectionalOn = "\x1bU" + nul;
inline const std::string condensedOn = "\x0f", condensedOff = "\x12";
inline const std::string expandedOn = "\x1bW\x01", expandedOff = "\x1bW" + nul;
inline const std::string letterQualityOn = "\x1bx\x01", letterQualityOff = "\x1bx" + nul;
// clang-format off
inline const std::string boldOn = "\x1b" "E", boldOff = "\x1b" "F";
inline const std::string italicOn = "\x1b" "4", italicOff = "\x1b" "5";
// clang-format on
inline const std::string doubleStrikeOn = "\x1bG", doubleStrikeOff = "\x1bH";
inline const std::string underlineOn = "\x1b-\x01", underlineOff = "\x1b-" + nul;
inline const std::string subscriptOn = "\x1bS\x01", subscriptOff = "\x1bT";
inline const std::string superscriptOn = "\x1bS" + nul, superscriptOff = "\x1bT";

inline std::string join(std::initializer_list<std::string> pieces) {
    std::string out;
    for (const std::string& piece : pieces) out += piece;
    return out;
}
// One printed line: its pieces, then CR LF.
inline std::string line(std::initializer_list<std::string> pieces) { return join(pieces) + "\r\n"; }
inline std::string times(int n, const std::string& part) {
    std::string out;
    for (int i = 0; i < n; ++i) out += part;
    return out;
}
inline std::string lineEnds(int n) { return times(n, "\r\n"); }
inline size_t occurrences(const std::string& bytes, const std::string& part) {
    size_t found = 0;
    for (size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++found;
    return found;
}

// A print job into a file on 7 July 1993.
class LabelTest : public printertest::PrinterCapture {
protected:
    void SetUp() override {
        PrinterCapture::SetUp();
        host::LocalTime day;
        day.year = 1993;
        day.month = 7;
        day.day = 7;
        clock.setNow(day);
        host::setClock(&clock);
    }
    void TearDown() override {
        host::setClock(nullptr);
        PrinterCapture::TearDown();
    }
    // A fresh, empty job for the next case of a table.
    void restart() {
        ASSERT_TRUE(port->endJob());
        std::filesystem::remove(file());
        ASSERT_TRUE(port->beginJob());
    }

    term::ScriptedClock clock;
};

}  // namespace labeltest
