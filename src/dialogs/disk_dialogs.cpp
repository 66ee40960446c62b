/*
 * Defines the layouts of eight entry dialogs as compile-time tables and returns each through its
 * dialogSpec specialization. Two constexpr functions build the tables of kinds that share a
 * layout, taking only the differing radio items as arguments; the other four tables are written
 * out. The order of the text fields and radio buttons in a table must match the order of the
 * record's fields, since EntryDialog pairs them by index.
 */
#include <array>
#include <span>

#include "dialogs/dialog_spec.h"

// Disk, cassette and video label dialogs.

namespace dialogs {
namespace {

constexpr std::string_view styleLabel = "Schriftart / Größe"_cp;

// The chosen row's number is what the record keeps: NLQ is 0 and Lang is 4. Inserting or
// reordering rows changes the meaning of stored values.
constexpr std::string_view diskStyles35[] = {"NLQ   │ 71 x 59"_cp, "Fett  │ 71 x 59"_cp, "Mix   │ 71 x 59"_cp,
                                             "Normal│ 71 x 59"_cp, "Lang  │ 71 x 70"_cp};
// The extra blank after 720 makes both rows 15 characters long, so the units line up.
constexpr std::string_view diskTypes35[] = {"HD = 1.44 MByte", "DD = 720  KByte"};
constexpr std::string_view diskStyles525[] = {"NLQ   │ 89 x 36"_cp, "Fett  │ 89 x 36"_cp, "Mix   │ 89 x 36"_cp,
                                              "Normal│ 89 x 36"_cp, "Klein │ 49 x 36"_cp};
constexpr std::string_view diskTypes525[] = {"HD = 1.2  MByte", "DD = 360  KByte"};
constexpr std::string_view labelGaps[] = {"boeder     6 mm", "Zweckform  2 mm"};

// Both disk labels share one layout; only the style and disk-type items differ.
constexpr std::array<ControlSpec, 13> diskLabelControls(std::span<const std::string_view> styles,
                                                        std::span<const std::string_view> types) {
    // Eight of the 13 entries carry data: the style has index 2, the disk type 6 and the label gap
    // 7. The array length is fixed by hand; with too few entries the rest would be zeroed, and
    // kind 0 is a text field, which would join the data controls.
    return {{
        field("Nummer", 8, {4, 2, 12, 4}),
        field("Anzahl", 8, {21, 2, 29, 4}),
        radios(styles, {37, 3, 58, 8}),
        radioLabel(styleLabel, {37, 2, 57, 3}),
        field("Programm Namen", 25, {4, 5, 29, 7}),
        field("Programm Version", 25, {4, 8, 29, 10}),
        field("Copyright Vermerk", 25, {4, 11, 29, 13}),
        radios(types, {37, 10, 58, 12}),
        radioLabel("Disketten - Art", {37, 9, 57, 10}),
        radios(labelGaps, {37, 14, 58, 16}),
        radioLabel("Abstand in mm.", {37, 13, 57, 14}),
        okButton("~O~K", {3, 15, 16, 17}),
        cancelButton("~A~bbruch", {17, 15, 30, 17}),
    }};
}
// The spans inside the table point at the item arrays, which have to be static for the result to
// be a constant.
constexpr auto diskLabel35Controls = diskLabelControls(diskStyles35, diskTypes35);
constexpr auto diskLabel525Controls = diskLabelControls(diskStyles525, diskTypes525);

constexpr std::string_view sleeveStyles[] = {"Fett", "Mix ", "Leer"};
constexpr ControlSpec diskSleeveControls[] = {
    field("Disk Nr.", 10, {2, 1, 12, 3}),
    field("Disk Art", 10, {17, 1, 27, 3}),
    radios(sleeveStyles, {33, 2, 44, 5}),
    radioLabel("Schriftart", {33, 1, 44, 2}),
    field("Software Bezeichnung", 25, {2, 4, 27, 6}),
    field("Bemerkungen", 25, {2, 7, 27, 9}),
    okButton("~O~K", {32, 6, 45, 8}),
    cancelButton("~A~bbruch", {32, 8, 45, 10}),
};

// The doubled backslash is one character on screen; drive A is stored as 0 and B as 1.
constexpr std::string_view contentsDrives[] = {"A:\\>", "B:\\>"};
constexpr std::string_view contentsStyles[] = {"NLQ ", "Fett", "Breit", "Klein", "Mix"};
// With two clusters in one dialog, each label must come before the next cluster: putting both
// labels last would tie both to the style list.
constexpr ControlSpec diskContentsControls[] = {
    field("Disk Nr.", 10, {2, 1, 12, 3}),   field("Disk Art", 10, {2, 4, 12, 6}),
    radios(contentsDrives, {2, 8, 12, 10}), radioLabel("Laufwerk", {2, 7, 12, 8}),
    radios(contentsStyles, {17, 2, 28, 7}), radioLabel("Schriftart", {17, 1, 28, 2}),
    okButton("~O~K", {16, 8, 29, 10}),      cancelButton("~A~bbruch", {16, 10, 29, 12}),
};

constexpr std::string_view cassette1Styles[] = {"NLQ   │ 89 x 48"_cp, "Fett  │ 89 x 48"_cp, "Mix   │ 89 x 48"_cp,
                                                "Normal│ 89 x 48"_cp, "Kusiv │ 89 x 48"_cp};
constexpr ControlSpec cassetteInlay1Controls[] = {
    field("Nummer", 8, {2, 2, 10, 4}),           field("Anzahl", 8, {19, 2, 27, 4}),
    radios(cassette1Styles, {36, 3, 57, 8}),     radioLabel(styleLabel, {36, 2, 56, 3}),
    field("Interpret", 25, {2, 5, 27, 7}),       field("Musik - Titel", 25, {2, 8, 27, 10}),
    field("Musik - Art", 25, {2, 11, 27, 13}),   okButton("~O~K", {30, 12, 43, 14}),
    cancelButton("~A~bbruch", {44, 12, 57, 14}),
};

constexpr std::string_view cassette2Styles[] = {"NLQ   │112 x 93"_cp, "Fett  │112 x 93"_cp, "Mix   │112 x 93"_cp,
                                                "Normal│112 x 93"_cp, "Kusiv │112 x 93"_cp};
// The title comes before the performers here, the reverse of the first inlay, so the two tables
// cannot be swapped between the records. Musik - Art stands in the right column from row 8, the
// first row below the radio buttons, yet is the last of the data controls.
constexpr ControlSpec cassetteInlay2Controls[] = {
    field("Nummer", 8, {2, 2, 10, 4}),         field("Anzahl", 8, {19, 2, 27, 4}),
    radios(cassette2Styles, {33, 3, 54, 8}),   radioLabel(styleLabel, {33, 2, 53, 3}),
    field("Musik - Titel", 25, {2, 5, 27, 7}), field("Interpreten", 25, {2, 8, 27, 10}),
    field("Bemerkungen", 25, {2, 11, 27, 13}), field("Musik - Art", 25, {31, 8, 56, 10}),
    okButton("~O~K", {30, 12, 43, 14}),        cancelButton("~A~bbruch", {44, 12, 57, 14}),
};

constexpr std::string_view longVhsStyles[] = {"NLQ   │148 x 19"_cp, "Fett  │148 x 19"_cp, "Mix   │148 x 19"_cp,
                                              "Normal│148 x 19"_cp, "Klein │100 x 19"_cp};
constexpr std::string_view vhsStyles[] = {"NLQ   │ 79 x 48"_cp, "Fett  │ 79 x 48"_cp, "Mix   │ 79 x 48"_cp,
                                          "Normal│ 79 x 48"_cp, "Klein │ 48 x 48"_cp};

// Both video labels share one layout. OK is inserted before cancel though it stands below it,
// so Tab reaches OK first.
constexpr std::array<ControlSpec, 10> vhsControls(std::span<const std::string_view> styles) {
    // The labels Ab FSK Alter and Laufzeit occur twice; only position tells the films apart, with
    // indexes 0 to 2 for the first, 3 to 5 for the second and 6 for the style.
    return {{
        field("1. Filmtitel", 30, {4, 1, 40, 3}),
        field("Ab FSK Alter", 12, {4, 4, 19, 6}),
        field("Laufzeit", 12, {22, 4, 40, 6}),
        field("2. Filmtitel", 30, {4, 7, 40, 9}),
        field("Ab FSK Alter", 12, {4, 10, 19, 12}),
        field("Laufzeit ", 12, {22, 10, 40, 12}),
        radios(styles, {3, 14, 24, 19}),
        radioLabel(styleLabel, {3, 13, 23, 14}),
        okButton("~O~K", {28, 17, 41, 19}),
        cancelButton("~A~bbruch", {28, 14, 41, 16}),
    }};
}
constexpr auto longVhsLabelControls = vhsControls(longVhsStyles);
constexpr auto vhsLabelControls = vhsControls(vhsStyles);

}  // namespace

template <>
const DialogSpec& dialogSpec<DiskLabel35Data>() {
    // Static, so that the returned reference outlives the call.
    static constexpr DialogSpec spec{"Disketten Etikett 3.5", {10, 1, 73, 19}, diskLabel35Controls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<DiskLabel525Data>() {
    static constexpr DialogSpec spec{"Disketten Etikett 5.25", {10, 1, 73, 19}, diskLabel525Controls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<DiskSleeveData>() {
    static constexpr DialogSpec spec{"Diskettenhülle"_cp, {16, 6, 63, 17}, diskSleeveControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<DiskContentsData>() {
    static constexpr DialogSpec spec{"Disketteninhalt", {25, 4, 56, 17}, diskContentsControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<CassetteInlay1Data>() {
    static constexpr DialogSpec spec{"Musikkassettenhülle 1"_cp, {10, 4, 70, 19}, cassetteInlay1Controls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<CassetteInlay2Data>() {
    static constexpr DialogSpec spec{"Musikkassettenhülle 2"_cp, {10, 3, 70, 18}, cassetteInlay2Controls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<LongVhsLabelData>() {
    // The dialog is 21 rows high, and its lowest controls end at inner row 18, so there is no room
    // for another two-row field below them without new bounds.
    static constexpr DialogSpec spec{"Langes VHS - Video Etikett", {15, 1, 60, 22}, longVhsLabelControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<VhsLabelData>() {
    static constexpr DialogSpec spec{"VHS - Video Etikett", {15, 1, 60, 22}, vhsLabelControls};
    return spec;
}

}  // namespace dialogs
