/*
 * Covers a print job from its readiness check to its end, the number of copies, and the conversion
 * of typed numbers. The job tests swap in ports that cannot be opened or refuse bytes, and
 * afterwards put the fixture's port back. The copy loop and the job share the port's state: a
 * refused byte ends the loop and makes the end of the job report failure.
 */
#include "printer/print_job.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/printer_port.h"
#include "printer/copy_count.h"
#include "printer/input_conversion.h"
#include "printer/printer_driver.h"
#include "printer_capture.h"

namespace {

using PrintJob = printertest::PrinterCapture;

TEST_F(PrintJob, ReadinessCheckResetsThePrinterFirstAndTheEndReportsSuccess) {
    // SetUp has already begun a job on this port; it is ended so that begin() starts its own and
    // sends the reset.
    port->endJob();
    ASSERT_TRUE(job.begin());
    EXPECT_TRUE(job.healthy());
    printer::boldOn(job);
    EXPECT_TRUE(job.end());
    EXPECT_FALSE(job.healthy());
    // clang-format off
    EXPECT_EQ(printed(), "\x1b@\x1b" "E");
    // clang-format on
}

// begin() can fail in two ways: the file's folder does not exist, or the port opens but the reset
// cannot be written.
TEST_F(PrintJob, ReadinessFailsWhileTheTargetCannotBeOpenedOrRefusesTheReset) {
    host::PrinterPort missing(path("spool/LPT1.PRN"));
    host::setPrinterPort(&missing);
    job = printer::PrintJob(missing);  // the job on the port in use
    EXPECT_FALSE(job.begin());
    EXPECT_FALSE(job.healthy());
    std::filesystem::create_directory(path("spool"));
    EXPECT_TRUE(job.begin());  // the next try prints
    EXPECT_TRUE(job.end());

    // On Linux /dev/full can be opened, but writes to it fail as on a full disk.
    host::PrinterPort full("/dev/full");
    host::setPrinterPort(&full);
    job = printer::PrintJob(full);  // the job on the port in use
    EXPECT_FALSE(job.begin());
    // A failed readiness check must not leave the port with a job open.
    EXPECT_FALSE(full.jobRunning());
    // The two ports above are locals, so the program's port and the job have to return to the
    // fixture's port before the test ends.
    host::setPrinterPort(port.get());
    job = printer::PrintJob(*port);
}

TEST(CopyCount, WholeCountsPrintExactlyAndOthersStillEnd) {
    struct Case {
        double count;
        int64_t copies;
    };
    // Fractions round up, so 2.5 gives 3. Zero, negative counts and NaN still give one copy, and
    // huge or infinite counts stop at maxCopies.
    const Case cases[] = {
        {1, 1},
        {3, 3},
        {2.5, 3},
        {0.5, 1},
        {0, 1},
        {-1, 1},
        {-2.5, 1},
        {1e300, printer::maxCopies},
        {99999999, 99999999},
        {std::numeric_limits<double>::quiet_NaN(), 1},
        {std::numeric_limits<double>::infinity(), printer::maxCopies},
    };
    for (const Case& c : cases) EXPECT_EQ(printer::copiesToPrint(c.count), c.copies) << c.count;
}

TEST_F(PrintJob, CopyLoopUsesUpTheCount) {
    // The loop counts this variable down, so a caller that needs the number later has to keep a
    // copy.
    double count = 3;
    int calls = 0;
    EXPECT_EQ(printer::printCopies(job, count,
                                   [&] {
                                       ++calls;
                                       printer::printText(job, "x");
                                   }),
              3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(printed(), "xxx");
}

// A million copies are asked for, but the first one is refused, so the callback runs once and no
// copy counts as printed.
TEST_F(PrintJob, CopyLoopStopsAtTheFirstRefusedByte) {
    host::PrinterPort full("/dev/full");
    host::setPrinterPort(&full);
    job = printer::PrintJob(full);  // the job on the port in use
    // Begins the job on the port itself, which sends no reset; job.begin() would already fail
    // here.
    ASSERT_TRUE(full.beginJob());
    double count = 1e6;
    int calls = 0;
    EXPECT_EQ(printer::printCopies(job, count,
                                   [&] {
                                       ++calls;
                                       printer::printText(job, "Etikett\r\n");
                                   }),
              0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(full.endJob());
    host::setPrinterPort(port.get());
    job = printer::PrintJob(*port);
}

TEST(InputConversion, TextIsANumberOnlyWhenAllOfItFits) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // A leading blank and an exponent are accepted. A trailing blank, a decimal comma or a missing
    // digit before the point makes the whole text invalid.
    const Case cases[] = {
        {"2", 2},
        {"2.0", 2},
        {" 2", 2},
        {"-1", -1},
        {"2.5", 2.5},
        {"1E2", 100},
        {"2,5", std::nullopt},
        {"2 ", std::nullopt},
        {"zwei", std::nullopt},
        {"", std::nullopt},
        {"16%", std::nullopt},
        {".5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(printer::convertInput(c.text), c.value) << c.text;
    EXPECT_EQ(printer::convertAmount("12.50"), 12.5);
    // convertAmount has no empty result: text that is not a number becomes 0.
    EXPECT_EQ(printer::convertAmount("12,50"), 0);
}

TEST(InputConversion, OneCorrectionThenTheFallback) {
    struct Case {
        const char* first;
        const char* corrected;
        double fallback;
        double value;
        int corrections;
    };
    // "3" is valid, so its correction "9" is never asked for. "16%" entered twice ends in the VAT
    // fallback 14, as there is no second correction.
    const Case cases[] = {
        {"3", "9", printer::copiesWhenInvalid, 3, 0},   {"3,0", "4", printer::copiesWhenInvalid, 4, 1},
        {"drei", "", printer::copiesWhenInvalid, 1, 1}, {"16%", "16%", printer::vatWhenInvalid, 14, 1},
        {"16%", "16", printer::vatWhenInvalid, 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        int corrections = 0;
        auto correct = [&] {
            ++corrections;
            return std::string(c.corrected);
        };
        EXPECT_EQ(printer::convertWithOneCorrection(c.first, correct, c.fallback), c.value);
        EXPECT_EQ(corrections, c.corrections);
    }
}

}  // namespace
