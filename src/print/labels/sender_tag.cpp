/*
 * Prints an address tag of five rows in one of three font styles. Each style is a layout of its
 * own with nothing sent around the job, so the modes are switched inside every copy. A mode set in
 * one row holds for the following ones until a later row ends it, which makes the order of the
 * rows matter.
 */
#include "print/labels/sender_tag.h"

#include <string>

#include "print/labels/address_values.h"
#include "print/labels/label_style.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace address;

// Sent with every copy, since a later row ends superscript again.
constexpr Op opening[] = {Op::condensedOn, Op::superscriptOn};
constexpr Op lowered[] = {Op::superscriptOff};
// Italics run from the name to the city; closingItalic ends them so that the next copy's
// salutation is upright.
constexpr Op loweredItalic[] = {Op::superscriptOff, Op::italicOn};
constexpr Op underline[] = {Op::underlineOn};
constexpr Op closing[] = {Op::underlineOff};
constexpr Op closingItalic[] = {Op::underlineOff, Op::italicOff};
constexpr Op closingRaised[] = {Op::underlineOff, Op::superscriptOff};

constexpr LayoutItem salutationLine[] = {cmds(opening), value(salutation)};
constexpr LayoutItem nameLine[] = {cmds(lowered), value(name)};
constexpr LayoutItem nameLineItalic[] = {cmds(loweredItalic), value(name)};
constexpr LayoutItem nameLineRaised[] = {value(name)};  // superscript stays on
constexpr LayoutItem streetLine[] = {value(street)};
constexpr LayoutItem cityLine[] = {cmds(underline), value(city)};
// The fifth row prints no characters; it ends the underline after the city's line end.
constexpr LayoutItem endLine[] = {cmds(closing)};
constexpr LayoutItem endLineItalic[] = {cmds(closingItalic)};
constexpr LayoutItem endLineRaised[] = {cmds(closingRaised)};

constexpr LayoutLine standardLines[] = {salutationLine, nameLine, streetLine, cityLine, endLine};
constexpr LayoutLine italicLines[] = {salutationLine, nameLineItalic, streetLine, cityLine, endLineItalic};
// Superscript lasts through all four address rows here and is ended by closingRaised.
constexpr LayoutLine raisedLines[] = {salutationLine, nameLineRaised, streetLine, cityLine, endLineRaised};
constexpr LabelLayout standard{standardLines, {}};
constexpr LabelLayout italic{italicLines, {}};
constexpr LabelLayout raised{raisedLines, {}};

// By fontStyle: Standard, Kursiv, S-Klein (all in superscript).
constexpr printer::LabelSize tagSize{48, 19};
constexpr LabelStyle styles[] = {{{}, &standard, {}, tagSize}, {{}, &italic, {}, tagSize}, {{}, &raised, {}, tagSize}};

}  // namespace

int64_t printSenderTag(printer::PrintJob& job, const records::SenderTagData& tag, double& copyCount) {
    AddressValues values;
    fillAddressValues(values, tag);
    return printChosenJob(job, styles, tag.fontStyle, values, 0, copyCount);
}

}  // namespace labels
