#include "host/job_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "host/program_path.h"
#include "host/write_signals.h"

extern char** environ;

namespace host {
namespace {

constexpr int highestNumber = 9999;

}  // namespace

// Taken exclusively: an existing file is kept, also one another program made in the meantime.
int createNumberedPdf(const std::string& directory, std::string& path) {
    for (int n = 1; n <= highestNumber; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "druck-%04d.pdf", n);
        path = directory + "/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool runJobProgram(const std::vector<std::string>& command, std::string_view job, int out) {
    ignoreWriteSignals();  // a program that stops reading is a failure, not our end
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    // Its remarks would land on the full-screen terminal.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Ignored signals survive exec: the program gets the usual ones back.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    const int failed = posix_spawnp(&child, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(ends[0]);
    if (failed != 0) {
        ::close(ends[1]);
        return false;
    }
    // The program reads the whole job before it writes: no wait on its output is needed.
    const bool sent = writeAll(ends[1], job);
    ::close(ends[1]);
    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(child, &status, 0);
    } while (got < 0 && errno == EINTR);
    return sent && got == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

JobRenderer programJobRenderer(std::vector<std::string> command) {
    command.push_back("-");
    return [command](const std::string& directory, std::string_view job) -> std::optional<std::string> {
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        if (!std::filesystem::is_directory(directory, error)) return std::nullopt;
        std::string path;
        const int fd = createNumberedPdf(directory, path);
        if (fd < 0) return std::nullopt;
        bool ok = runJobProgram(command, job, fd);
        struct stat written {};
        ok = ::fstat(fd, &written) == 0 && written.st_size > 0 && ok;
        ok = ::close(fd) == 0 && ok;
        if (ok) return path;
        ::unlink(path.c_str());
        return std::nullopt;
    };
}

std::string programBeside(const std::string& name) {
    const std::string self = programPath();
    const size_t slash = self.rfind('/');
    if (slash != std::string::npos) {
        std::string beside = self.substr(0, slash + 1) + name;
        if (::access(beside.c_str(), X_OK) == 0) return beside;
    }
    return name;
}

}  // namespace host
