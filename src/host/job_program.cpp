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

#include "host/durable_file.h"
#include "host/program_path.h"
#include "host/write_signals.h"

extern char** environ;

namespace host {
namespace {

constexpr int highestNumber = 9999;

// Runs command with the job on its standard input and its standard output into out; true
// when it read the whole job and ended with status 0.
bool run(const std::vector<std::string>& command, std::string_view job, int out) {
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
    const bool sent = writeAll(ends[1], job) == 0;
    ::close(ends[1]);
    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(child, &status, 0);
    } while (got < 0 && errno == EINTR);
    return sent && got == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

JobRenderer programJobRenderer(std::vector<std::string> command) {
    command.push_back("-");
    return [command](const std::string& directory, std::string_view job) -> std::optional<std::string> {
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        if (!std::filesystem::is_directory(directory, error)) return std::nullopt;
        // The program writes into a new file that takes the next free number only when whole:
        // an existing file is kept, also one another program made in the meantime.
        FileBeingWritten file(directory);
        const int fd = file.descriptor();
        if (fd < 0) return std::nullopt;
        struct stat written {};
        if (!run(command, job, fd) || ::fstat(fd, &written) != 0 || written.st_size == 0) return std::nullopt;
        WriteOptions options;
        options.neverReplace = true;
        for (int n = 1; n <= highestNumber; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "druck-%04d.pdf", n);
            const std::string path = directory + "/" + name;
            const WriteOutcome put = file.commit(path, options);
            if (put) return path;
            if (put.error != EEXIST) return std::nullopt;
        }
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
