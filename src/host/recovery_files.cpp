/*
 * Keeps a table of the run's texts and, at a signal, tries to write each changed one to a new
 * file. What needs the heap or the environment happens beforehand in addRecoverableText(); the
 * table, the home directory and the report then sit in one part of fixed size.
 * saveRecoverableTexts() goes through the table and notes each outcome in the report, which
 * reportRecoveryFiles() prints and empties. newerRecoveryFile() searches the same names, but uses
 * the heap and so belongs to normal operation.
 */
#include "host/recovery_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "host/program_state.h"

namespace host {
namespace {

// Numbers run from 0 to 99, where 0 stands for the bare suffix: at most 100 names are tried per
// directory.
constexpr int maxNumber = 99;
// The 32 beyond 4096 leave room for the ending; the longest, ".save.99", takes 8 characters.
constexpr std::size_t pathRoom = 4096 + 32;
constexpr mode_t recoveryMode = 0600;

// Fixed arrays: a signal's handler reads and writes them without the heap.
struct Recovery {
    // A slot is free while its text is null, as all are at first.
    RecoverableText texts[maxRecoverableTexts];
    char homeDirectory[pathRoom];
    // Report lines, each ending with '\n', without the program's name.
    char report[65536];
    std::size_t reportUsed;
};

Recovery& recovery() { return programState().part<Recovery>(); }

// At a signal: the run's texts if it registered any (a handler must not allocate).
Recovery* recoveryAtSignal() {
    const ProgramState* state = runningProgramState();
    return state ? state->find<Recovery>() : nullptr;
}

// A C string built in a fixed buffer; too long leaves it marked as cut.
class Name {
public:
    Name(char* buffer, std::size_t size) : buffer_(buffer), size_(size) { buffer_[0] = '\0'; }
    Name& add(const char* s) {
        for (; *s; ++s) {
            // One byte stays free for the NUL. A string that is cut gets none here, which is why
            // createNumbered() asks cut() before it uses the path.
            if (used_ + 1 >= size_) {
                cut_ = true;
                return *this;
            }
            buffer_[used_++] = *s;
        }
        buffer_[used_] = '\0';
        return *this;
    }
    // For n of 0 or more. The digits come out last first, 42 as '2' and '4', and are then turned
    // round; the do loop lets 0 give one digit.
    Name& addNumber(int n) {
        char digits[12];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0);
        char reversed[12];
        for (int i = 0; i < count; ++i) reversed[i] = digits[count - 1 - i];
        reversed[count] = '\0';
        return add(reversed);
    }
    bool cut() const { return cut_; }
    const char* str() const { return buffer_; }

private:
    char* buffer_;
    std::size_t size_;
    std::size_t used_ = 0;
    bool cut_ = false;
};

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

enum class Created { yes, taken, refused };

// Leaves the path it made in written, or an empty string. When X.save exists, EEXIST leads on to
// X.save.1; another error ends the search at once, so that the caller can turn to another
// directory.
Created createNumbered(const char* base, RawTextWriter write, const void* text, char* written, std::size_t size) {
    for (int n = 0; n <= maxNumber; ++n) {
        Name path(written, size);
        path.add(base).add(recoverySuffix);
        if (n) path.add(".").addNumber(n);
        if (path.cut()) break;
        const int error = createFileRaw(path.str(), recoveryMode, write, text);
        if (error == 0) return Created::yes;
        if (error != EEXIST) break;
    }
    written[0] = '\0';
    return Created::refused;
}

void noteLine(Recovery& r, std::initializer_list<const char*> parts) {
    for (const char* part : parts) {
        const std::size_t n = std::strlen(part);
        // A part that does not fit is left out with the rest of its line, so the report cannot
        // overflow.
        if (r.reportUsed + n > sizeof r.report) return;
        std::copy_n(part, n, r.report + r.reportUsed);
        r.reportUsed += n;
    }
}

void rememberHome(Recovery& r) {
    // Read at registration because getenv is not async-signal-safe; the first value is kept for
    // the whole run.
    if (r.homeDirectory[0]) return;
    const char* home = std::getenv("HOME");
    Name(r.homeDirectory, sizeof r.homeDirectory).add(home && *home ? home : "/tmp");
}

// Seconds decide and nanoseconds only break a tie; equal times do not count as newer.
bool newer(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

}  // namespace

void addRecoverableText(const RecoverableText& text) {
    Recovery& r = recovery();
    rememberHome(r);
    for (RecoverableText& slot : r.texts) {
        if (slot.text == text.text || !slot.text) {
            // The functions first: a signal meanwhile sees a text only once it is whole.
            slot.changed = text.changed;
            slot.hostPath = text.hostPath;
            slot.write = text.write;
            slot.text = text.text;
            return;
        }
    }
}

void removeRecoverableText(const void* text) {
    // Neither makes the part nor needs a current run, so a text may still be removed after the run
    // has ended.
    Recovery* r = recoveryAtSignal();
    if (!r) return;
    for (RecoverableText& slot : r->texts)
        if (slot.text == text) slot.text = nullptr;
}

void writeRecoveryFile(const char* hostPath, const char* home, RawTextWriter write, const void* text, char* written,
                       std::size_t writtenSize) {
    written[0] = '\0';
    // An untitled text has no directory of its own and goes straight to home.
    if (*hostPath && createNumbered(hostPath, write, text, written, writtenSize) == Created::yes) return;
    char base[pathRoom];
    Name inHome(base, sizeof base);
    // For /data/a.zak and the home /home/u the base is /home/u/a.zak, and numbering starts afresh
    // with a.zak.save.
    inHome.add(home).add("/").add(*hostPath ? baseName(hostPath) : untitledRecoveryName);
    if (!inHome.cut()) createNumbered(base, write, text, written, writtenSize);
}

void saveRecoverableTexts() {
    Recovery* r = recoveryAtSignal();
    if (!r) return;
    for (const RecoverableText& slot : r->texts) {
        const void* text = slot.text;
        if (!text || !slot.changed(text)) continue;
        const char* path = slot.hostPath(text);
        char written[pathRoom];
        writeRecoveryFile(path, r->homeDirectory, slot.write, text, written, sizeof written);
        const char* name = *path ? path : untitledRecoveryName;
        if (written[0])
            noteLine(*r, {"geänderter Text ", name, " gesichert in ", written, "\n"});
        else
            noteLine(*r, {"geänderter Text ", name, " konnte nicht gesichert werden\n"});
    }
}

void reportRecoveryFiles(const char* program, int fd) {
    Recovery* r = recoveryAtSignal();
    if (!r) return;
    const char* at = r->report;
    const char* end = r->report + r->reportUsed;
    while (at < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        // A last line cut short by a full report has no '\n' and is not printed.
        if (!lineEnd) break;
        for (std::string_view part : {std::string_view(program), std::string_view(": "),
                                      std::string_view(at, static_cast<std::size_t>(lineEnd - at + 1))})
            if (writeAll(fd, part) != 0) return;
        at = lineEnd + 1;
    }
    // Not reached when a write fails, so the lines then stay for another call; otherwise a second
    // call has nothing to print.
    r->reportUsed = 0;
}

void saveAndReportRecoverableTexts(const char* program, int fd) {
    saveRecoverableTexts();
    reportRecoveryFiles(program, fd);
}

std::optional<std::string> newerRecoveryFile(const std::string& hostPath) {
    struct stat file {};
    const bool exists = ::stat(hostPath.c_str(), &file) == 0;
    std::optional<std::string> found;
    // The time to beat: it starts at the file's own, or at 0 when the file is gone, and rises with
    // each find. With the file at 10:00, .save at 10:05 and .save.1 at 10:03, .save is the answer.
    struct timespec newest = exists ? file.st_mtim : timespec{0, 0};
    const char* home = std::getenv("HOME");
    const std::string bases[] = {hostPath, std::string(home && *home ? home : "/tmp") + "/" + baseNameOf(hostPath)};
    for (const std::string& base : bases) {
        for (int n = 0; n <= maxNumber; ++n) {
            const std::string path = base + recoverySuffix + (n ? "." + std::to_string(n) : "");
            struct stat st {};
            // createNumbered() takes the lowest free number, so the first missing name ends the
            // search; numbers behind a gap are not looked at.
            if (::stat(path.c_str(), &st) != 0) break;
            if (S_ISREG(st.st_mode) && newer(st.st_mtim, newest)) {
                newest = st.st_mtim;
                found = path;
            }
        }
    }
    return found;
}

}  // namespace host
