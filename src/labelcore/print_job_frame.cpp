#include "labelcore/print_job_frame.h"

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

bool printWhenReady(const std::function<void()>& layout) {
    if (!printerReady()) return false;
    layout();
    printer::endPrintJob();
    return true;
}

}  // namespace labelcore
