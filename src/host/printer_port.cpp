/*
 * Carries one print job at a time from the caller to a target chosen by its name. send() appends
 * to a queue and writes what the target takes now; pump() writes the rest and, after finishJob(),
 * calls the target's finish() until it reports the end. A failure is kept in failure_, drops the
 * queue and blocks further sending until beginJob() clears it. The chosen port and the added kinds
 * live in the program state.
 */
#include "host/printer_port.h"

#include <poll.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "host/port_targets.h"
#include "host/program_state.h"

namespace host {
namespace {

constexpr const char* defaultTarget = "LPT1.PRN";
constexpr int defaultTimeoutSeconds = 30;
constexpr size_t compactAt = 1 << 16;  // queue bytes already written before they are dropped

bool isCommand(const std::string& target) { return !target.empty() && target[0] == '|'; }

// The port this run prints to: one installed by a test, else the one ZAK_PRINTER names.
struct PortChoice {
    std::vector<TargetKind> addedKinds;
    PrinterPort* installed = nullptr;
    std::optional<PrinterPort> fromEnvironment;
};

PortChoice& choice() { return programState().part<PortChoice>(); }

std::vector<TargetKind>& addedKinds() { return choice().addedKinds; }

// "sheet:DIR" when the program installed no kind for it: never ready, and never a file of
// that name.
class UnservedTarget : public PortTarget {
public:
    explicit UnservedTarget(std::string why) : why_(std::move(why)) {}
    Result open() override { return Result::failure(why_); }
    Result write(std::string_view, size_t& taken) override {
        taken = 0;
        return Result::failure(why_);
    }
    Result finish(bool& finished) override {
        finished = true;
        return {};
    }
    void abandon() override {}

private:
    std::string why_;
};

// The built-in kinds, asked after the added ones; the last one serves every target.
const TargetKind builtInKinds[] = {
    {[](const std::string& t) { return t.rfind(PrinterPort::renderPrefix, 0) == 0; }, makeRenderTarget},
    {[](const std::string& t) { return t.rfind(PrinterPort::sheetPrefix, 0) == 0; },
     [](const std::string&) -> std::unique_ptr<PortTarget> {
         return std::make_unique<UnservedTarget>("no label-sheet renderer for sheet: jobs");
     }},
    {isCommand, makeCommandTarget},
    {[](const std::string&) { return true; }, makeFileTarget},
};

std::unique_ptr<PortTarget> makeTarget(const std::string& target) {
    // Added kinds come first, so one that serves sheet: takes the place of the refusing entry. The
    // last built-in kind accepts every name, and beginJob() uses the result unchecked, so an added
    // make must not return null.
    for (const TargetKind& kind : addedKinds())
        if (kind.serves(target)) return kind.make(target);
    for (const TargetKind& kind : builtInKinds)
        if (kind.serves(target)) return kind.make(target);
    return nullptr;
}

}  // namespace

std::string printerTargetFromEnvironment() {
    const char* value = std::getenv("ZAK_PRINTER");
    return value && *value ? std::string(value) : std::string(defaultTarget);
}

int printerTimeoutSeconds() {
    const char* value = std::getenv("ZAK_PRINTER_TIMEOUT");
    if (!value || !*value) return defaultTimeoutSeconds;
    char* end = nullptr;
    const long seconds = std::strtol(value, &end, 10);
    // 90 gives 90, while 90s, abc, 0 and 86401 give 30. On overflow strtol returns its largest
    // value, which the upper limit refuses too.
    if (*end != '\0' || seconds < 1 || seconds > 24 * 3600) return defaultTimeoutSeconds;
    return static_cast<int>(seconds);
}

std::string printerPaperFromEnvironment() {
    static constexpr std::string_view papers[] = {"continuous", "a4", "letter"};
    const char* value = std::getenv("ZAK_PAPER");
    std::string named = value ? value : "";
    for (char& c : named) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view paper : papers)
        if (named == paper) return named;
    return std::string(papers[0]);
}

void addTargetKind(TargetKind kind) { addedKinds().push_back(std::move(kind)); }

PrinterPort::PrinterPort(std::string target) : target_(std::move(target)) {}

PrinterPort::~PrinterPort() { abandonJob(); }

Result PrinterPort::beginJob() {
    abandonJob();
    // abandonJob() leaves the last job's failure and file name for callers to read, so they are
    // cleared here.
    failure_ = {};
    renderedFile_.clear();
    renderedNote_.clear();
    sink_ = makeTarget(target_);
    Result opened = sink_->open();
    if (!opened) {
        sink_.reset();
        // A failed open is returned but not kept in failure_, so jobFailed() stays false.
        return opened;
    }
    running_ = true;
    return {};
}

// running_ and sink_ stay set, so abandonJob() later calls abandon() on the same target again; a
// target must bear the second call.
Result PrinterPort::fail(Result why) {
    failure_ = why;
    if (sink_) sink_->abandon();
    queue_.clear();
    queueStart_ = 0;
    return why;
}

void PrinterPort::writeQueued() {
    if (queued() == 0) return;
    size_t taken = 0;
    Result r = sink_->write(std::string_view(queue_).substr(queueStart_), taken);
    // Counted before the result is looked at, since a failing write may still report bytes taken.
    queueStart_ += taken;
    written_ += taken;
    if (!r) {
        fail(r);
        return;
    }
    if (queueStart_ == queue_.size()) {
        queue_.clear();
        queueStart_ = 0;
    } else if (queueStart_ >= compactAt) {
        // Erasing moves all that follows, so it waits for 65536 written bytes: of 100000 queued,
        // 60000 taken only moves queueStart_, while 70000 taken leaves a queue of 30000.
        queue_.erase(0, queueStart_);
        queueStart_ = 0;
    }
}

Result PrinterPort::send(std::string_view bytes) {
    if (!running_) return Result::failure("no print job is open");
    if (jobFailed()) return failure_;
    if (finishing_) return Result::failure("the print job is ending");
    queue_.append(bytes);
    writeQueued();
    return failure_;
}

Result PrinterPort::pump() {
    if (!running_ || jobFailed()) return failure_;
    writeQueued();
    if (jobFailed() || !finishing_ || queued() > 0) return failure_;
    bool finished = false;
    Result r = sink_->finish(finished);
    // A failure without finished leaves running_ set; the early return above then keeps finish()
    // from being called again.
    if (!r) fail(r);
    if (finished) {
        if (!jobFailed()) {
            renderedFile_ = sink_->filedAs();
            renderedNote_ = sink_->filedNote();
        }
        running_ = false;
        finishing_ = false;
        sink_.reset();
    }
    return failure_;
}

void PrinterPort::finishJob() {
    if (running_) finishing_ = true;
}

Result PrinterPort::endJob() {
    if (!running_) return jobFailed() ? failure_ : Result::failure("no print job is open");
    finishJob();
    while (running_ && !jobFailed()) {
        pump();
        if (running_ && !jobFailed()) ::poll(nullptr, 0, 5);
    }
    Result outcome = failure_;
    abandonJob();
    return outcome;
}

void PrinterPort::abandonJob() {
    if (sink_) sink_->abandon();
    sink_.reset();
    queue_.clear();
    queueStart_ = 0;
    written_ = 0;
    running_ = false;
    finishing_ = false;
}

void PrinterPort::markCopy(int widthMm, int heightMm) {
    if (!running_ || jobFailed() || finishing_ || !sink_) return;
    // The copy's offset is all bytes sent so far: 1000 written and 24 queued give 1024, the
    // position of the next byte counted from 0.
    sink_->markCopy({written_ + queued(), widthMm, heightMm});
}

uint64_t PrinterPort::taken() const {
    const size_t unread = sink_ ? sink_->unread() : 0;
    // 5000 written with 1200 unread give 3800; the comparison keeps the unsigned difference from
    // wrapping.
    return written_ >= unread ? written_ - unread : 0;
}

PrinterPort& printerPort() {
    PortChoice& c = choice();
    if (c.installed) return *c.installed;
    // Built once and then kept, so a later change of ZAK_PRINTER has no effect on it.
    if (!c.fromEnvironment) c.fromEnvironment.emplace(printerTargetFromEnvironment());
    return *c.fromEnvironment;
}

// Only the pointer is stored, so the port must live until another is installed. The environment's
// port is not destroyed meanwhile.
void setPrinterPort(PrinterPort* port) { choice().installed = port; }

}  // namespace host
