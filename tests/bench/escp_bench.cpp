// What printing zak's jobs through the ESC/P renderer costs: the disk sleeve, one disk label
// and a job of 20 labels, each into a PDF and into PNG pages at 300 dpi. Each figure is the
// median of several runs, also given as a multiple of the same output of the one label
// measured in the same run. Not a test (make bench).
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "escp/console_fonts.h"
#include "escp/interpreter.h"
#include "escp/page_image.h"
#include "escp/pdf_document.h"
#include "host/printer_port.h"
#include "host/program_state.h"
#include "median_time.h"
#include "print/labels/disk_label.h"
#include "print/labels/disk_sleeve.h"
#include "printer/print_job.h"
#include "records/records.h"

namespace {

// The bytes a layout sends, the printer check's reset first.
std::string capture(const std::function<void(printer::PrintJob&)>& layout) {
    char pattern[] = "/tmp/escp_bench_XXXXXX";
    if (!mkdtemp(pattern)) return {};
    const std::string file = std::string(pattern) + "/LPT1.PRN";
    {
        host::PrinterPort port(file);
        host::setPrinterPort(&port);
        if (port.beginJob()) {
            port.send("\x1b@");
            printer::PrintJob job(port);
            layout(job);
            port.endJob();
        }
        host::setPrinterPort(nullptr);
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove_all(pattern);
    return bytes;
}

struct Figures {
    const char* name;
    size_t jobBytes = 0, pages = 0, pdfBytes = 0, pngBytes = 0;
    double pdfMs = 0, pngMs = 0;
};

Figures measure(const char* name, const std::string& job, const escp::PrinterFonts& fonts) {
    Figures f{name};
    f.jobBytes = job.size();
    f.pdfMs = medianMs(7, [&] {
        auto printed = escp::interpretJob(job);
        f.pages = printed.pages.size();
        f.pdfBytes = escp::pdfDocument(printed.pages, fonts).value_or("").size();
    });
    f.pngMs = medianMs(5, [&] {
        auto printed = escp::interpretJob(job);
        f.pngBytes = 0;
        for (const escp::Page& p : printed.pages)
            f.pngBytes += escp::PageImage(p, fonts, 300).png().value_or("").size();
    });
    return f;
}

void report(const Figures& f, const Figures& oneLabel) {
    std::printf("%-20s %5zu bytes, %zu page(s) | PDF %7.1f ms = %5.1f x one label, %7zu bytes"
                " | PNG 300 dpi %7.1f ms = %5.1f x one label, %7zu bytes\n",
                f.name, f.jobBytes, f.pages, f.pdfMs, f.pdfMs / oneLabel.pdfMs, f.pdfBytes, f.pngMs,
                f.pngMs / oneLabel.pngMs, f.pngBytes);
}

}  // namespace

int main() {
    host::ProgramRun programRun;
    const escp::PrinterFonts* fonts = escp::consolePrinterFonts();
    if (!fonts) {
        std::fputs("escp_bench: no console fonts (console-setup-linux)\n", stderr);
        return 1;
    }
    records::setStartupDefaults();
    records::DiskSleeveData sleeve;
    sleeve.diskNumber = "42";
    sleeve.softwareName = "Tabellen";
    records::DiskLabel35Data label;
    label.number = "17";
    label.programName = "Textverarbeitung";
    double one = 1, twenty = 20;

    // The first use loads the fonts; not part of any figure.
    escp::pdfDocument(escp::interpretJob("x").pages, *fonts);
    const Figures single =
        measure("one 3.5 disk label",
                capture([&](printer::PrintJob& job) { labels::printDiskLabel35(job, label, one); }), *fonts);
    const Figures many =
        measure("20 3.5 disk labels",
                capture([&](printer::PrintJob& job) { labels::printDiskLabel35(job, label, twenty); }), *fonts);
    const Figures cut =
        measure("disk sleeve", capture([&](printer::PrintJob& job) { labels::printDiskSleeve(job, sleeve); }), *fonts);
    for (const Figures& f : {single, many, cut}) report(f, single);
    return 0;
}
