// A job streams through the renderer: the peak resident size of the process printing it grows
// with the size of a page, not with the length of the job. Each job is printed in a child
// process of its own, which reports its peak (getrusage), so one job's memory cannot hide in
// another's.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "escp/byte_sink.h"
#include "escp/console_fonts.h"
#include "escp/job_stream.h"
#include "escp/pdf_job.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool underSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool underSanitizer = true;
#else
constexpr bool underSanitizer = false;
#endif
#else
constexpr bool underSanitizer = false;
#endif

// A job made as it is read: a head, then a unit repeated, so it is never held whole.
class RepeatedJob final : public escp::JobSource {
public:
    RepeatedJob(std::string head, std::string unit, size_t times)
        : head_(std::move(head)), unit_(std::move(unit)), piece_(head_), left_(times) {}
    size_t read(char* buffer, size_t size) override {
        size_t n = 0;
        while (n < size) {
            if (piece_.empty()) {
                if (left_ == 0) break;
                --left_;
                piece_ = unit_;
            }
            const size_t take = std::min(size - n, piece_.size());
            std::memcpy(buffer + n, piece_.data(), take);
            piece_.remove_prefix(take);
            n += take;
        }
        return n;
    }

private:
    std::string head_, unit_;
    std::string_view piece_;
    size_t left_;
};

class CountingSink final : public escp::ByteSink {
public:
    bool write(std::string_view bytes) override {
        size += bytes.size();
        return true;
    }
    size_t size = 0;
};

struct ChildRun {
    long peakKilobytes = -1;
    size_t sheets = 0, pdfBytes = 0;
};

// The job printed into a PDF in a child process: its peak resident size and what it made.
ChildRun printInChild(const std::string& head, const std::string& unit, size_t times) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        ChildRun r;
        const escp::PrinterFonts* fonts = escp::consolePrinterFonts();
        if (fonts) {
            RepeatedJob job(head, unit, times);
            CountingSink out;
            const escp::PdfJobResult result = escp::printJobAsPdf(job, out, *fonts, escp::PaperKind::a4);
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            r.peakKilobytes = result.written ? usage.ru_maxrss : -1;
            r.sheets = result.sheets;
            r.pdfBytes = out.size;
        }
        ssize_t written = write(fds[1], &r, sizeof r);
        _exit(written == sizeof r ? 0 : 1);
    }
    close(fds[1]);
    ChildRun r;
    if (pid < 0 || read(fds[0], &r, sizeof r) != sizeof r) r = {};
    close(fds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    return r;
}

TEST(EscpMemory, PeakResidentSizeDoesNotGrowWithTheLengthOfTheJob) {
    if (underSanitizer) GTEST_SKIP() << "the address sanitizer keeps freed memory: no peak to measure";
    ASSERT_NE(escp::consolePrinterFonts(), nullptr);
    constexpr std::string_view start = "Zeile mit Umlauten äöü und Rahmen │──│ "_cp;
    const std::string textLine = std::string(start) + std::string(44, 'x') + "\r\n";
    std::string textPage;
    for (int i = 0; i < 66; ++i) textPage += textLine;
    textPage += "\f";
    std::string pass = "\x1bL\xc0\x03";  // 960 columns at 120 dpi: the paper's width
    for (int i = 0; i < 960; ++i) pass += char((i * 37) & 0xff);
    pass += "\r\x1bJ\x18";
    struct Case {
        const char* name;
        std::string unit;
        size_t shortJob, longJob;  // units
    } cases[] = {
        {"long text", textPage, 20, 400},
        {"graphics", pass, 100, 2000},
        {"many pages", "A\f", 200, 8000},
    };
    // What a job may add to the peak of one a twentieth (or less) of its length: a page and
    // the document's index of its pages, which the long jobs here keep well below this.
    constexpr long boundKilobytes = 3 * 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildRun small = printInChild("\x1b@", c.unit, c.shortJob);
        const ChildRun large = printInChild("\x1b@", c.unit, c.longJob);
        ASSERT_GT(small.peakKilobytes, 0);
        ASSERT_GT(large.peakKilobytes, 0);
        EXPECT_GE(large.sheets, small.sheets * 10);
        EXPECT_LE(large.peakKilobytes - small.peakKilobytes, boundKilobytes)
            << small.peakKilobytes << " KB for " << c.shortJob << ", " << large.peakKilobytes << " KB for " << c.longJob
            << " (" << large.pdfBytes << " bytes of PDF)";
    }
}

}  // namespace
