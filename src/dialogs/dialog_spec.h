#pragma once
// Entry dialogs as data: one table of controls per dialog, in insertion order (which is the
// Tab order and, for the controls with data, the record's field order).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/records.h"
#include "text/cp437_literal.h"

namespace dialogs {

// The entry dialogs exist to edit the records; they name them without qualification.
using namespace records;
// Texts with umlauts or box characters are written as they look: "Größe"_cp.
using namespace cp437::literals;

// Left, top, right, bottom in cells; right column and bottom row excluded.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum class ControlKind : uint8_t {
    textField,     // an InputField: label text, maximum length
    radioButtons,  // one row per item
    clusterLabel,  // label of the radio buttons inserted just before it
    staticText,    // caption text without data
    formLine,      // a piece of the form's ruling, drawn from a picture (see formLineText)
    okButton,      // sends OK, the default button
    cancelButton,  // sends cancel
};

struct ControlSpec {
    ControlKind kind;
    Box bounds;
    std::string_view text;  // label, caption, button title or line picture
    uint16_t maxLen = 0;
    std::span<const std::string_view> items{};
};

struct DialogSpec {
    std::string_view title;
    Box bounds;  // on the desktop; the dialog is not centred
    std::span<const ControlSpec> controls;
};

constexpr ControlSpec field(std::string_view label, uint16_t maxLen, Box b) {
    return {ControlKind::textField, b, label, maxLen, {}};
}
constexpr ControlSpec radios(std::span<const std::string_view> items, Box b) {
    return {ControlKind::radioButtons, b, {}, 0, items};
}
constexpr ControlSpec radioLabel(std::string_view text, Box b) { return {ControlKind::clusterLabel, b, text}; }
constexpr ControlSpec caption(std::string_view text, Box b) { return {ControlKind::staticText, b, text}; }
constexpr ControlSpec line(std::string_view picture, Box b) { return {ControlKind::formLine, b, picture}; }
constexpr ControlSpec okButton(std::string_view title, Box b) { return {ControlKind::okButton, b, title}; }
constexpr ControlSpec cancelButton(std::string_view title, Box b) { return {ControlKind::cancelButton, b, title}; }

// A ruling picture in CP437 box characters: '-' horizontal, '|' vertical, '^' joins from above
// (┴), 'T' joins from below (┬), ']' joins from the left (┤), '[' joins to the right (├).
std::string formLineText(std::string_view picture);

// The table of each record's dialog.
template <Record R>
const DialogSpec& dialogSpec();

template <>
const DialogSpec& dialogSpec<DiskLabel35Data>();
template <>
const DialogSpec& dialogSpec<DiskLabel525Data>();
template <>
const DialogSpec& dialogSpec<DiskSleeveData>();
template <>
const DialogSpec& dialogSpec<DiskContentsData>();
template <>
const DialogSpec& dialogSpec<CassetteInlay1Data>();
template <>
const DialogSpec& dialogSpec<CassetteInlay2Data>();
template <>
const DialogSpec& dialogSpec<LongVhsLabelData>();
template <>
const DialogSpec& dialogSpec<VhsLabelData>();
template <>
const DialogSpec& dialogSpec<BarcodeLabelData>();
template <>
const DialogSpec& dialogSpec<LetterLabelData>();
template <>
const DialogSpec& dialogSpec<LetterLabelSenderData>();
template <>
const DialogSpec& dialogSpec<EnvelopeData>();
template <>
const DialogSpec& dialogSpec<EnvelopeSenderData>();
template <>
const DialogSpec& dialogSpec<SenderTagData>();
template <>
const DialogSpec& dialogSpec<SchoolLabelData>();
template <>
const DialogSpec& dialogSpec<FolderLabelData>();
template <>
const DialogSpec& dialogSpec<InvoiceData>();
template <>
const DialogSpec& dialogSpec<ReceiptData>();
template <>
const DialogSpec& dialogSpec<ParcelLabelData>();
template <>
const DialogSpec& dialogSpec<TransferData>();

}  // namespace dialogs
