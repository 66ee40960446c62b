#pragma once
// A printer port on a file in a fresh temporary folder, installed as the program's port
// with a job begun, and the active command table back at its built-in values.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/file_bytes.h"
#include "host/printer_port.h"
#include "printer/printer_command_table.h"
#include "text/cp437.h"

namespace printertest {

// Expected text is written in UTF-8 in the tests and turned into CP437 here.
inline std::string cp437(std::string_view utf8) { return cp437::fromUtf8(utf8); }

class PrinterCapture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/printer_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        port = std::make_unique<host::PrinterPort>(file());
        host::setPrinterPort(port.get());
        ASSERT_TRUE(port->beginJob());
        printer::resetPrinterCommands();
    }
    void TearDown() override {
        host::setPrinterPort(nullptr);
        port.reset();
        printer::resetPrinterCommands();
        std::filesystem::remove_all(dir);
    }

    std::string file() const { return dir + "/LPT1.PRN"; }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    // Everything sent so far: the port writes through, so the file is complete.
    std::string printed() const { return hosttest::contents(file()); }

    std::string dir;
    std::unique_ptr<host::PrinterPort> port;
};

}  // namespace printertest
