#pragma once
// The printer: a byte stream of ESC/P codes and CP437 text in, pages of marks out, as a 9-pin
// printer of the LX-800 class with the IBM graphics character table prints them on
// continuous paper 8 inches wide. A code the printer does not know, or one cut off by the end
// of the job, is skipped and counted.
#include <cstdint>
#include <string_view>
#include <vector>

#include "escp/job_stream.h"
#include "escp/page.h"

namespace escp {

// Where on the paper something began: the page, counted from 0 in the order they go to the
// sink, and the position down it.
struct PaperPosition {
    size_t page = 0;
    Units y = 0;
};
// The byte offsets (ascending) at which the copies of a job begin, and, filled in as the job
// is read, where on the paper each began; an offset past the end begins where the job ends.
struct CopyStarts {
    std::vector<uint64_t> offsets;
    std::vector<PaperPosition> positions;
};

// Streamed: each page goes to the sink as soon as it is printed. With starts, the positions
// of the copies too, each before its page goes to the sink.
JobCounts interpretJob(JobSource& source, PageSink& pages, CopyStarts* starts = nullptr);

// The whole job at once, for small jobs and tests.
PrintedJob interpretJob(std::string_view bytes);

}  // namespace escp
