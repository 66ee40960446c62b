#include "host/job_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/child_process.h"
#include "host/durable_file.h"
#include "host/output_tail.h"
#include "host/program_path.h"
#include "host/write_signals.h"

namespace host {
namespace {

constexpr int highestNumber = 9999;

// A file of no name for the program's standard error: unlike a pipe it never fills up while
// the job is still being written.
int anonymousFile() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    std::string name = dir + "/zak-job-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(name.c_str());
    return fd;
}

// The last lines the program wrote on its standard error.
std::string lastWords(int fd) {
    OutputTail tail;
    char buf[4096];
    ssize_t n;
    off_t at = 0;
    while ((n = ::pread(fd, buf, sizeof buf, at)) > 0) {
        tail.add(std::string_view(buf, static_cast<size_t>(n)));
        at += n;
    }
    return tail.text();
}

std::string statusText(int status) {
    if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return "ended";
}

// Runs command with the job on its standard input and its standard output into out; empty
// when it read the whole job and ended with status 0, else why not.
std::string run(const std::vector<std::string>& command, std::string_view job, int out) {
    ignoreWriteSignals();  // a program that stops reading is a failure, not our end
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return std::string("no pipe: ") + std::strerror(errno);
    // Its remarks would land on the full-screen terminal; they are kept for the reason.
    const int errors = anonymousFile();
    pid_t child = -1;
    const int failed = startChild(child, command.front(), command, {.input = ends[0], .output = out, .errors = errors},
                                  {.searchPath = true});
    ::close(ends[0]);
    if (failed != 0) {
        ::close(ends[1]);
        if (errors >= 0) ::close(errors);
        return command.front() + " could not be started: " + std::strerror(failed);
    }
    // The program writes its output to the file as it reads: nothing waits on the other side.
    const bool sent = writeAll(ends[1], job) == 0;
    ::close(ends[1]);
    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(child, &status, 0);
    } while (got < 0 && errno == EINTR);
    std::string why;
    if (got != child)
        why = command.front() + " was lost";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        why = command.front() + " " + statusText(status);
    else if (!sent)
        why = command.front() + " did not read the whole job";
    if (!why.empty() && errors >= 0) {
        const std::string said = lastWords(errors);
        if (!said.empty()) why += " (standard error: " + said + ")";
    }
    if (errors >= 0) ::close(errors);
    return why;
}

}  // namespace

JobRenderer programJobRenderer(std::vector<std::string> command) {
    command.push_back("-");
    return [command](const std::string& directory, std::string_view job) -> FiledJob {
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        if (!std::filesystem::is_directory(directory, error)) return {.reason = "the folder cannot be made"};
        // The program writes into a new file that takes the next free number only when whole:
        // an existing file is kept, also one another program made in the meantime.
        FileBeingWritten file(directory);
        const int fd = file.descriptor();
        if (fd < 0) return {.reason = file.failure().describe()};
        std::string why = run(command, job, fd);
        struct stat written {};
        if (why.empty() && (::fstat(fd, &written) != 0 || written.st_size == 0))
            why = command.front() + " wrote nothing";
        if (!why.empty()) return {.reason = why};
        WriteOptions options;
        options.neverReplace = true;
        for (int n = 1; n <= highestNumber; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "druck-%04d.pdf", n);
            const std::string path = directory + "/" + name;
            const WriteOutcome put = file.commit(path, options);
            if (put) return {.file = path};
            if (put.error != EEXIST) return {.reason = put.describe()};
        }
        return {.reason = "no free number left"};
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
