#include "print/labels/envelope.h"

#include <string>

#include "print/labels/address_values.h"
#include "print/labels/label_commands.h"
#include "print/labels/label_style.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace commands;
using namespace address;

// Condensed lines stand after 45 blanks, normal ones after 26, so both start at nearly the
// same distance from the edge.
#define SMALL_INDENT "                                             "
#define WIDE_INDENT "                          "
static_assert(sizeof SMALL_INDENT == 46 && sizeof WIDE_INDENT == 27);

constexpr LayoutLine emptyLine{};

// The address, shared by both envelopes; the styles differ in the commands at the start of
// the salutation, name and phone lines and at the end.
#define NAME_LINE(line, ops) constexpr LayoutItem line[] = {cmds(ops), text(WIDE_INDENT), value(name)}
NAME_LINE(nameLineNormal, nameNormal);
NAME_LINE(nameLineNlq, nameNlq);
NAME_LINE(nameLineBold, nameBold);
#undef NAME_LINE
constexpr LayoutItem streetLine[] = {text(WIDE_INDENT), value(street)};
constexpr LayoutItem cityLine[] = {text(WIDE_INDENT), value(city)};
#define PHONE_LINE(line, ops) constexpr LayoutItem line[] = {cmds(ops), text(SMALL_INDENT), value(phone)}
PHONE_LINE(phoneLineNormal, phoneNormal);
PHONE_LINE(phoneLineNlq, phoneNlq);
PHONE_LINE(phoneLineBold, phoneBold);
#undef PHONE_LINE

// The salutation line after the feeds that bring the address down the envelope.
constexpr Op small[] = {Op::condensedOn};
constexpr Op smallItalic[] = {Op::condensedOn, Op::italicOn};
#define SALUTATION_LINE(line, lineEnds, ops) \
    constexpr LayoutItem line[] = {feeds(lineEnds), cmds(ops), text(SMALL_INDENT), value(salutation)}

// Without sender: 12 line ends down to the address, 4 after it.
SALUTATION_LINE(aloneSalutation, 12, small);
SALUTATION_LINE(aloneSalutationItalic, 12, smallItalic);
constexpr LayoutLine aloneNormalLines[] = {aloneSalutation, nameLineNormal, streetLine,
                                           emptyLine,       cityLine,       phoneLineNormal};
constexpr LayoutLine aloneNlqLines[] = {aloneSalutationItalic, nameLineNlq, streetLine, emptyLine, cityLine,
                                        phoneLineNlq};
constexpr LayoutLine aloneBoldLines[] = {aloneSalutation, nameLineBold, streetLine, emptyLine, cityLine, phoneLineBold};
constexpr Op aloneEnd[] = {Op::condensedOff};
constexpr Op aloneEndNlq[] = {Op::italicOff, Op::condensedOff};
constexpr uint8_t aloneGap = 4;  // the feeds come before the closing commands
constexpr LabelLayout aloneNormal{aloneNormalLines, aloneEnd};
constexpr LabelLayout aloneNlq{aloneNlqLines, aloneEndNlq};
constexpr LabelLayout aloneBold{aloneBoldLines, aloneEnd};

// With sender: 2 line ends to the sender's block, 8 from it to the address, 4 after it.
constexpr LayoutItem senderNameLine[] = {feeds(2), cmds(small), value(senderName)};
constexpr LayoutItem senderNameLineItalic[] = {feeds(2), cmds(smallItalic), value(senderName)};
constexpr LayoutItem senderStreetLine[] = {value(senderStreet)};
constexpr LayoutItem senderCityLine[] = {value(senderCity)};
SALUTATION_LINE(sentSalutation, 8, small);
#undef SALUTATION_LINE
constexpr LayoutLine sentNormalLines[] = {senderNameLine, senderStreetLine, senderCityLine,
                                          sentSalutation, nameLineNormal,   streetLine,
                                          emptyLine,      cityLine,         phoneLineNormal};
constexpr LayoutLine sentNlqLines[] = {senderNameLineItalic, senderStreetLine, senderCityLine, sentSalutation,
                                       nameLineNlq,          streetLine,       emptyLine,      cityLine,
                                       phoneLineNlq};
constexpr LayoutLine sentBoldLines[] = {senderNameLine, senderStreetLine, senderCityLine, sentSalutation, nameLineBold,
                                        streetLine,     emptyLine,        cityLine,       phoneLineBold};
constexpr Op sentEnd[] = {Op::condensedOff};
constexpr Op sentEndNlq[] = {Op::condensedOff, Op::italicOff};
constexpr uint8_t sentFeeds = 4;  // after the closing commands
constexpr LabelLayout sentNormal{sentNormalLines, sentEnd, sentFeeds};
constexpr LabelLayout sentNlq{sentNlqLines, sentEndNlq, sentFeeds};
constexpr LabelLayout sentBold{sentBoldLines, sentEnd, sentFeeds};

// By fontStyle: Normal, NLQ, Fett; nothing before or after the job. An envelope is no label
// of a size: on a label sheet it takes the room it prints.
constexpr LabelStyle aloneStyles[] = {{{}, &aloneNormal, {}, {}}, {{}, &aloneNlq, {}, {}}, {{}, &aloneBold, {}, {}}};
constexpr LabelStyle sentStyles[] = {{{}, &sentNormal, {}, {}}, {{}, &sentNlq, {}, {}}, {{}, &sentBold, {}, {}}};

}  // namespace

bool printEnvelope(printer::PrintJob& job, const records::EnvelopeData& envelope) {
    AddressValues values;
    fillAddressValues(values, envelope);
    return printChosenLabel(job, aloneStyles, envelope.fontStyle, values, aloneGap);
}

bool printEnvelopeSender(printer::PrintJob& job, const records::EnvelopeSenderData& envelope) {
    AddressValues values;
    fillAddressValues(values, envelope);
    return printChosenLabel(job, sentStyles, envelope.fontStyle, values, 0);
}

}  // namespace labels
