/*
 * Walks a form's sections in order, sending each step's line feeds and then its line, and ends
 * with the closing commands.
 */
#include "print/forms/form_layout.h"

namespace forms {

void printForm(const FormLayout& form, printer::LayoutValues values) {
    for (FormSection section : form.sections) {
        for (const FormStep& step : section) {
            printer::lineFeeds(step.lineFeeds);
            if (!step.line.empty()) printer::printLine(step.line, values);
        }
    }
    printer::send(form.closing);
}

}  // namespace forms
