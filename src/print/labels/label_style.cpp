#include "print/labels/label_style.h"

#include "printer/copy_count.h"
#include "printer/print_job.h"

namespace labels {

const LabelStyle* styleOf(std::span<const LabelStyle> styles, records::Choice choice) {
    return choice < styles.size() ? &styles[choice] : nullptr;
}

void printLabelCopy(const LabelLayout& layout, printer::LayoutValues values, uint8_t gapLines) {
    printer::printLines(layout.lines, values);
    printer::lineFeeds(gapLines);
    printer::send(layout.closing);
    printer::lineFeeds(layout.feedsAfterClosing);
}

int64_t printLabelJob(const LabelStyle& style, printer::LayoutValues values, uint8_t gapLines, double& copyCount) {
    printer::send(style.before);
    int64_t printed = printer::printCopies(copyCount, [&] {
        printer::markCopy(style.size);
        printLabelCopy(*style.layout, values, gapLines);
    });
    printer::send(style.after);
    return printed;
}

bool printSingleLabel(const LabelStyle& style, printer::LayoutValues values, uint8_t gapLines) {
    double one = 1;
    return printLabelJob(style, values, gapLines, one) == 1 && printer::printJobHealthy();
}

int64_t printChosenJob(std::span<const LabelStyle> styles, records::Choice choice, printer::LayoutValues values,
                       uint8_t gapLines, double& copyCount) {
    const LabelStyle* style = styleOf(styles, choice);
    if (!style) {
        copyCount = 0;
        return 0;
    }
    return printLabelJob(*style, values, gapLines, copyCount);
}

bool printChosenLabel(std::span<const LabelStyle> styles, records::Choice choice, printer::LayoutValues values,
                      uint8_t gapLines) {
    const LabelStyle* style = styleOf(styles, choice);
    return style && printSingleLabel(*style, values, gapLines);
}

}  // namespace labels
