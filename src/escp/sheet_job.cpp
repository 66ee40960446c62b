/*
 * Interprets a job with a SheetPlacer as its page sink and a PdfWriter behind it, and reports what
 * was used and written.
 */
#include "escp/sheet_job.h"

#include "escp/interpreter.h"
#include "escp/pdf_writer.h"

namespace escp {

SheetJobResult printJobOnSheets(JobSource& job, const SheetJob& how, ByteSink& out, const PrinterFonts& fonts) {
    SheetJobResult result;
    // Without a sheet the job is not even read.
    if (!how.sheet) return result;
    CopyStarts starts;
    starts.offsets = how.copyOffsets;
    CopySource copies;
    // Points at the local starts, which interpretJob() is also given; it must outlive the placer.
    // Without offsets the placer gets null.
    copies.marks = how.copyOffsets.empty() ? nullptr : &starts;
    copies.kinds = how.kinds;
    copies.pitch = how.pitch;
    PdfWriter writer(out, fonts);
    SheetPlacer placer(*how.sheet, how.firstLabel, std::move(copies), writer, how.outlines);
    result.counts = interpretJob(job, placer, &starts);
    const bool placed = placer.finish() && !result.counts.stopped;
    result.use = placer.use();
    // The writer is closed even if placing failed, provided a sheet was made.
    result.written = writer.sheets() > 0 && writer.finish() && placed;
    return result;
}

}  // namespace escp
