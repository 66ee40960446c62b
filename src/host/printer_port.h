#pragma once
// The printer port: where print jobs go. The target is a file or device, appended to as the
// bytes arrive, or "|command", a new process per job that reads the job on its standard input;
// the kinds are a table, so that another form is one more entry. Bytes go out raw: nothing is
// added or converted. Nothing here waits: what the target does not take at once stays queued
// until pump() gets it out. Failures are results carrying their reason, never exceptions.
// A third form, "pdf:DIR", keeps each job and hands it whole to the job renderer the program
// installed, which files it in DIR.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/printer_target.h"
#include "host/result.h"

namespace host {

// What became of a job handed to the renderer: the file made, or why there is none.
struct FiledJob {
    std::string file = {};    // empty: nothing was filed
    std::string reason = {};  // why not, where known
    explicit operator bool() const { return !file.empty(); }
};
// Files one whole job of a "pdf:DIR" target in DIR.
using JobRenderer = std::function<FiledJob(const std::string& directory, std::string_view job)>;
// Without a renderer a "pdf:" target is never ready.
void setJobRenderer(JobRenderer renderer);

// ZAK_PRINTER when it is set and not empty, else the file LPT1.PRN in the current directory.
std::string printerTargetFromEnvironment();
// ZAK_PRINTER_TIMEOUT in seconds (a whole number from 1): how long the port may take no byte
// at all before the job counts as stalled; 30 when unset or not such a number.
int printerTimeoutSeconds();

// ZAK_PAPER: the paper a "pdf:" job is printed on, "continuous" (the printer's 8-inch
// continuous paper), "a4" or "letter" in any case; "continuous" when unset or another word.
std::string printerPaperFromEnvironment();

// A kind of target: whether it serves a ZAK_PRINTER value, and the target made for it.
struct TargetKind {
    std::function<bool(const std::string& target)> serves;
    std::function<std::unique_ptr<PortTarget>(const std::string& target)> make;
};
// Kinds added here are asked before the built-in ones ("pdf:DIR", "|command", then any file
// or device).
void addTargetKind(TargetKind kind);

class PrinterPort {
public:
    explicit PrinterPort(std::string target);
    ~PrinterPort();  // abandons a job still running
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    const std::string& target() const { return target_; }

    // Opens the target (starts the command). A failure means the printer is not ready:
    // nothing is open then. A job still running is abandoned first.
    Result beginJob();
    // Queues the bytes and writes what the target takes now. A failure (also outside a job
    // or after an earlier failure) means the job takes nothing more.
    Result send(std::string_view bytes);
    // Writes more of the queue without waiting; once the job is finishing, ends it when the
    // target is done. The job's failure, if any.
    Result pump();
    // No more bytes: from now on pump() also drains and closes the target.
    void finishJob();
    // finishJob, then pump until the job is over, sleeping between tries: for callers with
    // nothing else to do. True when every byte was taken and a command ended with status 0.
    Result endJob();
    // Ends the job at once; what is queued is dropped.
    void abandonJob();
    // A copy of a label kind (sizes in millimetres) begins with the next byte sent. Nothing
    // is sent for it.
    void markCopy(int widthMm, int heightMm);

    bool jobRunning() const { return running_; }
    bool jobFailed() const { return !failure_.ok(); }
    const Result& failure() const { return failure_; }
    // Bytes queued that the target has not taken.
    size_t queued() const { return queue_.size() - queueStart_; }
    // Bytes of this job the far end has taken (written and, for a pipe, read).
    uint64_t taken() const;

    bool rendersJobs() const { return target_.rfind(renderPrefix, 0) == 0 || placesOnSheets(); }
    // "sheet:DIR": each copy of a label on the next free label of a label sheet.
    bool placesOnSheets() const { return target_.rfind(sheetPrefix, 0) == 0; }
    std::string renderDirectory() const {
        if (placesOnSheets()) return target_.substr(sheetPrefix.size());
        return rendersJobs() ? target_.substr(renderPrefix.size()) : std::string();
    }
    // The file the last job of a "pdf:" or "sheet:" target went into; empty when it was not filed.
    const std::string& renderedFile() const { return renderedFile_; }
    // What the target had to say of it beside the name.
    const std::string& renderedNote() const { return renderedNote_; }
    static constexpr std::string_view renderPrefix = "pdf:";
    static constexpr std::string_view sheetPrefix = "sheet:";

private:
    Result fail(Result why);
    void writeQueued();

    std::string target_;
    std::string renderedFile_;
    std::string renderedNote_;
    std::unique_ptr<PortTarget> sink_;
    std::string queue_;
    size_t queueStart_ = 0;
    uint64_t written_ = 0;
    Result failure_;
    bool running_ = false;
    bool finishing_ = false;
};

// The program-wide port, made from the environment on first use unless one was installed.
PrinterPort& printerPort();
// Installs a port (nullptr = the one from the environment again); the caller keeps ownership.
void setPrinterPort(PrinterPort* port);

}  // namespace host
