/*
 * Carries a job from bytes to a numbered PDF: it interprets the job, builds the whole document in
 * memory and only then touches the disk. The folder is made next, and the first number whose file
 * can be created exclusively takes the bytes. A stage that fails ends the call with nullopt, so a
 * job without pages creates neither folder nor file.
 */
#include "escp/job_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "escp/interpreter.h"
#include "escp/pdf_document.h"

namespace escp {
namespace {

constexpr int highestNumber = 9999;

std::string numberedName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "druck-%04d.pdf", n);
    return name;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop then goes on with the remainder, and
        // an interrupted call is repeated with the same piece.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Creating the name exclusively keeps an existing file, also one another program made in
// the meantime.
std::optional<std::string> writeNextNumber(const std::filesystem::path& dir, std::string_view bytes) {
    for (int n = 1; n <= highestNumber; ++n) {
        const std::string path = (dir / numberedName(n)).string();
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // Only a taken name leads to the next number; any other error ends the search.
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        bool ok = writeAll(fd, bytes);
        // The close stands before the && so that the descriptor is released even after a failed
        // write.
        ok = ::close(fd) == 0 && ok;
        if (ok) return path;
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> fileJobAsPdf(const std::string& directory, std::string_view job, const PrinterFonts& fonts) {
    const PrintedJob printed = interpretJob(job);
    std::optional<std::string> pdf = pdfDocument(printed.pages, fonts);
    if (!pdf) return std::nullopt;
    std::error_code error;
    // The error is not looked at, since the check below decides whether there is a folder to write
    // into.
    std::filesystem::create_directories(directory, error);
    if (!std::filesystem::is_directory(directory, error)) return std::nullopt;
    return writeNextNumber(directory, *pdf);
}

}  // namespace escp
