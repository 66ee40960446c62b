#include "printer/print_job.h"

#include "host/clock.h"
#include "host/printer_port.h"

namespace printer {
namespace {

constexpr size_t queueLimit = 1 << 16;  // what the port may hold before a layout waits
constexpr int waitSliceMs = 50;
constexpr int keyLookMs = 100;
constexpr int64_t stopGraceMs = 1000;  // how long a printer asked to stop may still take nothing

struct JobState {
    JobWaitHook wait;
    StallHandler stalled;
    bool gaveUp = false;
    bool stop = false;
    int64_t lastKeyLook = 0;
    host::Result failure;
};

JobState& job() {
    static JobState state;
    return state;
}

// True when the user asked to stop meanwhile.
bool waitAWhile() {
    JobState& j = job();
    if (!j.wait) {
        host::clock().sleepMs(waitSliceMs);
        return false;
    }
    if (!j.wait(waitSliceMs)) return false;
    j.stop = true;
    return true;
}

// Pumps the port until done() or the job fails; a port that takes nothing for the time-out
// goes to the stall handler, which may let it go on or give the job up. A user who asks to
// stop while the port takes nothing is asked at once: the copy in hand cannot end before
// the printer takes it.
template <class Done>
void pumpUntil(Done done) {
    JobState& j = job();
    host::PrinterPort& port = host::printerPort();
    const int64_t timeoutMs = int64_t{host::printerTimeoutSeconds()} * 1000;
    uint64_t taken = port.taken();
    int64_t progressAt = host::clock().monotonicMs();
    bool stopUnanswered = j.stop;
    for (;;) {
        port.pump();
        if (port.jobFailed() || done()) return;
        const int64_t now = host::clock().monotonicMs();
        const int64_t still = now - progressAt;
        if (port.taken() != taken) {
            taken = port.taken();
            progressAt = now;
        } else if (still >= timeoutMs || (stopUnanswered && still >= stopGraceMs)) {
            stopUnanswered = false;
            const host::Result why = host::Result::failure("the printer took no byte for " +
                                                           std::to_string(still / 1000) + " s (" + port.target() + ")");
            if (!j.stalled || !j.stalled(why)) {
                j.gaveUp = true;
                j.failure = why;
                port.abandonJob();
                return;
            }
            progressAt = host::clock().monotonicMs();
        }
        if (waitAWhile()) stopUnanswered = true;
    }
}

}  // namespace

void setJobWaitHook(JobWaitHook hook) { job().wait = std::move(hook); }
void setStallHandler(StallHandler handler) { job().stalled = std::move(handler); }

bool beginPrintJob(bool withReset) {
    JobState& j = job();
    host::PrinterPort& port = host::printerPort();
    j.gaveUp = j.stop = false;
    j.lastKeyLook = host::clock().monotonicMs();
    j.failure = port.beginJob();
    if (!j.failure) return false;
    if (withReset) deliver("\x1b@");
    if (printJobHealthy()) return true;
    if (port.jobFailed()) j.failure = port.failure();
    port.abandonJob();
    return false;
}

void deliver(std::string_view bytes) {
    if (!printJobHealthy()) return;
    host::PrinterPort& port = host::printerPort();
    port.send(bytes);
    if (port.queued() > queueLimit) pumpUntil([&] { return port.queued() <= queueLimit; });
}

void markCopy(LabelSize size) {
    if (printJobHealthy()) host::printerPort().markCopy(size.widthMm, size.heightMm);
}

bool printJobHealthy() {
    const JobState& j = job();
    const host::PrinterPort& port = host::printerPort();
    return !j.gaveUp && port.jobRunning() && !port.jobFailed();
}

bool stopRequested() {
    JobState& j = job();
    if (j.stop) return true;
    const int64_t now = host::clock().monotonicMs();
    if (j.wait && now - j.lastKeyLook >= keyLookMs) {
        j.lastKeyLook = now;
        if (j.wait(0)) j.stop = true;
    }
    return j.stop;
}

JobResult endPrintJob() {
    JobState& j = job();
    host::PrinterPort& port = host::printerPort();
    JobResult result;
    if (!port.jobRunning() && !j.gaveUp) {
        result.outcome = JobOutcome::failed;
        result.reason = host::Result::failure("no print job is open");
        return result;
    }
    if (printJobHealthy()) {
        port.finishJob();
        pumpUntil([&] { return !port.jobRunning(); });
    }
    if (j.gaveUp) {
        result = {JobOutcome::stopped, j.failure};
    } else if (port.jobFailed()) {
        j.failure = port.failure();
        result = {JobOutcome::failed, j.failure};
    } else if (j.stop) {
        result.outcome = JobOutcome::stopped;
    }
    port.abandonJob();
    j.gaveUp = false;
    j.stop = false;
    return result;
}

const host::Result& lastJobFailure() { return job().failure; }

}  // namespace printer
