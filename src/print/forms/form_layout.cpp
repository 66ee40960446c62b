/*
 * Sends a form section by section, line feeds before each line; a step without items only feeds,
 * and the closing commands go last.
 */
#include "print/forms/form_layout.h"

namespace forms {

void printForm(printer::PrintJob& job, const FormLayout& form, printer::LayoutValues values) {
    for (FormSection section : form.sections) {
        for (const FormStep& step : section) {
            printer::lineFeeds(job, step.lineFeeds);
            if (!step.line.empty()) printer::printLine(job, step.line, values);
        }
    }
    printer::send(job, form.closing);
}

}  // namespace forms
