#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "host/child_process.h"
#include "host/output_tail.h"
#include "host/port_targets.h"
#include "host/write_signals.h"

namespace host {
namespace {

std::string statusText(int status) {
    if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return "ended";
}

class CommandTarget : public PortTarget {
public:
    explicit CommandTarget(std::string command) : command_(std::move(command)) {}
    ~CommandTarget() override { abandon(); }

    Result open() override {
        if (command_.find_first_not_of(" \t") == std::string::npos) return Result::failure("no printer command named");
        ignoreWriteSignals();
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return Result::fromErrno("making a pipe for " + command_);
        // Its standard error is kept: the reason of a failure is often only there.
        int errors[2];
        if (::pipe2(errors, O_CLOEXEC) != 0) {
            const Result why = Result::fromErrno("making a pipe for " + command_);
            ::close(ends[0]);
            ::close(ends[1]);
            return why;
        }

        // The command's chatter ("request id is ...") would land on the full-screen terminal:
        // its standard output goes nowhere. A group of its own, so that giving up ends the
        // whole pipeline ("|escp2pdf | lp"), not only the shell that started it.
        const int failed =
            startChild(child_, "/bin/sh", {"sh", "-c", command_},
                       {.input = ends[0], .output = ChildStreams::nowhere, .errors = errors[1]}, {.ownGroup = true});
        ::close(ends[0]);
        ::close(errors[1]);
        if (failed != 0) {
            ::close(ends[1]);
            ::close(errors[0]);
            return Result::fromErrno("starting /bin/sh for " + command_, failed);
        }
        fd_ = ends[1];
        errorFd_ = errors[0];
        // Only our end waits for nothing: the command's writes block as they would anywhere.
        ::fcntl(errorFd_, F_SETFL, ::fcntl(errorFd_, F_GETFL) | O_NONBLOCK);
        said_.clear();
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
        return {};
    }
    Result write(std::string_view bytes, size_t& taken) override {
        readErrors();
        Result r = writeWithoutWaiting(fd_, bytes, taken, "writing to " + command_);
        if (!r && r.error() == EPIPE) return failed(endedText() + " before reading the whole job");
        return r;
    }
    size_t unread() const override { return unreadInPipe(fd_); }
    Result finish(bool& finished) override {
        finished = false;
        readErrors();
        if (fd_ >= 0) {
            const size_t left = unread();
            if (left > 0) {
                // Still reading, unless it has ended without the rest.
                if (!reaped() && !reap(WNOHANG)) return {};
                finished = finished_ = true;
                closePipe();
                return failed(statusText(status_) + " with " + std::to_string(left) + " bytes of the job unread");
            }
            closePipe();  // the command sees the end of its input here
        }
        if (!reaped() && !reap(WNOHANG)) return {};
        finished = finished_ = true;
        if (WIFEXITED(status_) && WEXITSTATUS(status_) == 0) {
            closeErrors();
            return {};
        }
        return failed(statusText(status_));
    }
    void abandon() override {
        closePipe();
        closeErrors();
        if (child_ < 0 || finished_) return;
        // The rest of the pipeline may run on after the shell ended.
        ::kill(-child_, SIGTERM);
        if (reaped()) return;
        for (int tries = 0; tries < 20 && !reap(WNOHANG); ++tries) ::usleep(10000);
        if (!reaped()) {
            ::kill(-child_, SIGKILL);
            reap(0);
        }
    }

private:
    bool reaped() const { return reaped_; }
    bool reap(int flags) {
        if (child_ < 0) return false;
        pid_t got;
        do {
            got = ::waitpid(child_, &status_, flags);
        } while (got < 0 && errno == EINTR);
        if (got < 0) status_ = 127 << 8;  // someone else took its status: no success to report
        if (got == child_ || got < 0) reaped_ = true;
        return reaped_;
    }
    std::string endedText() { return reap(WNOHANG) ? statusText(status_) : "stopped reading"; }
    void closePipe() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // What the command wrote on its standard error so far; read as it comes, so that a
    // chatty command never waits for us.
    void readErrors() {
        char buf[4096];
        ssize_t n;
        while (errorFd_ >= 0 && ((n = ::read(errorFd_, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)))
            if (n > 0) said_.add(std::string_view(buf, static_cast<size_t>(n)));
    }
    void closeErrors() {
        if (errorFd_ >= 0) ::close(errorFd_);
        errorFd_ = -1;
    }
    // The failure, with the last lines the command wrote on its standard error.
    Result failed(const std::string& how) {
        readErrors();
        closeErrors();
        const std::string said = said_.text();
        return Result::failure("the command " + command_ + " " + how +
                               (said.empty() ? std::string() : " (standard error: " + said + ")"));
    }

    std::string command_;
    int fd_ = -1;
    int errorFd_ = -1;  // the command's standard error
    OutputTail said_;
    pid_t child_ = -1;
    int status_ = 0;
    bool reaped_ = false;
    bool finished_ = false;  // the job is over: nothing of it is left to end
};

}  // namespace

std::unique_ptr<PortTarget> makeCommandTarget(const std::string& target) {
    return std::make_unique<CommandTarget>(target.substr(1));
}

}  // namespace host
