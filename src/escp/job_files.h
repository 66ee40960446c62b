#pragma once
// Print jobs filed as PDF documents, numbered in a folder: druck-0001.pdf, druck-0002.pdf ...
#include <optional>
#include <string>
#include <string_view>

#include "escp/glyph_source.h"
#include "escp/job_stream.h"
#include "escp/paper_size.h"

namespace escp {

// Renders the job as it is read and files it as the next free number in directory, made
// when missing. The path of the file; nullopt when the job prints nothing or no file could
// be written (nothing is left behind then).
std::optional<std::string> fileJobAsPdf(const std::string& directory, JobSource& job, const PrinterFonts& fonts,
                                        PaperKind paper = PaperKind::continuous);
std::optional<std::string> fileJobAsPdf(const std::string& directory, std::string_view job, const PrinterFonts& fonts,
                                        PaperKind paper = PaperKind::continuous);

}  // namespace escp
