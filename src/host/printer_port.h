#pragma once
// The printer port: where print jobs go. The target is a file or device, appended to as the
// bytes arrive, or "|command", a new process per job that reads the job on its standard input.
// Bytes go out raw: nothing is added or converted. Failures are results, never exceptions.
// A third form, "pdf:DIR", keeps each job and hands it whole to the job renderer the program
// installed, which files it in DIR.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// Files one whole job of a "pdf:DIR" target in DIR; the name of the file made, or nullopt
// when there is none.
using JobRenderer = std::function<std::optional<std::string>(const std::string& directory, std::string_view job)>;
// Without a renderer a "pdf:" target is never ready.
void setJobRenderer(JobRenderer renderer);

// ZAK_PRINTER when it is set and not empty, else the file LPT1.PRN in the current directory.
std::string printerTargetFromEnvironment();

class PrinterPort {
public:
    explicit PrinterPort(std::string target);
    ~PrinterPort();  // ends a job still running
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    const std::string& target() const { return target_; }

    // Opens the target (starts the command). False means the printer is not ready: nothing
    // is open then. A job still running is ended first.
    bool beginJob();
    // Writes all bytes or fails; after the first failure the job sends nothing more.
    // False outside a job, after a failure, or when the target refused the bytes.
    bool send(std::string_view bytes);
    // Closes the target; a command is waited for. True when every byte of the job was
    // accepted and a command ended with status 0.
    bool endJob();

    bool jobRunning() const { return running_; }
    bool jobFailed() const { return failed_; }

    bool rendersJobs() const { return target_.rfind(renderPrefix, 0) == 0; }
    std::string renderDirectory() const { return rendersJobs() ? target_.substr(renderPrefix.size()) : std::string(); }
    // The file the last job of a "pdf:" target went into; empty when it was not filed.
    const std::string& renderedFile() const { return renderedFile_; }

private:
    static constexpr std::string_view renderPrefix = "pdf:";
    bool isCommand() const { return !target_.empty() && target_[0] == '|'; }
    bool openFile();
    bool startCommand();
    bool closeTarget();
    bool waitForCommand();

    std::string target_;
    std::string job_;  // a "pdf:" job so far
    std::string renderedFile_;
    int fd_ = -1;
    pid_t child_ = -1;
    bool failed_ = false;
    bool running_ = false;
};

// The program-wide port, made from the environment on first use unless one was installed.
PrinterPort& printerPort();
// Installs a port (nullptr = the one from the environment again); the caller keeps ownership.
void setPrinterPort(PrinterPort* port);

}  // namespace host
