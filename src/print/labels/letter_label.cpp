/*
 * Prints an address as nine rows per copy, with or without a sender's line on top. The record's
 * values are filled into an array, and styleSize picks a table entry that points to a layout of
 * constant lines. The plain styles share one layout and set their modes around the whole job. The
 * sender styles each have their own layout and switch modes inside it, so the first row of a copy
 * sets again what the last row of the one before cleared. Both tables run Normal, NLQ, Fett, a
 * different order from sharedStylesAnd.
 */
#include "print/labels/letter_label.h"

#include <string>

#include "print/labels/address_values.h"
#include "print/labels/label_commands.h"
#include "print/labels/label_style.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace commands;
using namespace address;

// Without items printLine still sends the line end, so this feeds one row.
constexpr LayoutLine emptyLine{};

// salutation / name / street / (underline on) / city / (underline off) phone / 3 empty lines
constexpr LayoutItem salutationLine[] = {value(salutation)};
constexpr LayoutItem nameLine[] = {value(name)};
constexpr LayoutItem streetLine[] = {value(street)};
constexpr Op underline[] = {Op::underlineOn};
constexpr Op noUnderline[] = {Op::underlineOff};
// A row of its own: it prints no characters and leaves underlining on for the city in the next
// row.
constexpr LayoutItem underlineLine[] = {cmds(underline)};
constexpr LayoutItem cityLine[] = {value(city)};
// The underline ends here, after the city's line end and before the phone number.
constexpr LayoutItem phoneLine[] = {cmds(noUnderline), value(phone)};

constexpr LayoutLine letterLines[] = {salutationLine, nameLine,  streetLine, underlineLine, cityLine,
                                      phoneLine,      emptyLine, emptyLine,  emptyLine};
// No closing commands and no extra feeds: the three empty lines are what separates the copies.
constexpr LabelLayout letter{letterLines, {}};

constexpr Op letterNlqBefore[] = {Op::condensedOff, Op::letterQualityOn, Op::boldOn};
// Leaves the printer condensed, the opposite of how letterNlqBefore starts.
constexpr Op letterNlqAfter[] = {Op::letterQualityOff, Op::boldOff, Op::condensedOn};
constexpr Op letterBoldAfter[] = {Op::boldOff, Op::letterQualityOff, Op::condensedOn};

constexpr printer::LabelSize letterSize{89, 36};

// By styleSize: Normal, NLQ, Fett.
constexpr LabelStyle letterStyles[] = {
    {normalBefore, &letter, normalAfter, letterSize},
    {letterNlqBefore, &letter, letterNlqAfter, letterSize},
    {boldBefore, &letter, letterBoldAfter, letterSize},
};

// With sender: the sender's line small and underlined, the address indented so that
// condensed lines (7 blanks) and normal ones (4 blanks) start nearly in one column.
#define SMALL_INDENT "       "
#define WIDE_INDENT "    "
constexpr Op senderOpening[] = {Op::condensedOn, Op::underlineOn};
// Italics start here for the NLQ copy; endNlq switches them off in the ninth row.
constexpr Op senderOpeningItalic[] = {Op::condensedOn, Op::italicOn, Op::underlineOn};
constexpr Op endNormal[] = {Op::condensedOff};
constexpr Op endNlq[] = {Op::condensedOff, Op::italicOff};

#define SENDER_LINE(name, opening)                                                    \
    constexpr LayoutItem name[] = {cmds(opening),       value(senderName), text(" "), \
                                   value(senderStreet), text(" "),         value(senderCity)}
SENDER_LINE(senderLine, senderOpening);
SENDER_LINE(senderLineItalic, senderOpeningItalic);
#undef SENDER_LINE
// Ends the sender's underline and, through its line end, also feeds the row below it.
constexpr LayoutItem senderGap[] = {cmds(noUnderline)};
constexpr LayoutItem sentSalutation[] = {text(SMALL_INDENT), value(salutation)};
// The commands stand before the indent, so the blanks are printed in the same mode as the name.
#define NAME_LINE(line, ops) constexpr LayoutItem line[] = {cmds(ops), text(WIDE_INDENT), value(name)}
NAME_LINE(sentNameNormal, nameNormal);
NAME_LINE(sentNameNlq, nameNlq);
NAME_LINE(sentNameBold, nameBold);
#undef NAME_LINE
// No commands of their own: street and city keep the mode the name line set.
constexpr LayoutItem sentStreet[] = {text(WIDE_INDENT), value(street)};
constexpr LayoutItem sentCity[] = {text(WIDE_INDENT), value(city)};
#define PHONE_LINE(line, ops) constexpr LayoutItem line[] = {cmds(ops), text(SMALL_INDENT), value(phone)}
PHONE_LINE(sentPhoneNormal, phoneNormal);
PHONE_LINE(sentPhoneNlq, phoneNlq);
PHONE_LINE(sentPhoneBold, phoneBold);
#undef PHONE_LINE
constexpr LayoutItem sentEndNormal[] = {cmds(endNormal)};
constexpr LayoutItem sentEndNlq[] = {cmds(endNlq)};

// Nine rows, as in letterLines; an added row would shift every label after the first.
constexpr LayoutLine senderNormalLines[] = {
    senderLine, senderGap, sentSalutation,  sentNameNormal, sentStreet,
    emptyLine,  sentCity,  sentPhoneNormal, sentEndNormal,
};
constexpr LayoutLine senderNlqLines[] = {
    senderLineItalic, senderGap, sentSalutation, sentNameNlq, sentStreet, emptyLine, sentCity, sentPhoneNlq, sentEndNlq,
};
constexpr LayoutLine senderBoldLines[] = {
    senderLine, senderGap, sentSalutation, sentNameBold, sentStreet, emptyLine, sentCity, sentPhoneBold, sentEndNormal,
};
constexpr LabelLayout senderNormal{senderNormalLines, {}};
constexpr LabelLayout senderNlq{senderNlqLines, {}};
constexpr LabelLayout senderBold{senderBoldLines, {}};

// By styleSize: Normal, NLQ, Fett; nothing before or after the job.
constexpr LabelStyle senderStyles[] = {
    {{}, &senderNormal, {}, letterSize},
    {{}, &senderNlq, {}, letterSize},
    {{}, &senderBold, {}, letterSize},
};

}  // namespace

int64_t printLetterLabel(printer::PrintJob& job, const records::LetterLabelData& label, double& copyCount) {
    AddressValues values;
    fillAddressValues(values, label);
    return printChosenJob(job, letterStyles, label.styleSize, values, 0, copyCount);
}

int64_t printLetterLabelSender(printer::PrintJob& job, const records::LetterLabelSenderData& label, double& copyCount) {
    AddressValues values;
    fillAddressValues(values, label);
    return printChosenJob(job, senderStyles, label.styleSize, values, 0, copyCount);
}

}  // namespace labels
