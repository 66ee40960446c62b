#include "print/forms/parcel_label.h"

#include <string>

#include "print/forms/form_layout.h"

namespace forms {
namespace {

using namespace printer::notation;

enum ParcelValue : uint8_t {
    senderName, recipientCompany, senderStreet, recipientName, senderCity, recipientStreet,
    recipientCity, noteForRecipient, shippingMethod, valueCount
};

// The captions print condensed and raised or lowered: about half as wide and high, so they
// fit into the frame beside the normal-width parts of their line.
constexpr Op raisedCaption[] = {Op::letterQualityOff, Op::boldOff, Op::superscriptOn,
                                Op::condensedOn};
constexpr Op raisedEnd[] = {Op::letterQualityOn, Op::boldOn, Op::superscriptOff,
                            Op::condensedOff};
constexpr Op loweredCaption[] = {Op::letterQualityOff, Op::boldOff, Op::subscriptOn,
                                 Op::condensedOn};
constexpr Op loweredEnd[] = {Op::letterQualityOn, Op::boldOn, Op::subscriptOff,
                             Op::condensedOff};

// Packetaufkleber ausschneiden und aufkleben.
// (5 line feeds)
// ┌─────────────────────────────────────────────────────────┐
// │ Absender                        │                            │
// │                            │                            │
// │                 senderName │                            │
// │               senderStreet │     Bitte frei lassen für einen Paketzettel    │
// │                            │                            │
// │                 senderCity │ ┌────────────────────────┐ │
// │────────────────────────────┤ │      Vermerke  über  Versandformen    │ │
// │ Für kurze Mitteilungen an den Empfänger        │ │                        │ │
// │                            │ │          shippingMethod│ │
// │           noteForRecipient │ └────────────────────────┘ │
// │                            │                            │
// │────────────────────────────┘          recipientCompany  │
// │                               ........................  │
// │                                          recipientName  │
// │                               ........................  │
// │                                        recipientStreet  │
// │                               ........................  │
// │                                                     (Straße und Hausnummer,"Packetausgabe")     │
// │                                                         │
// │                                          recipientCity  │
// │  .........................    ........................  │
// │    Postleitzahl bitte besonders groß angeben!       (Bestimmungsort)                  │
// │    Paketkarten Aufkleber  A6,KL,17g                          ZAK 7.0                  │
// └─────────────────────────────────────────────────────────┘
// The captions are printed at about half width, so on paper their lines close the frame
// where the others do.
constexpr LayoutItem heading[] = {cmd(Op::printerReset), cmd(Op::unidirectionalOn),
                                  cmd(Op::condensedOff), cmd(Op::letterQualityOn),
                                  cmd(Op::boldOn), text("Packetaufkleber ausschneiden und aufkleben.")};
constexpr LayoutItem frameTop[] = {
    text("\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF")};
constexpr LayoutItem senderCaption[] = {
    text("\xB3"), cmds(loweredCaption), text(" Absender   "), cmds(loweredEnd),
    text("                     \xB3                            \xB3")};
constexpr LayoutItem twoEmptyCells[] = {
    text("\xB3                            \xB3                            \xB3")};
constexpr LayoutItem senderNameLine[] = {text("\xB3  "), value(senderName, 25), text(" \xB3"),
                                         text("                            \xB3")};
constexpr LayoutItem senderStreetLine[] = {
    text("\xB3  "), value(senderStreet, 25), text(" \xB3"), cmds(raisedCaption),
    text("     Bitte frei lassen f\x81r einen Paketzettel    "), cmds(raisedEnd), text("\xB3")};
constexpr LayoutItem senderCityLine[] = {text("\xB3  "), value(senderCity, 25), text(" \xB3"),
                                         text(" \xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF \xB3")};
constexpr LayoutItem shippingCaption[] = {
    text("\xB3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4"), text(" \xB3"), cmds(raisedCaption),
    text("      Vermerke  \x81" "ber  Versandformen "), cmds(raisedEnd), text("   \xB3 \xB3")};
constexpr LayoutItem noteCaption[] = {
    text("\xB3"), cmds(raisedCaption), text(" F\x81r kurze Mitteilungen an den Empf\x84nger        "),
    cmds(raisedEnd), text("\xB3 \xB3                        \xB3 \xB3")};
constexpr LayoutItem shippingLine[] = {text("\xB3                            \xB3 \xB3"),
                                       value(shippingMethod, 24), text("\xB3 \xB3")};
constexpr LayoutItem noteLine[] = {text("\xB3  "), value(noteForRecipient, 25), text(" \xB3"),
                                   text(" \xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9 \xB3")};
constexpr LayoutItem companyLine[] = {text("\xB3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9"),
                                      value(recipientCompany, 26), text("  \xB3")};
constexpr LayoutItem writingLine[] = {
    text("\xB3"), cmd(Op::boldOff), text("                               ........................"),
    cmd(Op::boldOn), text("  \xB3")};
constexpr LayoutItem nameLine[] = {text("\xB3 "), value(recipientName, 54), text("  \xB3")};
constexpr LayoutItem streetLine[] = {text("\xB3 "), value(recipientStreet, 54), text("  \xB3")};
constexpr LayoutItem streetCaption[] = {
    text("\xB3"), cmds(raisedCaption), text("                                                     (Stra\xE1" "e und Hausnummer,\"Packetausgabe\")    "),
    cmds(raisedEnd), text(" \xB3")};
constexpr LayoutItem emptyRow[] = {
    text("\xB3                                                         \xB3")};
constexpr LayoutItem cityLine[] = {text("\xB3 "), value(recipientCity, 54), text("  \xB3")};
constexpr LayoutItem cityWritingLine[] = {
    text("\xB3"), cmd(Op::boldOff), text("  .........................    ........................"),
    cmd(Op::boldOn), text("  \xB3")};
constexpr LayoutItem postcodeCaption[] = {
    text("\xB3"), cmds(raisedCaption),
    text("    Postleitzahl bitte besonders gro\xE1 angeben!       (Bestimmungsort)   "),
    cmds(raisedEnd), text("               \xB3")};
constexpr LayoutItem cardCaption[] = {
    text("\xB3"), cmds(loweredCaption),
    text("    Paketkarten Aufkleber  A6,KL,17g                          ZAK 7.0   "),
    cmds(loweredEnd), text("               \xB3")};
constexpr LayoutItem frameBottom[] = {
    text("\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9")};

constexpr FormStep parcelSteps[] = {
    {0, heading},         {5, frameTop},         {0, senderCaption},   {0, twoEmptyCells},
    {0, senderNameLine},  {0, senderStreetLine}, {0, twoEmptyCells},   {0, senderCityLine},
    {0, shippingCaption}, {0, noteCaption},      {0, shippingLine},    {0, noteLine},
    {0, twoEmptyCells},   {0, companyLine},      {0, writingLine},     {0, nameLine},
    {0, writingLine},     {0, streetLine},       {0, writingLine},     {0, streetCaption},
    {0, emptyRow},        {0, cityLine},         {0, cityWritingLine}, {0, postcodeCaption},
    {0, cardCaption},     {0, frameBottom},
};
constexpr FormSection parcelSections[] = {parcelSteps};
constexpr Op parcelClosing[] = {Op::condensedOn, Op::letterQualityOff, Op::boldOff,
                                Op::bidirectionalOn, Op::formFeed};
constexpr FormLayout parcelLayout{parcelSections, parcelClosing};

}  // namespace

void printParcelLabel(const records::ParcelLabelData& parcel) {
    std::string values[valueCount];
    values[senderName] = parcel.senderName.str();
    values[recipientCompany] = parcel.recipientCompany.str();
    values[senderStreet] = parcel.senderStreet.str();
    values[recipientName] = parcel.recipientName.str();
    values[senderCity] = parcel.senderCity.str();
    values[recipientStreet] = parcel.recipientStreet.str();
    values[recipientCity] = parcel.recipientCity.str();
    values[noteForRecipient] = parcel.noteForRecipient.str();
    values[shippingMethod] = parcel.shippingMethod.str();
    printForm(parcelLayout, values);
}

}  // namespace forms
