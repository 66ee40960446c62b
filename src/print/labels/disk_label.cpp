#include "print/labels/disk_label.h"

#include <array>
#include <span>

#include "print/labels/label_commands.h"
#include "print/labels/label_style.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace commands;

enum DiskValue : uint8_t { number, programName, programVersion, copyrightNote, typeText, date };

struct DiskLabelKind {
    std::span<const LabelStyle> styles;
    std::array<uint8_t, 2> gapLines;  // empty lines after a label for labelGap 0 and 1
};

// The disk labels' Mix and Long layouts: double-struck, italic and in letter quality.
constexpr Op mixOpening[] = {Op::slowPrintOn,    Op::unidirectionalOn, Op::condensedOff,
                             Op::italicOn,       Op::doubleStrikeOn,   Op::letterQualityOn};
constexpr Op mixClosing[] = {Op::condensedOn,     Op::italicOff,        Op::boldOff,
                             Op::doubleStrikeOff, Op::letterQualityOff, Op::slowPrintOff,
                             Op::bidirectionalOn};

// 3½-inch label, 71 x 59 (the Long style 71 x 70):
// ╒════════════════╤═════════╕
// │   █▒▒▒▒▒▒█  D  │ ZAK 7.0 │
// │   █▒▒▒▒▒▒█  I  ├─────────┤
// │   ██▀▀▀▀██  S  │ 3½"  HD │
// │   ██ █  ██  K  ├─────────┤
// │   ▀▀────▀▀     │   number │
// ├────────────────┴─────────┤
// │              programName │
// │           programVersion │
// ├──────────────────────────┤
// │            copyrightNote │
// ├──────────────────────────┤
// │   Datum:  7. 7.1993      │
// ╘══════════════════════════╛
constexpr LayoutItem top35[] = {cmds(slowOpening), text("\xD5\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB8")};
constexpr LayoutItem disk1[] = {text("\xB3   \xDB\xB1\xB1\xB1\xB1\xB1\xB1\xDB  D  \xB3 ZAK 7.0 \xB3")};
constexpr LayoutItem disk2[] = {text("\xB3   \xDB\xB1\xB1\xB1\xB1\xB1\xB1\xDB  I  \xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4")};
constexpr LayoutItem disk3[] = {text("\xB3   \xDB\xDB\xDF\xDF\xDF\xDF\xDB\xDB  S  \xB3 3\xAB\"  "), value(typeText), text(" \xB3")};
constexpr LayoutItem disk4[] = {text("\xB3   \xDB\xDB \xDB  \xDB\xDB  K  \xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4")};
constexpr LayoutItem disk5[] = {text("\xB3   \xDF\xDF\xC4\xC4\xC4\xC4\xDF\xDF     \xB3"), value(number, 8), text(" \xB3")};
constexpr LayoutItem split35[] = {text("\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4")};
constexpr LayoutItem name35[] = {text("\xB3"), value(programName, 25), text(" \xB3")};
constexpr LayoutItem version35[] = {text("\xB3"), value(programVersion, 25), text(" \xB3")};
constexpr LayoutItem rule35[] = {text("\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4")};
constexpr LayoutItem note35[] = {text("\xB3"), value(copyrightNote, 25), text(" \xB3")};
constexpr LayoutItem date35[] = {text("\xB3   Datum: "), value(date), text("      \xB3")};
constexpr LayoutItem bottom35[] = {text("\xD4\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBE")};

constexpr LayoutItem mixTop35[] = {cmds(mixOpening), text("\xD5\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB8")};
constexpr LayoutItem mixName35[] = {text("\xB3"), cmd(Op::boldOn), value(programName, 25),
                                    cmd(Op::boldOff), text(" \xB3")};
constexpr LayoutItem mixVersion35[] = {text("\xB3"), cmd(Op::boldOn), value(programVersion, 25),
                                       cmd(Op::boldOff), text(" \xB3")};
constexpr LayoutItem mixDate35[] = {text("\xB3"), cmd(Op::boldOn), text("   Datum: "), value(date),
                                    cmd(Op::boldOff), text("      \xB3")};

// The taller label: write-protect notes above the disk picture, the » at the slider.
constexpr LayoutItem longTop35[] = {cmds(mixOpening), text("\xD5\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB8")};
constexpr LayoutItem writeOn35[] = {text("\xB3           "), cmd(Op::boldOn), cmd(Op::subscriptOn),
                                    text("Schreiben Ein \xAF"), cmd(Op::letterQualityOn),
                                    cmd(Op::boldOff), cmd(Op::subscriptOff), text("\xB3")};
constexpr LayoutItem writeOff35[] = {text("\xB3           "), cmd(Op::boldOn), cmd(Op::superscriptOn),
                                     text("Schreiben Aus \xAF"), cmd(Op::letterQualityOn),
                                     cmd(Op::boldOff), cmd(Op::superscriptOff), text("\xB3")};
constexpr LayoutItem longJoin35[] = {text("\xC6\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB5")};
constexpr LayoutItem longNote35[] = {text("\xB3"), cmd(Op::boldOn), cmd(Op::subscriptOn),
                                     value(copyrightNote, 25), cmd(Op::boldOff),
                                     cmd(Op::subscriptOff), text(" \xB3")};

constexpr LayoutLine basic35Lines[] = {
    top35, disk1, disk2, disk3, disk4, disk5, split35, name35, version35, rule35, note35,
    rule35, date35, bottom35,
};
constexpr LayoutLine mix35Lines[] = {
    mixTop35, disk1, disk2, disk3, disk4, disk5, split35, mixName35, mixVersion35, rule35,
    note35, rule35, mixDate35, bottom35,
};
constexpr LayoutLine long35Lines[] = {
    longTop35, writeOn35, writeOff35, longJoin35, disk1, disk2, disk3, disk4, disk5, split35,
    mixName35, mixVersion35, rule35, longNote35, rule35, mixDate35, bottom35,
};

constexpr LabelLayout basic35{basic35Lines, slowClosing};
constexpr LabelLayout mix35{mix35Lines, mixClosing};
constexpr LabelLayout long35{long35Lines, mixClosing};

// By styleSize: NLQ, Fett, Mix, Normal, Lang.
constexpr LabelStyle styles35[] = {
    {nlqBefore, &basic35, nlqAfter},
    {boldBefore, &basic35, boldAfter},
    {{}, &mix35, {}},
    {normalBefore, &basic35, normalAfter},
    {{}, &long35, {}},
};

// 5¼-inch label, 89 x 36 (Klein 49 x 36):
// ╓───────┬──────────┬───────╖
// ║5¼" HD │ 7. 7.1993│ number║
// ╟───────┴──────────┴───────╢
// ║              programName ║
// ║           programVersion ║
// ╟──────────────────────────╢
// ║            copyrightNote ║
// ╙──────────────────────────╜
constexpr LayoutItem top525[] = {cmds(slowOpening), text("\xD6\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB7")};
constexpr LayoutItem head525[] = {text("\xBA" "5\xAC\" "), value(typeText), text(" \xB3"), value(date),
                                  text("\xB3"), value(number, 7), text("\xBA")};
constexpr LayoutItem split525[] = {text("\xC7\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB6")};
constexpr LayoutItem name525[] = {text("\xBA"), value(programName, 25), text(" \xBA")};
constexpr LayoutItem version525[] = {text("\xBA"), value(programVersion, 25), text(" \xBA")};
constexpr LayoutItem rule525[] = {text("\xC7\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB6")};
constexpr LayoutItem note525[] = {text("\xBA"), value(copyrightNote, 25), text(" \xBA")};
constexpr LayoutItem bottom525[] = {text("\xD3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBD")};

constexpr LayoutItem mixTop525[] = {cmds(mixOpening), text("\xD6\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB7")};
constexpr LayoutItem mixHead525[] = {text("\xBA"), cmd(Op::boldOn), text("5\xAC\" "), value(typeText),
                                     text(" "), cmd(Op::boldOff), text("\xB3"), value(date),
                                     text("\xB3"), value(number, 7), text("\xBA")};
constexpr LayoutItem mixName525[] = {text("\xBA"), cmd(Op::boldOn), value(programName, 25),
                                     cmd(Op::boldOff), text(" \xBA")};
constexpr LayoutItem mixVersion525[] = {text("\xBA"), cmd(Op::boldOn), value(programVersion, 25),
                                        cmd(Op::boldOff), text(" \xBA")};

constexpr LayoutLine basic525Lines[] = {
    top525, head525, split525, name525, version525, rule525, note525, bottom525,
};
constexpr LayoutLine mix525Lines[] = {
    mixTop525, mixHead525, split525, mixName525, mixVersion525, rule525, note525, bottom525,
};

constexpr LabelLayout basic525{basic525Lines, slowClosing};
constexpr LabelLayout mix525{mix525Lines, mixClosing};

// By styleSize: NLQ, Fett, Mix, Normal, Klein.
constexpr LabelStyle styles525[] = {
    {nlqBefore, &basic525, nlqAfter},
    {boldBefore, &basic525, boldAfter},
    {{}, &mix525, {}},
    {normalBefore, &basic525, normalAfter},
    {smallBefore, &basic525, smallAfter},
};

constexpr DiskLabelKind label35{styles35, {1, 0}};
constexpr DiskLabelKind label525{styles525, {2, 1}};

int64_t printDiskLabel(const DiskLabelKind& kind, const records::DiskLabel35Data& label,
                       double& copyCount) {
    const std::string values[] = {
        label.number.str(),        label.programName.str(),     label.programVersion.str(),
        label.copyrightNote.str(), diskTypeText(label.diskType), printer::todaysPrintDate(),
    };
    return printChosenJob(kind.styles, label.styleSize, values,
                          kind.gapLines[label.labelGap == 0 ? 0 : 1], copyCount);
}

}  // namespace

std::string diskTypeText(records::Choice diskType) { return diskType == 0 ? "HD" : "DD"; }

int64_t printDiskLabel35(const records::DiskLabel35Data& label, double& copyCount) {
    return printDiskLabel(label35, label, copyCount);
}

int64_t printDiskLabel525(const records::DiskLabel525Data& label, double& copyCount) {
    return printDiskLabel(label525, label, copyCount);
}

}  // namespace labels
