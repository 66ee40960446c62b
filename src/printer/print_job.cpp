#include "printer/print_job.h"

#include "host/clock.h"
#include "host/printer_port.h"
#include "host/program_state.h"

namespace printer {
namespace {

constexpr size_t queueLimit = 1 << 16;  // what the port may hold before a layout waits
constexpr int waitSliceMs = 50;
constexpr int keyLookMs = 100;
constexpr int64_t stopGraceMs = 1000;  // how long a printer asked to stop may still take nothing

struct WaitHook {
    JobWaitHook hook;
};

JobWaitHook& waitHook() { return host::programState().part<WaitHook>().hook; }

}  // namespace

void setJobWaitHook(JobWaitHook hook) { waitHook() = std::move(hook); }

// True when the user asked to stop meanwhile.
bool PrintJob::waitAWhile() {
    const JobWaitHook& wait = waitHook();
    if (!wait) {
        host::clock().sleepMs(waitSliceMs);
        return false;
    }
    if (!wait(waitSliceMs)) return false;
    stop_ = true;
    return true;
}

// Pumps the port until done() or the job fails; a port that takes nothing for the time-out
// goes to the stall handler, which may let it go on or give the job up. A user who asks to
// stop while the port takes nothing is asked at once: the copy in hand cannot end before
// the printer takes it.
template <class Done>
void PrintJob::pumpUntil(Done done) {
    host::PrinterPort& port = *port_;
    const int64_t timeoutMs = int64_t{host::printerTimeoutSeconds()} * 1000;
    uint64_t taken = port.taken();
    int64_t progressAt = host::clock().monotonicMs();
    bool stopUnanswered = stop_;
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
            if (!stalled_ || !stalled_(why)) {
                gaveUp_ = true;
                failure_ = why;
                port.abandonJob();
                return;
            }
            progressAt = host::clock().monotonicMs();
        }
        if (waitAWhile()) stopUnanswered = true;
    }
}

bool PrintJob::begin(bool withReset) {
    host::PrinterPort& port = *port_;
    gaveUp_ = stop_ = false;
    lastKeyLook_ = host::clock().monotonicMs();
    failure_ = port.beginJob();
    if (!failure_) return false;
    if (withReset) deliver("\x1b@");
    if (healthy()) return true;
    if (port.jobFailed()) failure_ = port.failure();
    port.abandonJob();
    return false;
}

void PrintJob::deliver(std::string_view bytes) {
    if (!healthy()) return;
    host::PrinterPort& port = *port_;
    port.send(bytes);
    if (port.queued() > queueLimit) pumpUntil([&] { return port.queued() <= queueLimit; });
}

void PrintJob::markCopy(LabelSize size) {
    if (healthy()) port_->markCopy(size.widthMm, size.heightMm);
}

bool PrintJob::healthy() const { return !gaveUp_ && port_->jobRunning() && !port_->jobFailed(); }

bool PrintJob::stopRequested() {
    if (stop_) return true;
    const int64_t now = host::clock().monotonicMs();
    const JobWaitHook& wait = waitHook();
    if (wait && now - lastKeyLook_ >= keyLookMs) {
        lastKeyLook_ = now;
        if (wait(0)) stop_ = true;
    }
    return stop_;
}

JobResult PrintJob::end() {
    host::PrinterPort& port = *port_;
    JobResult result;
    if (!port.jobRunning() && !gaveUp_) {
        result.outcome = JobOutcome::failed;
        result.reason = host::Result::failure("no print job is open");
        return result;
    }
    if (healthy()) {
        port.finishJob();
        pumpUntil([&] { return !port.jobRunning(); });
    }
    if (gaveUp_) {
        result = {JobOutcome::stopped, failure_};
    } else if (port.jobFailed()) {
        failure_ = port.failure();
        result = {JobOutcome::failed, failure_};
    } else if (stop_) {
        result.outcome = JobOutcome::stopped;
    }
    port.abandonJob();
    gaveUp_ = false;
    stop_ = false;
    return result;
}

}  // namespace printer
