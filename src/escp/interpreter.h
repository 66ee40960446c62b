#pragma once
// The printer: a byte stream of ESC/P codes and CP437 text in, pages of marks out, as a 9-pin
// printer of the LX-800 class with the IBM graphics character table prints them on
// continuous paper 8 inches wide. A code the printer does not know, or one cut off by the end
// of the job, is skipped and counted.
#include <string_view>

#include "escp/job_stream.h"
#include "escp/page.h"

namespace escp {

// Streamed: each page goes to the sink as soon as it is printed.
JobCounts interpretJob(JobSource& source, PageSink& pages);

// The whole job at once, for small jobs and tests.
PrintedJob interpretJob(std::string_view bytes);

}  // namespace escp
