/*
 * Chains interpreter, feeder and PDF writer so that pages become sheets while the job is read,
 * then closes the feeder before the writer.
 */
#include "escp/pdf_job.h"

#include "escp/interpreter.h"
#include "escp/pdf_writer.h"

namespace escp {

PdfJobResult printJobAsPdf(JobSource& job, ByteSink& out, const PrinterFonts& fonts, PaperKind paper) {
    PdfWriter writer(out, fonts);
    SheetFeeder feeder(paper, writer);
    PdfJobResult result;
    result.counts = interpretJob(job, feeder);
    // finish() comes first so that a stopped job still gets its partly filled sheet.
    const bool fed = feeder.finish() && !result.counts.stopped;
    result.sheets = writer.sheets();
    // The writer is closed before fed is tested, so a job that stopped after some sheets still
    // gets its page tree and trailer.
    result.written = result.sheets > 0 && writer.finish() && fed;
    return result;
}

}  // namespace escp
