#include "print/labels/vhs_label.h"

#include <string>

#include "print/labels/label_commands.h"
#include "print/labels/label_style.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace commands;

enum VhsValue : uint8_t { title1, runtime1, ageRating1, title2, runtime2, ageRating2, date };

// The running time stands before the age rating, the other way round than in the dialog.
// ╓────────────────────────────────────────────────────────╖
// ║title1 in 30 columns, runtime1 in 12,  ageRating1 in 13 ║
// ║title2 in 30 columns, runtime2 in 12,  ageRating2 in 13 ║
// ╙────────────────────────────────────────────────────────╜
#define LONG_TOP "\xD6\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB7"
constexpr LayoutItem longTop[] = {cmds(slowOpening), text(LONG_TOP)};
constexpr LayoutItem longRow1[] = {text("\xBA"), value(title1, 30), value(runtime1, 12),
                                   value(ageRating1, 13), text(" \xBA")};
constexpr LayoutItem longRow2[] = {text("\xBA"), value(title2, 30), value(runtime2, 12),
                                   value(ageRating2, 13), text(" \xBA")};
constexpr LayoutItem longBottom[] = {text("\xD3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBD")};

// Mix: bold titles in draft, the rest in letter quality.
constexpr LayoutItem mixLongTop[] = {cmds(mixQualityOpening), text(LONG_TOP)};
constexpr LayoutItem mixLongRow1[] = {text("\xBA"), cmd(Op::letterQualityOff), cmd(Op::boldOn),
                                      value(title1, 30), cmd(Op::boldOff), value(runtime1, 12),
                                      value(ageRating1, 13), cmd(Op::letterQualityOn),
                                      text(" \xBA")};
constexpr LayoutItem mixLongRow2[] = {text("\xBA"), cmd(Op::letterQualityOff), cmd(Op::boldOn),
                                      value(title2, 30), cmd(Op::boldOff), value(runtime2, 12),
                                      value(ageRating2, 13), cmd(Op::letterQualityOn),
                                      text(" \xBA")};

constexpr LayoutLine basicLongLines[] = {longTop, longRow1, longRow2, longBottom};
constexpr LayoutLine mixLongLines[] = {mixLongTop, mixLongRow1, mixLongRow2, longBottom};
constexpr LabelLayout basicLong{basicLongLines, slowClosing};
constexpr LabelLayout mixLong{mixLongLines, mixQualityClosing};
// By styleSize: NLQ, Fett, Mix, Normal, Klein.
constexpr auto longStyles = sharedStylesAnd(&basicLong, &mixLong,
                                            {smallBefore, &basicLong, smallAfter});
constexpr uint8_t longGap = 2;

// The nine expanded characters take 18 columns, so the │ after them stands under the ╤.
// ╒═══════════════════╤══════════╕
// │   VHS    (wide)   │  ZAK 7.0 │
// │  VIDEO   (wide)   │    VHS   │
// ├───────────────────┴──────────┤
// │                       title1 │
// │      runtime1     ageRating1 │
// ├──────────────────────────────┤
// │                       title2 │
// │      runtime2     ageRating2 │
// ├──────────────────────────────┤
// │        Datum:  7. 7.1993     │
// ╘══════════════════════════════╛
#define VHS_TOP "\xD5\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB8"
#define VHS_MAKER " \xB3  ZAK 7.0 \xB3"
#define VHS_KIND " \xB3    VHS   \xB3"
constexpr LayoutItem vhsTop[] = {cmds(slowOpening), text(VHS_TOP)};
constexpr LayoutItem vhsWord[] = {text("\xB3"), cmd(Op::expandedOn), text("   VHS   "),
                                  cmd(Op::expandedOff), text(VHS_MAKER)};
constexpr LayoutItem videoWord[] = {text("\xB3"), cmd(Op::expandedOn), text("  VIDEO  "),
                                    cmd(Op::expandedOff), text(VHS_KIND)};
constexpr LayoutItem vhsJoin[] = {text("\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4")};
constexpr LayoutItem vhsTitle1[] = {text("\xB3"), value(title1, 29), text(" \xB3")};
constexpr LayoutItem vhsTimes1[] = {text("\xB3"), value(runtime1, 14), value(ageRating1, 15),
                                    text(" \xB3")};
constexpr LayoutItem vhsRule[] = {text("\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4")};
constexpr LayoutItem vhsTitle2[] = {text("\xB3"), value(title2, 29), text(" \xB3")};
constexpr LayoutItem vhsTimes2[] = {text("\xB3"), value(runtime2, 14), value(ageRating2, 15),
                                    text(" \xB3")};
constexpr LayoutItem vhsDate[] = {text("\xB3        Datum: "), value(date), text("     \xB3")};
constexpr LayoutItem vhsBottom[] = {text("\xD4\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBE")};

// Mix: the big words and the titles in bold.
constexpr LayoutItem mixVhsTop[] = {cmds(mixQualityOpening), text(VHS_TOP)};
constexpr LayoutItem mixVhsWord[] = {text("\xB3"), cmd(Op::boldOn), cmd(Op::expandedOn),
                                     text("   VHS   "), cmd(Op::expandedOff), cmd(Op::boldOff),
                                     text(VHS_MAKER)};
constexpr LayoutItem mixVideoWord[] = {text("\xB3"), cmd(Op::boldOn), cmd(Op::expandedOn),
                                       text("  VIDEO  "), cmd(Op::expandedOff), cmd(Op::boldOff),
                                       text(VHS_KIND)};
constexpr LayoutItem mixVhsTitle1[] = {text("\xB3"), cmd(Op::boldOn), value(title1, 29),
                                       cmd(Op::boldOff), text(" \xB3")};
constexpr LayoutItem mixVhsTitle2[] = {text("\xB3"), cmd(Op::boldOn), value(title2, 29),
                                       cmd(Op::boldOff), text(" \xB3")};

// Small: condensed throughout, the words spaced out instead of expanded.
constexpr Op smallOpening[] = {Op::slowPrintOn, Op::unidirectionalOn, Op::condensedOn};
constexpr Op smallClosing[] = {Op::condensedOff, Op::slowPrintOff, Op::bidirectionalOn};
constexpr LayoutItem smallVhsTop[] = {cmds(smallOpening), text(VHS_TOP)};
constexpr LayoutItem smallVhsWord[] = {text("\xB3       V H S       \xB3  ZAK 7.0 \xB3")};
constexpr LayoutItem smallVideoWord[] = {text("\xB3     V I D E O     \xB3    VHS   \xB3")};

constexpr LayoutLine basicVhsLines[] = {vhsTop,    vhsWord,   videoWord, vhsJoin,
                                        vhsTitle1, vhsTimes1, vhsRule,   vhsTitle2,
                                        vhsTimes2, vhsRule,   vhsDate,   vhsBottom};
constexpr LayoutLine mixVhsLines[] = {mixVhsTop,    mixVhsWord, mixVideoWord, vhsJoin,
                                      mixVhsTitle1, vhsTimes1,  vhsRule,      mixVhsTitle2,
                                      vhsTimes2,    vhsRule,    vhsDate,      vhsBottom};
constexpr LayoutLine smallVhsLines[] = {smallVhsTop, smallVhsWord, smallVideoWord, vhsJoin,
                                        vhsTitle1,   vhsTimes1,    vhsRule,        vhsTitle2,
                                        vhsTimes2,   vhsRule,      vhsDate,        vhsBottom};
constexpr LabelLayout basicVhs{basicVhsLines, slowClosing};
constexpr LabelLayout mixVhs{mixVhsLines, mixQualityClosing};
constexpr LabelLayout smallVhs{smallVhsLines, smallClosing};
// By styleSize: NLQ, Fett, Mix, Normal, Klein.
constexpr auto vhsStyles = sharedStylesAnd(&basicVhs, &mixVhs, {{}, &smallVhs, {}});
constexpr uint8_t vhsGap = 1;

bool printVideoLabel(std::span<const LabelStyle> styles, uint8_t gap,
                     const records::LongVhsLabelData& label) {
    const std::string values[] = {
        label.title1.str(), label.runtime1.str(), label.ageRating1.str(),
        label.title2.str(), label.runtime2.str(), label.ageRating2.str(),
        printer::todaysPrintDate(),
    };
    return printChosenLabel(styles, label.styleSize, values, gap);
}

}  // namespace

bool printLongVhsLabel(const records::LongVhsLabelData& label) {
    return printVideoLabel(longStyles, longGap, label);
}

bool printVhsLabel(const records::VhsLabelData& label) {
    return printVideoLabel(vhsStyles, vhsGap, label);
}

}  // namespace labels
