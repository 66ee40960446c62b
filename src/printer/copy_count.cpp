#include "printer/copy_count.h"

#include "printer/print_job.h"

namespace printer {

int64_t copiesToPrint(double copyCount) {
    if (!(copyCount >= 1.0)) return 1;  // also NaN
    if (copyCount >= static_cast<double>(maxCopies)) return maxCopies;
    // Rounded up; in this range the whole part is exact.
    const auto whole = static_cast<int64_t>(copyCount);
    return static_cast<double>(whole) < copyCount ? whole + 1 : whole;
}

int64_t printCopies(PrintJob& job, double& copyCount, const std::function<void()>& printOneCopy) {
    const int64_t copies = copiesToPrint(copyCount);
    copyCount = 0;
    int64_t printed = 0;
    while (printed < copies && job.healthy()) {
        printOneCopy();
        if (!job.healthy()) break;
        ++printed;
        // Esc during a long run ends it after the copy just printed.
        if (printed < copies && job.stopRequested()) break;
    }
    return printed;
}

}  // namespace printer
