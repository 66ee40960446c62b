/*
 * Turns a table of control descriptions into a live dialog and moves record fields in and out of
 * it. The constructor inserts the controls in table order and remembers those with data;
 * transferIn and transferOut pair that list with the field references by index. runEntryDialog
 * chains build, load, modal run and, unless cancelled, store.
 */
#include "dialogs/entry_dialog.h"

#include <algorithm>
#include <string>

#include "dialogs/input_field.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/label.h"
#include "ui/radio_buttons.h"
#include "ui/static_text.h"

namespace dialogs {

namespace {

ui::Rect rectOf(const Box& b) { return ui::Rect(b.left, b.top, b.right, b.bottom); }

struct LineChar {
    char picture;
    char cp437;
};
constexpr LineChar lineChars[] = {
    {'-', "─"_cp[0]}, {'|', "│"_cp[0]}, {'^', "┴"_cp[0]}, {'T', "┬"_cp[0]}, {']', "┤"_cp[0]}, {'[', "├"_cp[0]},
};

}  // namespace

std::string formLineText(std::string_view picture) {
    std::string out(picture);
    // The picture [--] becomes ├──┤; characters outside the table pass through. A replaced byte
    // matches no later row, since the box codes lie above 127.
    for (char& c : out)
        for (const LineChar& l : lineChars)
            if (c == l.picture) c = l.cp437;
    return out;
}

EntryDialog::EntryDialog(const DialogSpec& spec) : ui::Dialog(rectOf(spec.bounds), std::string(spec.title)) {
    ui::View* lastCluster = nullptr;
    for (const ControlSpec& c : spec.controls) {
        ui::View& v = insert(makeControl(c, lastCluster));
        // Set after the view is made, so a following label finds this cluster; a label before the
        // first cluster would get null.
        if (c.kind == ControlKind::radioButtons) lastCluster = &v;
        // Non-owning pointers; the inserted views belong to the dialog.
        if (c.kind == ControlKind::textField || c.kind == ControlKind::radioButtons) dataControls_.push_back(&v);
    }
    // Insertion already made the first selectable control current; the focus starts there.
}

std::unique_ptr<ui::View> EntryDialog::makeControl(const ControlSpec& c, ui::View* lastCluster) {
    const ui::Rect r = rectOf(c.bounds);
    const std::string text(c.text);
    switch (c.kind) {
    case ControlKind::textField: return std::make_unique<InputField>(r, c.maxLen, text);
    case ControlKind::radioButtons:
        return std::make_unique<ui::RadioButtons>(r, std::vector<std::string>(c.items.begin(), c.items.end()));
    case ControlKind::clusterLabel: return std::make_unique<ui::Label>(r, text, lastCluster);
    case ControlKind::staticText: return std::make_unique<ui::StaticText>(r, text);
    case ControlKind::formLine: return std::make_unique<ui::StaticText>(r, formLineText(c.text));
    case ControlKind::okButton: return std::make_unique<ui::Button>(r, text, ui::cmOK, ui::bfDefault);
    case ControlKind::cancelButton: return std::make_unique<ui::Button>(r, text, ui::cmCancel, ui::bfNormal);
    }
    // Reached only with a kind outside the enum.
    return std::make_unique<ui::StaticText>(r, text);
}

void EntryDialog::transferIn(const std::vector<FieldRef>& fields) {
    // The shorter list sets the limit; surplus controls or fields stay as they are.
    const size_t n = std::min(fields.size(), dataControls_.size());
    for (size_t i = 0; i < n; ++i) {
        // A pair whose kinds differ is skipped, but the index still advances, so later pairs
        // remain aligned.
        if (auto* f = dynamic_cast<InputField*>(dataControls_[i]); f && fields[i].text)
            f->setText(fields[i].text->str());
        else if (auto* rb = dynamic_cast<ui::RadioButtons*>(dataControls_[i]); rb && fields[i].choice)
            rb->setValue(*fields[i].choice);
    }
}

void EntryDialog::transferOut(const std::vector<FieldRef>& fields) const {
    const size_t n = std::min(fields.size(), dataControls_.size());
    for (size_t i = 0; i < n; ++i) {
        if (auto* f = dynamic_cast<InputField*>(dataControls_[i]); f && fields[i].text)
            *fields[i].text = f->text();
        else if (auto* rb = dynamic_cast<ui::RadioButtons*>(dataControls_[i]); rb && fields[i].choice)
            *fields[i].choice = rb->value();
    }
}

bool runEntryDialog(ui::Group& owner, const DialogSpec& spec, const std::vector<FieldRef>& fields) {
    auto dialog = std::make_unique<EntryDialog>(spec);
    dialog->transferIn(fields);
    const uint16_t result = owner.execAndDestroy(std::move(dialog), [&](EntryDialog& d, uint16_t command) {
        // The callback gets the dialog before it is destroyed, the last moment its controls can be
        // read. On cancel the fields keep their old contents.
        if (command != ui::cmCancel) d.transferOut(fields);
    });
    return result != ui::cmCancel;
}

// Requires a running application with a desktop, as both are dereferenced.
ui::Group& entryDialogOwner() { return *ui::Application::current()->desktop(); }

}  // namespace dialogs
