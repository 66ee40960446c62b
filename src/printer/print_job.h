#pragma once
// One print job on the printer port: the readiness check opens it, the layout prints into it,
// the end closes it. Every layout and send operation takes the job it writes to; the port is
// reached only through it. The program stays live meanwhile: whenever the port makes the
// job wait, the screen is kept drawn and the keyboard looked at (Esc or Ctrl-C asks to stop
// after the current copy), and a port that takes no byte for the printer time-out, or for a
// second after the user asked to stop, is reported to the stall handler. The questions
// around it belong to the print-job frame.
#include <cstdint>
#include <functional>
#include <string_view>

#include "host/result.h"

namespace host {
class PrinterPort;
}

namespace printer {

// How a job ended: every byte taken (and a command's status 0); failed, with the reason;
// or stopped by the user (Esc between copies, or giving up on a stalled printer).
enum class JobOutcome : uint8_t { completed, failed, stopped };

struct JobResult {
    JobOutcome outcome = JobOutcome::completed;
    host::Result reason;  // why it failed or stopped, when the port said
    explicit operator bool() const { return outcome == JobOutcome::completed; }
};

// Keeps the program live while a job waits: up to ms (0: only a look), drawing the screen
// and reading keys. True when the user pressed Esc. Without one a job just sleeps.
using JobWaitHook = std::function<bool(int ms)>;
void setJobWaitHook(JobWaitHook hook);
// The port took no byte for the printer time-out: true goes on waiting for it, false gives
// the job up. Without a handler a stalled job is given up.
using StallHandler = std::function<bool(const host::Result& why)>;

// A label kind's size in millimetres; 0 x 0 for a kind without one of its own.
struct LabelSize {
    int widthMm = 0, heightMm = 0;
};

class PrintJob {
public:
    // A job on port, not open yet.
    explicit PrintJob(host::PrinterPort& port) : port_(&port) {}
    PrintJob(PrintJob&&) = default;
    PrintJob& operator=(PrintJob&&) = default;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    ~PrintJob() = default;

    // The readiness check: opens the job and sends the printer's reset ESC @ directly, not
    // through the command table (withReset false: just opens it). False when the printer is
    // not ready; nothing is open then, failure() says why, and the caller may ask and try
    // again.
    bool begin(bool withReset = true);
    // Bytes of the job to the port, waiting (live) while the port holds more than it takes.
    void deliver(std::string_view bytes);
    // A copy of a label begins with the next byte: the port hears of it beside the bytes (a
    // port placing copies on label sheets uses it), no byte is sent for it.
    void markCopy(LabelSize size);
    // True while the job is open and nothing has been refused or given up.
    bool healthy() const;
    // Between copies: whether the user asked to stop (looks at the keyboard at most every
    // 100 ms of the program's clock). Once true, it stays true until the job ends.
    bool stopRequested();
    // Ends the job, waiting (live) until the port has taken everything.
    JobResult end();
    // The reason of the last failure of opening or of the job, for the debug log.
    const host::Result& failure() const { return failure_; }
    void setStallHandler(StallHandler handler) { stalled_ = std::move(handler); }

    // What the port made of the job (a filed document, its target).
    const host::PrinterPort& port() const { return *port_; }

private:
    bool waitAWhile();
    template <class Done>
    void pumpUntil(Done done);

    host::PrinterPort* port_;
    StallHandler stalled_;
    bool gaveUp_ = false;
    bool stop_ = false;
    int64_t lastKeyLook_ = 0;
    host::Result failure_;
};

}  // namespace printer
