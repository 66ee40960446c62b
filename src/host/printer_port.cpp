#include "host/printer_port.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

extern char** environ;

namespace host {
namespace {

constexpr const char* defaultTarget = "LPT1.PRN";

// A reader that went away must fail the write, not end the program.
void ignoreBrokenPipes() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

PrinterPort* installed = nullptr;
JobRenderer jobRenderer;

}  // namespace

std::string printerTargetFromEnvironment() {
    const char* value = std::getenv("ZAK_PRINTER");
    return value && *value ? std::string(value) : std::string(defaultTarget);
}

PrinterPort::PrinterPort(std::string target) : target_(std::move(target)) {}

PrinterPort::~PrinterPort() {
    if (running_) endJob();
}

void setJobRenderer(JobRenderer renderer) { jobRenderer = std::move(renderer); }

bool PrinterPort::beginJob() {
    if (running_) endJob();
    failed_ = false;
    job_.clear();
    renderedFile_.clear();
    bool opened = rendersJobs() ? jobRenderer && !renderDirectory().empty()
                  : isCommand() ? startCommand()
                                : openFile();
    running_ = opened;
    return opened;
}

bool PrinterPort::openFile() {
    if (target_.empty()) return false;
    ignoreBrokenPipes();  // the target may be a named pipe
    // Non-blocking only while opening: a named pipe without a reader is not ready instead of
    // waiting for one. The writes block as usual.
    int fd = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC | O_NONBLOCK,
                    0666);
    if (fd < 0) return false;
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool PrinterPort::startCommand() {
    std::string command = target_.substr(1);
    if (command.find_first_not_of(" \t") == std::string::npos) return false;
    ignoreBrokenPipes();

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    // The command's chatter ("request id is ...") would land on the full-screen terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // Ignored signals survive exec: the command gets the usual SIGPIPE back.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), command.data(), nullptr};
    pid_t pid = -1;
    int failed = posix_spawn(&pid, "/bin/sh", &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(ends[0]);
    if (failed != 0) {
        ::close(ends[1]);
        return false;
    }
    child_ = pid;
    fd_ = ends[1];
    return true;
}

bool PrinterPort::send(std::string_view bytes) {
    if (!running_ || failed_) return false;
    if (rendersJobs()) {
        job_.append(bytes);
        return true;
    }
    if (writeAll(fd_, bytes)) return true;
    // Nothing more goes out; the caller learns it from this and from endJob.
    failed_ = true;
    closeTarget();
    return false;
}

bool PrinterPort::closeTarget() {
    bool ok = fd_ < 0 || ::close(fd_) == 0 || errno == EINTR;
    fd_ = -1;
    return ok;
}

bool PrinterPort::waitForCommand() {
    if (child_ < 0) return true;
    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(child_, &status, 0);
    } while (got < 0 && errno == EINTR);
    child_ = -1;
    return got >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool PrinterPort::endJob() {
    if (!running_) return false;
    if (rendersJobs()) {
        running_ = false;
        std::optional<std::string> file = jobRenderer ? jobRenderer(renderDirectory(), job_) : std::nullopt;
        job_.clear();
        job_.shrink_to_fit();
        renderedFile_ = file.value_or("");
        return file.has_value();
    }
    bool closed = closeTarget();  // a command sees the end of its input here
    bool commandOk = waitForCommand();
    bool ok = !failed_ && closed && commandOk;
    running_ = false;
    failed_ = false;
    return ok;
}

PrinterPort& printerPort() {
    if (installed) return *installed;
    static PrinterPort fromEnvironment(printerTargetFromEnvironment());
    return fromEnvironment;
}

void setPrinterPort(PrinterPort* port) { installed = port; }

}  // namespace host
