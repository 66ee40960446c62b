#include "labelcore/print_job_frame.h"

#include "host/debug_log.h"
#include "host/name_encoding.h"
#include "host/printer_port.h"
#include "host/tone.h"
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

// While a layout prints, a printer that stops taking bytes gets the same question; no goes
// on with the bytes it has not taken yet.
struct StallQuestion {
    StallQuestion() {
        printer::setStallHandler([](const host::Result& why) { return !giveUpAfter("printer stalled", why); });
    }
    ~StallQuestion() { printer::setStallHandler(nullptr); }
    StallQuestion(const StallQuestion&) = delete;
    StallQuestion& operator=(const StallQuestion&) = delete;
};

}  // namespace

bool printerReady() {
    // Only yes gives up; Enter, Esc and no try the printer again.
    while (!printer::beginPrintJob()) {
        if (giveUpAfter("printer not ready", printer::lastJobFailure())) return false;
    }
    return true;
}

void reportFiledJob() {
    const host::PrinterPort& port = host::printerPort();
    if (!port.rendersJobs()) return;
    if (!port.renderedFile().empty()) {
        // A sheet job also says which labels of the sheet it took.
        const std::string& note = port.renderedNote();
        shell::showInfo(std::string(filedJobText) + shell::pathForBox(host::dosNameOf(port.renderedFile())) +
                            (note.empty() ? "" : "\r" + note),
                        printerTitle);
        return;
    }
    errorBeep();
    shell::showInfo(std::string(unfiledJobText) + shell::pathForBox(host::dosNameOf(port.renderDirectory())) +
                        std::string(unfiledJobEnd),
                    printerErrorTitle);
}

bool printWhenReady(const std::function<void()>& layout) {
    for (;;) {
        if (!printerReady()) return false;
        printer::JobResult result;
        {
            StallQuestion ask;
            layout();
            result = printer::endPrintJob();
        }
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
