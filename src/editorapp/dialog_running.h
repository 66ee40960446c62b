#pragma once
// New views pass the validity check before they are used; dialogs run modally on the
// desktop, loaded from and stored into a data record.
#include <functional>
#include <memory>

#include "text/cp437_literal.h"
#include "ui/commands.h"
#include "ui/dialog.h"

namespace editorapp {

using namespace cp437::literals;

// Shows "Nicht genug Speicher für diese Arbeit vorhanden." as an error box.
void reportOutOfMemory();
inline constexpr const char* outOfMemoryText = "Nicht genug Speicher für diese Arbeit vorhanden."_cp.data();

// The view when it may be used; none (and the view gone) when it is missing, which is
// reported as low memory, or when it says it is not valid.
std::unique_ptr<ui::View> validView(std::unique_ptr<ui::View> view);

template <std::derived_from<ui::View> V>
std::unique_ptr<V> validView(std::unique_ptr<V> view) {
    return std::unique_ptr<V>(static_cast<V*>(validView(std::unique_ptr<ui::View>(std::move(view))).release()));
}

// Answer 11 when the dialog does not pass the check. load runs before the dialog is shown,
// store after it ended with anything but cancel.
uint16_t execDialogWith(std::unique_ptr<ui::Dialog> dialog, const std::function<void(ui::Dialog&)>& load,
                        const std::function<void(ui::Dialog&)>& store);

// For dialogs with setData/getData; data none: nothing is loaded or stored.
template <typename D, typename Data>
uint16_t execDialog(std::unique_ptr<D> dialog, Data* data) {
    if (!data) return execDialogWith(std::move(dialog), {}, {});
    return execDialogWith(
        std::move(dialog), [data](ui::Dialog& d) { static_cast<D&>(d).setData(*data); },
        [data](ui::Dialog& d) { static_cast<D&>(d).getData(*data); });
}

}  // namespace editorapp
