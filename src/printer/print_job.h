#pragma once
// One print job on the printer port: the readiness check opens it, the layout prints,
// the end closes it. The questions around it belong to the print-job frame.
namespace printer {

// The readiness check: opens a job and sends the printer's reset ESC @ directly, not
// through the command table. False when the printer is not ready; no job is open then,
// and the caller may ask and try again.
bool beginPrintJob();
// True while the job is open and nothing has been refused.
bool printJobHealthy();
// Ends the job; true when every byte of it was accepted.
bool endPrintJob();

}  // namespace printer
