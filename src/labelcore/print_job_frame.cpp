#include "labelcore/print_job_frame.h"

#include "host/debug_log.h"
#include "host/printer_port.h"
#include "host/tone.h"
#include "labelcore/file_error_box.h"
#include "printer/print_job.h"

namespace labelcore {

void errorBeep() { host::tone(555, 222); }

bool refuseUncomputableFigures() {
    errorBeep();
    shell::showInfo(uncomputableMessage, inputErrorTitle);
    return false;
}

namespace {

// The printer failure: the tone and the question; yes gives up. The reason goes to the
// debug log, the user sees the program's own text. Keys typed before the question shows
// (Esc twice to stop a job) do not answer it.
bool giveUpAfter(std::string_view what, const host::Result& why) {
    host::logFailure(what, why);
    errorBeep();
    return shell::askYesNoFresh(notReadyQuestion, printerErrorTitle);
}

}  // namespace

std::optional<printer::PrintJob> printerReady() {
    printer::PrintJob job(host::printerPort());
    // Only yes gives up; Enter, Esc and no try the printer again.
    while (!job.begin()) {
        if (giveUpAfter("printer not ready", job.failure())) return std::nullopt;
    }
    return job;
}

void reportFiledJob() {
    const host::PrinterPort& port = host::printerPort();
    if (!port.rendersJobs()) return;
    // The path is the host's; a name CP437 cannot spell turns the whole box into UTF-8.
    if (!port.renderedFile().empty()) {
        // A sheet job also says which labels of the sheet it took.
        const std::string& note = port.renderedNote();
        const FileBoxText text =
            namingFile(filedJobText, shell::pathForBox(port.renderedFile()), note.empty() ? "" : "\r" + note);
        shell::showInfo(text.text, printerTitle, text.form);
        return;
    }
    errorBeep();
    const FileBoxText text = namingFile(unfiledJobText, shell::pathForBox(port.renderDirectory()), unfiledJobEnd);
    shell::showInfo(text.text, printerErrorTitle, text.form);
}

bool printWhenReady(const Layout& layout) {
    for (;;) {
        std::optional<printer::PrintJob> job = printerReady();
        if (!job) return false;
        // While the layout prints, a printer that stops taking bytes gets the same question;
        // no goes on with the bytes it has not taken yet.
        job->setStallHandler([](const host::Result& why) { return !giveUpAfter("printer stalled", why); });
        layout(*job);
        const printer::JobResult result = job->end();
        // A job filed as a document says where it went, or that it could not be filed.
        if (host::printerPort().rendersJobs()) {
            if (result.outcome == printer::JobOutcome::failed) host::logFailure("print job not filed", result.reason);
            reportFiledJob();
            return true;
        }
        // A job the port did not take in full is never reported as printed: the user may
        // send the whole job again.
        if (result.outcome != printer::JobOutcome::failed) return true;
        if (giveUpAfter("print job failed", result.reason)) return true;
    }
}

}  // namespace labelcore
