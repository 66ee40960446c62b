#pragma once
// A printer port on a file in a fresh temporary folder, installed as the program's port
// with a job begun, the print job on it, and the active command table back at its built-in
// values.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/file_bytes.h"
#include "host/printer_port.h"
#include "printer/print_job.h"
#include "printer/printer_command_table.h"
#include "text/cp437.h"

namespace printertest {

// Expected text is written in UTF-8 in the tests and turned into CP437 here.
inline std::string cp437(std::string_view utf8) { return cp437::fromUtf8(utf8); }

// The fresh temporary folder; empty (and the test failed) when none could be made.
inline std::string freshDirectory() {
    char pattern[] = "/tmp/printer_test_XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        ADD_FAILURE() << "no temporary folder";
        return {};
    }
    return pattern;
}

class PrinterCapture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        host::setPrinterPort(port.get());
        ASSERT_TRUE(port->beginJob());
        printer::resetPrinterCommands();
    }
    void TearDown() override {
        host::setPrinterPort(nullptr);
        port->abandonJob();  // the port itself goes with the fixture, after its job
        printer::resetPrinterCommands();
        std::filesystem::remove_all(dir);
    }

    std::string file() const { return dir + "/LPT1.PRN"; }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    // Everything sent so far: the port writes through, so the file is complete.
    std::string printed() const { return hosttest::contents(file()); }

    std::string dir = freshDirectory();
    std::unique_ptr<host::PrinterPort> port = std::make_unique<host::PrinterPort>(file());
    // The job the layouts print into, on port (begun by SetUp).
    printer::PrintJob job{*port};
};

}  // namespace printertest
