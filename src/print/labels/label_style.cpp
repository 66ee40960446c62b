/*
 * Sends label jobs to the printer in one of several styles. A choice is looked up in the caller's
 * style table, the style's commands go out once around the job, and printCopies calls back for
 * every copy in between. A single label takes the same path with a count of one.
 */
#include "print/labels/label_style.h"

#include "printer/copy_count.h"
#include "printer/print_job.h"

namespace labels {

const LabelStyle* styleOf(std::span<const LabelStyle> styles, records::Choice choice) {
    return choice < styles.size() ? &styles[choice] : nullptr;
}

void printLabelCopy(printer::PrintJob& job, const LabelLayout& layout, printer::LayoutValues values, uint8_t gapLines) {
    printer::printLines(job, layout.lines, values);
    printer::lineFeeds(job, gapLines);
    printer::send(job, layout.closing);
    printer::lineFeeds(job, layout.feedsAfterClosing);
}

int64_t printLabelJob(printer::PrintJob& job, const LabelStyle& style, printer::LayoutValues values, uint8_t gapLines,
                      double& copyCount) {
    printer::send(job, style.before);
    int64_t printed = printer::printCopies(job, copyCount, [&] {
        job.markCopy(style.size);
        printLabelCopy(job, *style.layout, values, gapLines);
    });
    // Sent whatever printed is, so a run stopped early still gets the commands that belong after
    // the job.
    printer::send(job, style.after);
    return printed;
}

bool printSingleLabel(printer::PrintJob& job, const LabelStyle& style, printer::LayoutValues values, uint8_t gapLines) {
    double one = 1;
    // The count is fixed before the after commands go out; healthy() also catches a refusal there.
    return printLabelJob(job, style, values, gapLines, one) == 1 && job.healthy();
}

int64_t printChosenJob(printer::PrintJob& job, std::span<const LabelStyle> styles, records::Choice choice,
                       printer::LayoutValues values, uint8_t gapLines, double& copyCount) {
    const LabelStyle* style = styleOf(styles, choice);
    if (!style) {
        // printCopies, which otherwise sets the count to 0, is not reached on this path.
        copyCount = 0;
        return 0;
    }
    return printLabelJob(job, *style, values, gapLines, copyCount);
}

bool printChosenLabel(printer::PrintJob& job, std::span<const LabelStyle> styles, records::Choice choice,
                      printer::LayoutValues values, uint8_t gapLines) {
    const LabelStyle* style = styleOf(styles, choice);
    return style && printSingleLabel(job, *style, values, gapLines);
}

}  // namespace labels
