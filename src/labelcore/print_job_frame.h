#pragma once
// The frame every print command follows: the kind's entry dialog, its numbers converted with
// one chance to correct them, the readiness question, the printer check, the layout. Label
// kinds start over with their dialog until the readiness question is answered no; forms run
// one pass.
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "dialogs/entry_dialog.h"
#include "printer/input_conversion.h"
#include "printer/print_job.h"
#include "records/records.h"
#include "shell/message_boxes.h"
#include "text/cp437_literal.h"

namespace labelcore {

using namespace cp437::literals;

inline constexpr std::string_view printerTitle = "Drucker";
inline constexpr std::string_view printerErrorTitle = "Fehler";
inline constexpr std::string_view notReadyQuestion = "Drucker ist nicht betriebsbereit!  Druck abbrechen? ";
inline constexpr std::string_view inputErrorTitle = "FEHLER";
inline constexpr std::string_view wrongCopiesMessage = "Sie haben die falsche Stückzahl eingegeben"_cp;
inline constexpr std::string_view wrongVatMessage = "Sie haben die falsche MwSt eingegeben";
// Figures beyond any number (a rate of -100 %, amounts too large): no form is printed.
inline constexpr std::string_view uncomputableMessage =
    "Mit diesen Beträgen und diesem Mwst-Satz\rkann nicht gerechnet werden.\rBitte prüfen Sie die Eingaben."_cp;

// A job of a "pdf:DIR" printer filed as a PDF, or not.
inline constexpr std::string_view filedJobText = "Der Druck steht in der Datei\r";
inline constexpr std::string_view unfiledJobText = "Der Druck konnte nicht als PDF-Datei\rim Ordner\r";
inline constexpr std::string_view unfiledJobEnd = "\rabgelegt werden.";

// After a job of a "pdf:DIR" printer: the file it went into, or the error. Other printers
// show nothing.
void reportFiledJob();

// errorBeep and the message box; false, so that a number step can end its command.
bool refuseUncomputableFigures();

// 555 Hz for 222 ms, before input and printer messages.
void errorBeep();

// Sends ESC @ until the printer takes it or the user gives up at the retry question. The
// job it opened on the program's printer port, for the layout to print into and end; none
// when the user gave up.
std::optional<printer::PrintJob> printerReady();

// A layout: what it prints goes to the job it is handed.
using Layout = std::function<void(printer::PrintJob& job)>;

// One pass of a layout inside the job printerReady opened. A job the printer did not take
// in full (a refused byte, a command that failed) gives the printer failure question: no
// runs the whole layout again in a new job, yes gives up. A stalled printer gets the same
// question while the layout prints. False when the printer was not ready and the user gave up.
bool printWhenReady(const Layout& layout);

// A text typed as a number, with the message and the kind's dialog once more when it is no
// number; fallback when the second entry is no number either.
template <records::Record R>
double convertWithCorrection(records::FieldText R::*field, std::string_view message, double fallback) {
    R& rec = records::record<R>();
    return printer::convertWithOneCorrection((rec.*field).str(),
                                             [&] {
                                                 errorBeep();
                                                 shell::showInfo(message, inputErrorTitle);
                                                 dialogs::editRecord<R>();
                                                 return (rec.*field).str();
                                             },
                                             fallback);
}

// The kind's `copies` into its copyCount.
template <records::HasCopies R>
void convertCopies() {
    records::copyCount<R>() = convertWithCorrection<R>(&R::copies, wrongCopiesMessage, printer::copiesWhenInvalid);
}

template <class R>
concept HasVat = records::Record<R> && requires(R r) {
    r.vatPercent;
};

// The form's VAT rate.
template <HasVat R>
double convertVat() {
    return convertWithCorrection<R>(&R::vatPercent, wrongVatMessage, printer::vatWhenInvalid);
}

// A label layout called the way its kind prints: with the kind's copy count when it has one.
template <records::Record R, class LabelLayout>
void printLabelLayout(printer::PrintJob& job, LabelLayout layout) {
    if constexpr (std::is_invocable_v<LabelLayout, printer::PrintJob&, const R&, double&>)
        layout(job, records::record<R>(), records::copyCount<R>());
    else
        layout(job, records::record<R>());
}

// A label command: dialog, copies, question, check, layout, and again with the same values.
// Any answer but yes at the readiness question goes back to the menu.
template <records::Record R, class LabelLayout>
void runLabelCommand(std::string_view question, LabelLayout layout) {
    for (;;) {
        // Cancelled or not, the command goes on with the record as it is now.
        dialogs::editRecord<R>();
        if constexpr (records::HasCopies<R>) convertCopies<R>();
        if (!shell::askYesNo(question, printerTitle)) return;
        if constexpr (records::HasCopies<R>) {
            // A job sent again prints the count it was asked for, not what is left of it.
            printWhenReady([&, count = records::copyCount<R>()](printer::PrintJob& job) {
                records::copyCount<R>() = count;
                printLabelLayout<R>(job, layout);
            });
        } else {
            printWhenReady([&](printer::PrintJob& job) { printLabelLayout<R>(job, layout); });
        }
    }
}

// A form command: dialog, numbers, question, check, layout; once. convertNumbers returns
// false when the figures cannot be printed; it has told the user, and the command ends.
template <records::Record R>
void runFormCommand(std::string_view question, const std::function<bool()>& convertNumbers, const Layout& layout) {
    dialogs::editRecord<R>();
    if (convertNumbers && !convertNumbers()) return;
    if (!shell::askYesNo(question, printerTitle)) return;
    printWhenReady(layout);
}

}  // namespace labelcore
