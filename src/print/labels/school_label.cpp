/*
 * Prints a framed label with four captioned fields. The record's fields are copied into an array
 * by SchoolValue, the layouts name the same indexes, and styleSize selects the layout and the
 * commands around the job. Each copy sends its opening commands in the top border and its closing
 * ones after the gap, so they belong in pairs: top with slowClosing, mixTop with
 * mixQualityClosing.
 */
#include "print/labels/school_label.h"

#include <string>

#include "print/labels/label_commands.h"
#include "print/labels/label_style.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace commands;

// Indexes shared by the layouts and the array in printSchoolLabel; valueCount has to stay last, as
// it sizes that array.
enum SchoolValue : uint8_t { name, subject, school, schoolClass, valueCount };

constexpr std::string_view schoolTop = "┌───────────────────────────────────────┐"_cp;
constexpr std::string_view fieldEnd = "   ║ │"_cp;
constexpr LayoutItem top[] = {cmds(slowOpening), text(schoolTop)};
constexpr LayoutItem frameTop[] = {text("│ ╔═══════════════════════════════════╗ │"_cp)};
constexpr LayoutItem rule[] = {text("│ ║ ───────────────────────────────── ║ │"_cp)};
constexpr LayoutItem frameBottom[] = {text("│ ╚═══════════════════════════════════╝ │"_cp)};
constexpr LayoutItem bottom[] = {text("└───────────────────────────────────────┘"_cp)};

constexpr std::string_view captionName = "│ ║ NAMEN : "_cp;
constexpr std::string_view captionSubject = "│ ║ FACH  : "_cp;
constexpr std::string_view captionSchool = "│ ║ SCHULE: "_cp;
constexpr std::string_view captionClass = "│ ║ KLASSE: "_cp;
// Caption 12, value 23 and end 6 columns make the 41 of the border. "Anna" gets 19 blanks in
// front; alignRight does not cut, so a value over 23 characters would push the right border out.
#define FIELD_LINE(line, caption, field) constexpr LayoutItem line[] = {text(caption), value(field, 23), text(fieldEnd)}
FIELD_LINE(nameLine, captionName, name);
FIELD_LINE(subjectLine, captionSubject, subject);
FIELD_LINE(schoolLine, captionSchool, school);
FIELD_LINE(classLine, captionClass, schoolClass);
#undef FIELD_LINE

// Mix: the fields in bold, the rest in letter quality and italics.
constexpr LayoutItem mixTop[] = {cmds(mixQualityOpening), text(schoolTop)};
// Only the value stands between boldOn and boldOff; the commands print nothing themselves, so the
// row still has 41 characters.
#define MIX_FIELD_LINE(line, caption, field)                                                                      \
    constexpr LayoutItem line[] = {text(caption),    cmd(Op::condensedOff),    cmd(Op::boldOn), value(field, 23), \
                                   cmd(Op::boldOff), cmd(Op::letterQualityOn), text(fieldEnd)}
MIX_FIELD_LINE(mixNameLine, captionName, name);
MIX_FIELD_LINE(mixSubjectLine, captionSubject, subject);
MIX_FIELD_LINE(mixSchoolLine, captionSchool, school);
MIX_FIELD_LINE(mixClassLine, captionClass, schoolClass);
#undef MIX_FIELD_LINE

constexpr LayoutLine basicLines[] = {top,        frameTop, nameLine,  rule,        subjectLine,
                                     schoolLine, rule,     classLine, frameBottom, bottom};
// The frame rows carry no commands, so both layouts can share them.
constexpr LayoutLine mixLines[] = {mixTop,        frameTop, mixNameLine,  rule,        mixSubjectLine,
                                   mixSchoolLine, rule,     mixClassLine, frameBottom, bottom};
constexpr LabelLayout basic{basicLines, slowClosing};
constexpr LabelLayout mix{mixLines, mixQualityClosing};

// By styleSize: NLQ, Klein (the small label, 59 x 38 mm), Mix.
constexpr printer::LabelSize bookSize{105, 38};
// Klein uses the same layout as NLQ; only the commands around the job and the size differ.
constexpr LabelStyle styles[] = {
    {nlqBefore, &basic, nlqAfter, bookSize},
    {smallBefore, &basic, smallAfter, {59, 38}},
    {{}, &mix, {}, bookSize},
};
constexpr uint8_t gap = 1;

}  // namespace

int64_t printSchoolLabel(printer::PrintJob& job, const records::SchoolLabelData& label, double& copyCount) {
    std::string values[valueCount];
    values[name] = label.name.str();
    values[subject] = label.subject.str();
    values[school] = label.school.str();
    values[schoolClass] = label.schoolClass.str();
    return printChosenJob(job, styles, label.styleSize, values, gap, copyCount);
}

}  // namespace labels
