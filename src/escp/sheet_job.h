#pragma once
// A job printed onto label sheets as it is read: the interpreter's pages go to the placer,
// which puts each copy on the next free label, and each full sheet into the document at once.
#include <vector>

#include "escp/byte_sink.h"
#include "escp/glyph_source.h"
#include "escp/job_stream.h"
#include "escp/sheet_placer.h"
#include "sheets/sheet_template.h"

namespace escp {

struct SheetJob {
    const sheets::SheetTemplate* sheet = nullptr;
    int firstLabel = 0;  // 0-based
    // Where copies begin among the job's bytes, with their label kinds; none: the job is one
    // copy of kinds[0] (if any), or with pitch > 0 one every pitch down the paper.
    std::vector<uint64_t> copyOffsets;
    std::vector<CopyKind> kinds;
    Units pitch = 0;
    bool outlines = false;
};

struct SheetJobResult {
    JobCounts counts;
    SheetUse use;
    bool written = false;  // the whole document went to the sink (false too when nothing printed)
};

SheetJobResult printJobOnSheets(JobSource& job, const SheetJob& how, ByteSink& out, const PrinterFonts& fonts);

}  // namespace escp
