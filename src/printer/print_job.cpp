#include "printer/print_job.h"

#include "host/printer_port.h"

namespace printer {

bool beginPrintJob() {
    host::PrinterPort& port = host::printerPort();
    if (!port.beginJob()) return false;
    if (port.send("\x1b@")) return true;
    port.endJob();
    return false;
}

bool printJobHealthy() {
    const host::PrinterPort& port = host::printerPort();
    return port.jobRunning() && !port.jobFailed();
}

bool endPrintJob() { return host::printerPort().endJob(); }

}  // namespace printer
