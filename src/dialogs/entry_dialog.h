#pragma once
// The entry-dialog sequence every label and form kind follows: build the dialog from its
// table, focus the first field, put the record in, run it modally, take the record back
// unless cancelled, destroy the dialog.
#include <vector>

#include "dialogs/dialog_spec.h"
#include "records/record_fields.h"
#include "ui/dialog.h"

namespace dialogs {

// The entry dialogs exist to edit the records; they name them without qualification.
using namespace records;

class EntryDialog : public ui::Dialog {
public:
    explicit EntryDialog(const DialogSpec& spec);

    // The input fields and radio buttons, in insertion order.
    const std::vector<ui::View*>& dataControls() const { return dataControls_; }
    // Field by field in insertion order.
    void transferIn(const std::vector<FieldRef>& fields);
    void transferOut(const std::vector<FieldRef>& fields) const;

private:
    std::unique_ptr<ui::View> makeControl(const ControlSpec& c, ui::View* lastCluster);
    std::vector<ui::View*> dataControls_;
};

// Runs the sequence on fields in owner; true when the dialog ended with anything but cancel
// (then the fields hold what the dialog showed).
bool runEntryDialog(ui::Group& owner, const DialogSpec& spec, const std::vector<FieldRef>& fields);

// Edits a record in its kind's dialog on owner; the program-wide record unless told otherwise.
template <Record R>
bool editRecord(ui::Group& owner, R& rec = record<R>()) {
    return runEntryDialog(owner, dialogSpec<R>(), fieldsOf(rec));
}

// The same on the desktop of the running application.
ui::Group& entryDialogOwner();
template <Record R>
bool editRecord() {
    return editRecord<R>(entryDialogOwner());
}

}  // namespace dialogs
