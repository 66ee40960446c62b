/*
 * Describes both search dialogs as layout tables and builds them with one routine, which leaves
 * the dialog owning the views and the classes holding plain pointers to them. A caller loads a
 * request record with setData, runs the dialog and reads the entries back with getData. Option
 * values pass through unconverted, so the order of the check items has to agree with the option
 * bits in the record.
 */
#include "editorapp/search_dialogs.h"

#include <string>
#include <vector>

#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/check_boxes.h"
#include "ui/commands.h"
#include "ui/history.h"
#include "ui/input_line.h"
#include "ui/label.h"

namespace editorapp {

namespace {

using namespace cp437::literals;

// An input line for a search text with its label and history button.
struct TextField {
    // Rectangles are left, top, right, bottom inside the dialog, the last two exclusive: {3, 3,
    // 32, 4} is one row of 29 columns, and the history button follows at column 32.
    ui::Rect line;
    const char* label;
    ui::Rect labelBounds;
    ui::Rect history;
    uint8_t historyId;
};

struct SearchLayout {
    const char* title;
    int width, height;
    std::vector<TextField> fields;
    ui::Rect checkBoxes;
    std::vector<std::string> checkItems;
    ui::Rect ok, cancel;
};

const SearchLayout findLayout{
    "Finden",
    38,
    12,
    {{{3, 3, 32, 4}, "~F~inde Text", {2, 2, 15, 3}, {32, 3, 35, 4}, findHistoryId}},
    {3, 5, 35, 7},
    {std::string("~G~roß-Kleinschrift"_cp), std::string("G~a~nze Wörter"_cp)},
    {14, 9, 24, 11},
    {26, 9, 36, 11},
};

// The first two check items repeat the find dialog's order, so their values mean the same in both.
// The first field also shares its history id, while the replacement text keeps a separate list.
const SearchLayout replaceLayout{
    "Suchen und Ersetzen",
    40,
    16,
    {{{3, 3, 34, 4}, "~F~inde Text", {2, 2, 15, 3}, {34, 3, 37, 4}, findHistoryId},
     {{3, 6, 34, 7}, "~N~euer Text", {2, 5, 13, 6}, {34, 6, 37, 7}, replaceHistoryId}},
    {3, 8, 37, 12},
    {std::string("~G~roß-Kleinschrift"_cp), std::string("G~a~nze Wörter"_cp), "~A~nzeigen mit J/N Box",
     "~E~rsetze alle"},
    {17, 13, 27, 15},
    {28, 13, 38, 15},
};

// Fills the dialog in tab order; returns the input lines and the check boxes.
std::vector<ui::InputLine*> build(ui::Dialog& d, const SearchLayout& layout, ui::CheckBoxes*& boxes) {
    d.setOptions(ui::ofCentered, true);
    std::vector<ui::InputLine*> lines;
    for (const TextField& f : layout.fields) {
        // The line goes in first because the label and the history button both need its address.
        auto& line = d.insert(std::make_unique<ui::InputLine>(f.line, editor::maxSearchText, ui::LineText::utf8));
        d.insert(std::make_unique<ui::Label>(f.labelBounds, f.label, &line));
        d.insert(std::make_unique<ui::History>(f.history, &line, f.historyId));
        lines.push_back(&line);
    }
    boxes = &d.insert(std::make_unique<ui::CheckBoxes>(layout.checkBoxes, layout.checkItems));
    d.insert(std::make_unique<ui::Button>(layout.ok, "O~K~", ui::cmOK, ui::bfDefault));
    d.insert(std::make_unique<ui::Button>(layout.cancel, "Abbruch", ui::cmCancel, ui::bfNormal));
    // Starts in the first field, whichever view the inserts left current; a layout therefore needs
    // at least one field.
    d.setCurrent(lines.front());
    return lines;
}

}  // namespace

FindDialog::FindDialog() : ui::Dialog(ui::Rect(0, 0, findLayout.width, findLayout.height), findLayout.title) {
    findLine = build(*this, findLayout, options).front();
}

void FindDialog::setData(const editor::FindRequestData& data) {
    findLine->setText(data.findText);
    options->setValue(data.options);
}

void FindDialog::getData(editor::FindRequestData& data) const {
    data.findText = findLine->text();
    data.options = options->value();
}

ReplaceDialog::ReplaceDialog()
    : ui::Dialog(ui::Rect(0, 0, replaceLayout.width, replaceLayout.height), replaceLayout.title) {
    const auto lines = build(*this, replaceLayout, options);
    // The lines come back in the order of the layout's fields: search text, then replacement.
    findLine = lines[0];
    replaceLine = lines[1];
}

void ReplaceDialog::setData(const editor::ReplaceRequestData& data) {
    findLine->setText(data.findText);
    replaceLine->setText(data.replaceText);
    options->setValue(data.options);
}

void ReplaceDialog::getData(editor::ReplaceRequestData& data) const {
    data.findText = findLine->text();
    data.replaceText = replaceLine->text();
    data.options = options->value();
}

}  // namespace editorapp
