/*
 * Renders a job into an OutputFile first and looks for a number only once the whole PDF has been
 * written. The overload for bytes in memory wraps them in a StringSource and takes the same path.
 */
#include "escp/job_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "escp/output_file.h"
#include "escp/pdf_job.h"

namespace escp {
namespace {

constexpr int highestNumber = 9999;

std::string numberedName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "druck-%04d.pdf", n);
    return name;
}

}  // namespace

std::optional<std::string> fileJobAsPdf(const std::string& directory, JobSource& job, const PrinterFonts& fonts,
                                        PaperKind paper) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // This check decides, not the result of create_directories, whose error is overwritten here.
    if (!std::filesystem::is_directory(directory, error)) return std::nullopt;
    OutputFile file(directory);
    if (!printJobAsPdf(job, file, fonts, paper).written) return std::nullopt;
    // Taking the name only when it is free keeps an existing file, also one another program
    // made in the meantime.
    for (int n = 1; n <= highestNumber; ++n) {
        const std::string path = (std::filesystem::path(directory) / numberedName(n)).string();
        if (file.commitNew(path)) return path;
        // A taken number leaves error() at 0 and the next one is tried; any other failure ends the
        // search.
        if (file.error()) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> fileJobAsPdf(const std::string& directory, std::string_view job, const PrinterFonts& fonts,
                                        PaperKind paper) {
    StringSource source(job);
    return fileJobAsPdf(directory, source, fonts, paper);
}

}  // namespace escp
