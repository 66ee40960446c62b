#include "print/labels/label_style.h"

#include "printer/copy_count.h"

namespace labels {

int64_t printLabelJob(const LabelStyle& style, printer::LayoutValues values, uint8_t gapLines,
                      double& copyCount) {
    printer::send(style.before);
    int64_t printed = printer::printCopies(copyCount, [&] {
        printer::printLines(style.layout->lines, values);
        printer::lineFeeds(gapLines);
        printer::send(style.layout->closing);
    });
    printer::send(style.after);
    return printed;
}

}  // namespace labels
