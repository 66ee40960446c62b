#include "escp/job_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "escp/interpreter.h"
#include "escp/pdf_document.h"
#include "host/durable_file.h"

namespace escp {
namespace {

constexpr int highestNumber = 9999;

std::string numberedName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "druck-%04d.pdf", n);
    return name;
}

// Each number is taken only by a file that is whole: an existing one, also one another
// program made in the meantime, is kept.
std::optional<std::string> writeNextNumber(const std::filesystem::path& dir, std::string_view bytes) {
    host::WriteOptions options;
    options.neverReplace = true;
    for (int n = 1; n <= highestNumber; ++n) {
        const std::string path = (dir / numberedName(n)).string();
        const host::WriteOutcome written = host::writeFileDurably(path, bytes, options);
        if (written) return path;
        if (written.error != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> fileJobAsPdf(const std::string& directory, std::string_view job, const PrinterFonts& fonts) {
    const PrintedJob printed = interpretJob(job);
    std::optional<std::string> pdf = pdfDocument(printed.pages, fonts);
    if (!pdf) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (!std::filesystem::is_directory(directory, error)) return std::nullopt;
    return writeNextNumber(directory, *pdf);
}

}  // namespace escp
