#include "print/labels/school_label.h"

#include <string>

#include "print/labels/label_commands.h"
#include "print/labels/label_style.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace commands;

enum SchoolValue : uint8_t { name, subject, school, schoolClass };

// ┌───────────────────────────────────────┐
// │ ╔═══════════════════════════════════╗ │
// │ ║ NAMEN :                    name   ║ │
// │ ║ ───────────────────────────────── ║ │
// │ ║ FACH  :                 subject   ║ │
// │ ║ SCHULE:                  school   ║ │
// │ ║ ───────────────────────────────── ║ │
// │ ║ KLASSE:             schoolClass   ║ │
// │ ╚═══════════════════════════════════╝ │
// └───────────────────────────────────────┘
#define SCHOOL_TOP "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF"
#define FIELD_END "   \xBA \xB3"
constexpr LayoutItem top[] = {cmds(slowOpening), text(SCHOOL_TOP)};
constexpr LayoutItem frameTop[] = {text("\xB3 \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB \xB3")};
constexpr LayoutItem rule[] = {text("\xB3 \xBA \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 \xBA \xB3")};
constexpr LayoutItem frameBottom[] = {text("\xB3 \xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC \xB3")};
constexpr LayoutItem bottom[] = {text("\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9")};

#define CAPTION_NAME "\xB3 \xBA NAMEN : "
#define CAPTION_SUBJECT "\xB3 \xBA FACH  : "
#define CAPTION_SCHOOL "\xB3 \xBA SCHULE: "
#define CAPTION_CLASS "\xB3 \xBA KLASSE: "
#define FIELD_LINE(line, caption, field) \
    constexpr LayoutItem line[] = {text(caption), value(field, 23), text(FIELD_END)}
FIELD_LINE(nameLine, CAPTION_NAME, name);
FIELD_LINE(subjectLine, CAPTION_SUBJECT, subject);
FIELD_LINE(schoolLine, CAPTION_SCHOOL, school);
FIELD_LINE(classLine, CAPTION_CLASS, schoolClass);
#undef FIELD_LINE

// Mix: the fields in bold, the rest in letter quality and italics.
constexpr LayoutItem mixTop[] = {cmds(mixQualityOpening), text(SCHOOL_TOP)};
#define MIX_FIELD_LINE(line, caption, field)                                                 \
    constexpr LayoutItem line[] = {text(caption),    cmd(Op::condensedOff), cmd(Op::boldOn), \
                                   value(field, 23), cmd(Op::boldOff),      cmd(Op::letterQualityOn), \
                                   text(FIELD_END)}
MIX_FIELD_LINE(mixNameLine, CAPTION_NAME, name);
MIX_FIELD_LINE(mixSubjectLine, CAPTION_SUBJECT, subject);
MIX_FIELD_LINE(mixSchoolLine, CAPTION_SCHOOL, school);
MIX_FIELD_LINE(mixClassLine, CAPTION_CLASS, schoolClass);
#undef MIX_FIELD_LINE

constexpr LayoutLine basicLines[] = {top,        frameTop, nameLine,  rule,        subjectLine,
                                     schoolLine, rule,     classLine, frameBottom, bottom};
constexpr LayoutLine mixLines[] = {mixTop,        frameTop, mixNameLine,  rule,        mixSubjectLine,
                                   mixSchoolLine, rule,     mixClassLine, frameBottom, bottom};
constexpr LabelLayout basic{basicLines, slowClosing};
constexpr LabelLayout mix{mixLines, mixQualityClosing};

// By styleSize: NLQ, Klein, Mix.
constexpr LabelStyle styles[] = {
    {nlqBefore, &basic, nlqAfter},
    {smallBefore, &basic, smallAfter},
    {{}, &mix, {}},
};
constexpr uint8_t gap = 1;

}  // namespace

int64_t printSchoolLabel(const records::SchoolLabelData& label, double& copyCount) {
    const std::string values[] = {label.name.str(), label.subject.str(), label.school.str(),
                                  label.schoolClass.str()};
    return printChosenJob(styles, label.styleSize, values, gap, copyCount);
}

}  // namespace labels
