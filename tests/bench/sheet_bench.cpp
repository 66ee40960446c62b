// What putting a job's copies on a label sheet costs: a job of 24 letter labels placed on a
// Zweckform 3475 sheet against the same job printed onto continuous paper, both into a PDF in
// memory. Each figure is the median of several runs; the ratio is of the two in the same run.
// Not a test (make bench).
#include <cmath>
#include <cstdio>
#include <string>

#include "escp/console_fonts.h"
#include "escp/interpreter.h"
#include "escp/pdf_job.h"
#include "escp/pdf_writer.h"
#include "escp/sheet_placer.h"
#include "host/program_state.h"
#include "median_time.h"
#include "print/labels/letter_label.h"
#include "printer/print_job.h"
#include "printer/recording_target.h"
#include "sheets/template_library.h"

int main() {
    host::ProgramRun programRun;
    const escp::PrinterFonts* fonts = escp::consolePrinterFonts();
    const std::string folder = sheets::installedTemplateFolder();
    if (!fonts || folder.empty()) {
        std::puts("sheet_bench: SKIP (console fonts or glabels-data missing)");
        return 0;
    }
    const sheets::TemplateLibrary library = sheets::TemplateLibrary::readFolder(folder);
    const sheets::SheetTemplate* sheet = library.find("Zweckform 3475");
    if (!sheet) return 1;

    // The job as zak sends it, with its copy marks.
    printertest::serveRecordingTargets();
    host::PrinterPort recorder{std::string(printertest::recordingPrefix)};
    printer::PrintJob recorded{recorder};
    if (!recorded.begin()) return 1;
    records::LetterLabelData letter;
    letter.salutation = "Herrn";
    letter.name = "Max Mustermann";
    letter.street = "Hauptstr. 1";
    letter.city = "12345 Musterstadt";
    double copies = 24;
    labels::printLetterLabel(recorded, letter, copies);
    recorded.end();
    const printertest::Recording job = printertest::recording();

    size_t continuousBytes = 0, sheetBytes = 0;
    const double continuousMs = medianMs(9, [&] {
        escp::StringSource source(job.bytes);
        escp::StringSink pdf;
        escp::printJobAsPdf(source, pdf, *fonts, escp::PaperKind::continuous);
        continuousBytes = pdf.text.size();
    });
    const double sheetMs = medianMs(9, [&] {
        escp::CopyStarts starts;
        escp::CopySource placed;
        for (const host::CopyMark& m : job.marks) {
            starts.offsets.push_back(m.offset);
            placed.kinds.push_back({static_cast<escp::Units>(std::lround(m.widthMm * 2160 / 25.4)),
                                    static_cast<escp::Units>(std::lround(m.heightMm * 2160 / 25.4))});
        }
        placed.marks = &starts;
        escp::StringSource source(job.bytes);
        escp::StringSink pdf;
        escp::PdfWriter writer(pdf, *fonts);
        escp::SheetPlacer placer(*sheet, 0, placed, writer);
        escp::interpretJob(source, placer, &starts);
        placer.finish();
        writer.finish();
        sheetBytes = pdf.text.size();
    });
    std::printf("sheet_bench: 24 letter labels (%zu job bytes, %zu marks)\n", job.bytes.size(), job.marks.size());
    std::printf("  continuous paper, PDF         %8.2f ms  %7zu bytes\n", continuousMs, continuousBytes);
    std::printf("  Zweckform 3475 sheet, PDF     %8.2f ms  %7zu bytes  (%.2f x continuous)\n", sheetMs, sheetBytes,
                sheetMs / continuousMs);
    return 0;
}
