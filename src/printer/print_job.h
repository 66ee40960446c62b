#pragma once
// One print job on the printer port: the readiness check opens it, the layout prints, the end
// closes it. The program stays live meanwhile: whenever the port makes it wait, the screen
// is kept drawn and the keyboard looked at (Esc or Ctrl-C asks to stop after the current
// copy), and a port that takes no byte for the printer time-out, or for a second after the
// user asked to stop, is reported to the stall handler. The questions around it belong to
// the print-job frame.
#include <cstdint>
#include <functional>
#include <string_view>

#include "host/result.h"

namespace printer {

// How a job ended: every byte taken (and a command's status 0); failed, with the reason;
// or stopped by the user (Esc between copies, or giving up on a stalled printer).
enum class JobOutcome : uint8_t { completed, failed, stopped };

struct JobResult {
    JobOutcome outcome = JobOutcome::completed;
    host::Result reason;  // why it failed or stopped, when the port said
    explicit operator bool() const { return outcome == JobOutcome::completed; }
};

// Keeps the program live while the job waits: up to ms (0: only a look), drawing the screen
// and reading keys. True when the user pressed Esc. Without one the job just sleeps.
using JobWaitHook = std::function<bool(int ms)>;
void setJobWaitHook(JobWaitHook hook);
// The port took no byte for the printer time-out: true goes on waiting for it, false gives
// the job up. Without a handler a stalled job is given up.
using StallHandler = std::function<bool(const host::Result& why)>;
void setStallHandler(StallHandler handler);

// The readiness check: opens a job and sends the printer's reset ESC @ directly, not through
// the command table (withReset false: just opens it). False when the printer is not ready; no
// job is open then, lastJobFailure() says why, and the caller may ask and try again.
bool beginPrintJob(bool withReset = true);
// Bytes of the job to the port, waiting (live) while the port holds more than it takes.
void deliver(std::string_view bytes);

// A label kind's size in millimetres; 0 x 0 for a kind without one of its own.
struct LabelSize {
    int widthMm = 0, heightMm = 0;
};
// A copy of a label begins with the next byte: the port hears of it beside the bytes (a port
// placing copies on label sheets uses it), no byte is sent for it.
void markCopy(LabelSize size);
// True while the job is open and nothing has been refused or given up.
bool printJobHealthy();
// Between copies: whether the user asked to stop (looks at the keyboard at most every 100 ms
// of the program's clock). Once true, it stays true until the job ends.
bool stopRequested();
// Ends the job, waiting (live) until the port has taken everything.
JobResult endPrintJob();
// The reason of the last failure of opening or of a job, for the debug log.
const host::Result& lastJobFailure();

}  // namespace printer
