#pragma once
// A job printed into a PDF as it is read: the interpreter's pages go onto the paper's sheets
// and each sheet into the document at once.
#include <cstddef>

#include "escp/byte_sink.h"
#include "escp/glyph_source.h"
#include "escp/job_stream.h"
#include "escp/paper_size.h"

namespace escp {

struct PdfJobResult {
    JobCounts counts;
    size_t sheets = 0;     // 0: the job prints nothing (and nothing was written)
    bool written = false;  // the whole document went to the sink
};

PdfJobResult printJobAsPdf(JobSource& job, ByteSink& out, const PrinterFonts& fonts, PaperKind paper);

}  // namespace escp
