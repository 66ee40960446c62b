#include "labelcore/print_job_frame.h"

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

bool printerReady() {
    // Only yes gives up; Enter, Esc and no try the printer again.
    while (!printer::beginPrintJob()) {
        errorBeep();
        if (shell::askYesNo(notReadyQuestion, printerErrorTitle)) return false;
    }
    return true;
}

void reportFiledJob() {
    const host::PrinterPort& port = host::printerPort();
    if (!port.rendersJobs()) return;
    if (!port.renderedFile().empty()) {
        shell::showInfo(std::string(filedJobText) + host::dosNameOf(port.renderedFile()), printerTitle);
        return;
    }
    errorBeep();
    shell::showInfo(std::string(unfiledJobText) + host::dosNameOf(port.renderDirectory()) +
                        std::string(unfiledJobEnd),
                    printerErrorTitle);
}

bool printWhenReady(const std::function<void()>& layout) {
    if (!printerReady()) return false;
    layout();
    printer::endPrintJob();
    reportFiledJob();
    return true;
}

}  // namespace labelcore
