// The help viewer: wrapping to its width, cross references cycled both ways and followed,
// mouse selection, and the no-help topic.
#include "accessories/help_viewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "accessories/help_layout.h"
#include "help_compiler/help_source.h"
#include "terminal/key_codes.h"
#include "text/cp437_literal.h"
#include "ui/event.h"
#include "ui/group.h"

using namespace accessories;
using namespace cp437::literals;

namespace {

// Compiles the source and reads the written bytes back through HelpFile, so the viewer tests work
// on a real help file image without touching the disk. A source error is recorded as a failure,
// but the test goes on with whatever was compiled.
std::shared_ptr<const HelpFile> compiled(const char* source) {
    const helpc::CompiledHelp help = helpc::compileHelpSource(source);
    EXPECT_TRUE(help.errors.empty());
    return std::make_shared<HelpFile>(helpc::writeHelpFile(help.topics));
}

std::vector<std::string> texts(const std::vector<HelpLine>& lines) {
    std::vector<std::string> out;
    for (const HelpLine& l : lines) out.push_back(l.text);
    return out;
}

HelpTopic topicOf(const char* source, uint16_t context = 1) { return compiled(source)->topic(context); }

// A leading blank makes a line fixed, laid out as it stands; text that starts at the margin forms
// a paragraph that is wrapped to the width.
constexpr const char* prose = ".topic 1\n"
                              " Kopf\n"
                              "\n"
                              "Ein Etikett hat sechs Zeilen und eine Stückzahl; siehe Drucker.\n";

// The paragraph's first line at width 48 is exactly 48 columns long, so a line may fill the whole
// width; this holds only because ü counts as one column. At width 20, "Ein Etikett hat" takes 15
// columns and " sechs" would make 21, so the break comes before it.
TEST(HelpLayout, WrappedParagraphsFollowTheWidthFixedLinesDoNot) {
    const HelpTopic t = topicOf(prose);
    EXPECT_EQ(texts(layoutHelpTopic(t, 48)),
              (std::vector<std::string>{" Kopf", "", "Ein Etikett hat sechs Zeilen und eine Stückzahl;"_cp.data(),
                                        "siehe Drucker."}));
    EXPECT_EQ(texts(layoutHelpTopic(t, 20)),
              (std::vector<std::string>{" Kopf", "", "Ein Etikett hat", "sechs Zeilen und", "eine Stückzahl;"_cp.data(),
                                        "siehe Drucker."}));
}

TEST(HelpLayout, AWordLongerThanTheLineIsCutAndPositionsStayTrue) {
    const HelpTopic t = topicOf(".topic 1\nab Donaudampfschifffahrt x\n");
    const std::vector<HelpLine> lines = layoutHelpTopic(t, 8);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"ab", "Donaudam", "pfschiff", "fahrt x"}));
    const std::string all = t.text();
    for (const HelpLine& l : lines) EXPECT_EQ(all.substr(l.position, l.text.size()), l.text);
    EXPECT_EQ(placeOfPosition(lines, 2).line, -1) << "the blank dropped at the break";
    EXPECT_EQ(placeOfPosition(lines, 12).line, 2);
    EXPECT_EQ(placeOfPosition(lines, 12).column, 1);
}

// Three references on separate lines of a narrow viewer, then one that leads back.
constexpr const char* linked = ".topic 1 eins\n"
                               "{Erster:zwei} Text {Zweiter:drei} Text {Dritter:eins}\n"
                               ".topic 2 zwei\n"
                               "Hier ist zwei, {zurück:eins}.\n"
                               ".topic 3 drei\n"
                               "Drei ohne Verweis.\n";

ui::Event key(uint16_t code) { return ui::Event::key(code); }

// Sends one key and requires the viewer to clear the event. That includes keys without any effect,
// such as Tab and Enter in a topic without references.
void press(HelpViewer& v, uint16_t code) {
    ui::Event e = key(code);
    v.handleEvent(e);
    EXPECT_EQ(e.what, ui::evNothing) << "key " << code << " taken";
}

// selected() is an index into the topic's references, 0 to 2 here in the order of the text.
TEST(HelpViewerKeys, TabAndShiftTabCycleAndWrapBothWays) {
    HelpViewer v(ui::Rect(0, 0, 14, 5), nullptr, compiled(linked), 1);
    EXPECT_EQ(v.selected(), 0) << "the first reference at start";
    press(v, term::kbTab);
    EXPECT_EQ(v.selected(), 1);
    press(v, term::kbTab);
    EXPECT_EQ(v.selected(), 2);
    press(v, term::kbTab);
    EXPECT_EQ(v.selected(), 0) << "after the last comes the first";
    press(v, term::kbShiftTab);
    EXPECT_EQ(v.selected(), 2) << "before the first comes the last";
    press(v, term::kbShiftTab);
    EXPECT_EQ(v.selected(), 1);
}

TEST(HelpViewerKeys, EnterFollowsTheSelectedReference) {
    HelpViewer v(ui::Rect(0, 0, 30, 5), nullptr, compiled(linked), 1);
    press(v, term::kbTab);
    press(v, term::kbEnter);
    // One Tab moved the selection from "Erster" to "Zweiter", whose target "drei" is topic 3.
    EXPECT_EQ(v.context(), 3);
    EXPECT_EQ(v.lines().front().text, "Drei ohne Verweis.");
    // -1 means that nothing is selected, and Enter must then leave the context alone.
    EXPECT_EQ(v.selected(), -1) << "a topic without references";
    press(v, term::kbTab);  // nothing to select, nothing happens
    press(v, term::kbEnter);
    EXPECT_EQ(v.context(), 3);
}

// "Erster" leads to topic 2, whose only reference "zurück" leads back to topic 1. The second Enter
// works without a Tab only because the new topic starts with its reference 0 selected.
TEST(HelpViewerKeys, FollowingStartsTheNewTopicAtItsTopWithItsFirstReference) {
    HelpViewer v(ui::Rect(0, 0, 30, 5), nullptr, compiled(linked), 1);
    press(v, term::kbEnter);
    EXPECT_EQ(v.context(), 2);
    EXPECT_EQ(v.selected(), 0);
    press(v, term::kbEnter);
    EXPECT_EQ(v.context(), 1);
    EXPECT_EQ(v.delta().y, 0);
}

TEST(HelpViewerKeys, TheSelectedReferenceIsScrolledIntoView) {
    // Width 8: each reference and each "Text" on a line of its own.
    HelpViewer v(ui::Rect(0, 0, 8, 2), nullptr, compiled(linked), 1);
    ASSERT_EQ(texts(v.lines()), (std::vector<std::string>{"Erster", "Text", "Zweiter", "Text", "Dritter"}));
    press(v, term::kbTab);
    EXPECT_EQ(v.delta().y, 1) << "Zweiter on the second row";
    press(v, term::kbTab);
    EXPECT_EQ(v.delta().y, 3);
    press(v, term::kbTab);
    EXPECT_EQ(v.delta().y, 0);
}

TEST(HelpViewerTopics, ATopicOpensAtItsTopThoughItsFirstReferenceLiesBelow) {
    HelpViewer v(ui::Rect(0, 0, 20, 3), nullptr,
                 compiled(".topic 1\n eins\n zwei\n drei\n vier\n fünf\n\nSiehe {Ende:1}.\n"), 1);
    EXPECT_EQ(v.selected(), 0);
    EXPECT_EQ(v.delta().y, 0) << "the reference is on line 7 of a view of 3";
    // With a single reference Tab wraps from 0 to 0, yet it must still scroll. The reference has
    // line index 6, so a view of three rows shows it at the bottom with an offset of 6 - 2 = 4.
    press(v, term::kbTab);
    EXPECT_EQ(v.delta().y, 4) << "the first Tab brings it into view";
}

TEST(HelpViewerTopics, AContextWithoutTopicShowsTheEnglishNote) {
    // The topics of the source are 1 to 3, so these are the numbers just below and just above them
    // and one far away.
    for (uint16_t context : {0, 4, 999}) {
        HelpViewer v(ui::Rect(0, 0, 48, 16), nullptr, compiled(linked), context);
        EXPECT_EQ(texts(v.lines()), (std::vector<std::string>{"", " No help available in this context."})) << context;
        EXPECT_EQ(v.selected(), -1);
    }
    // Without any help file the viewer must show the same two-line note.
    HelpViewer none(ui::Rect(0, 0, 48, 16), nullptr, nullptr, 1);
    EXPECT_EQ(none.lines().size(), 2u);
}

TEST(HelpViewerMouse, AClickSelectsADoubleClickFollows) {
    // In a group that gives it the focus, as its window does.
    ui::Group owner(ui::Rect(0, 0, 20, 10));
    // The group owns the viewer, and the reference stays valid as long as the group does. Five
    // rows hold all five lines at width 8, so a mouse row equals a line index, and both views
    // start at (0,0), so their coordinates agree.
    HelpViewer& v = owner.insert(std::make_unique<HelpViewer>(ui::Rect(0, 0, 8, 5), nullptr, compiled(linked), 1));
    ui::Event click = ui::Event::mouseEvent(ui::evMouseDown, {2, 2});  // on "Zweiter"
    v.handleEvent(click);
    EXPECT_EQ(v.selected(), 1);
    EXPECT_EQ(v.context(), 1);
    ui::Event plain = ui::Event::mouseEvent(ui::evMouseDown, {1, 1});  // on "Text"
    v.handleEvent(plain);
    EXPECT_EQ(v.selected(), 1) << "a click beside the references changes nothing";
    // "Dritter" is reference 2, so a selection of 0 afterwards can only come from the topic being
    // opened anew, although its number stays the same.
    ui::Event twice = ui::Event::mouseEvent(ui::evMouseDown, {0, 4}, 1, true);  // "Dritter"
    v.handleEvent(twice);
    EXPECT_EQ(v.context(), 1) << "Dritter leads to this same topic";
    EXPECT_EQ(v.selected(), 0) << "shown again from its first reference";
    ui::Event first = ui::Event::mouseEvent(ui::evMouseDown, {3, 0}, 1, true);
    v.handleEvent(first);
    EXPECT_EQ(v.context(), 2);
}

TEST(HelpViewerMouse, TheWheelScrollsThreeLinesANotchWithinTheTopic) {
    // Twelve fixed lines in a view of four rows: at most eight lines down.
    std::string source = ".topic 1\n";
    for (int i = 1; i <= 12; ++i) source += " Zeile " + std::to_string(i) + "\n";
    ui::Group owner(ui::Rect(0, 0, 20, 10));
    HelpViewer& v =
        owner.insert(std::make_unique<HelpViewer>(ui::Rect(0, 0, 20, 4), nullptr, compiled(source.c_str()), 1));
    // The event goes through the group, which has to pass it on to the viewer under the mouse. The
    // viewer must take it even when it can scroll no further, as in the last turns upward.
    const auto turn = [&](int notch) {
        ui::Event e = ui::Event::mouseEvent(ui::evMouseWheel, {3, 2});
        e.mouse.wheel = static_cast<int8_t>(notch);
        owner.handleEvent(e);
        EXPECT_EQ(e.what, ui::evNothing) << "the viewer takes the wheel";
    };
    turn(1);
    EXPECT_EQ(v.delta().y, 3);
    // From 3 the offset goes to 6 and would then be 9, but twelve lines in four rows allow only 12
    // - 4 = 8. Turning back starts from that limit and gives 5.
    turn(1);
    turn(1);
    EXPECT_EQ(v.delta().y, 8) << "the last line stays on the bottom row";
    turn(-1);
    EXPECT_EQ(v.delta().y, 5);
    // Four turns from 5 lead to 2, then 0, and stay there.
    for (int i = 0; i < 4; ++i) turn(-1);
    EXPECT_EQ(v.delta().y, 0);
}

TEST(HelpViewerKeys, SidewaysScrollingStopsAtColumn78) {
    // A fixed line of 100 columns: its last two columns are never shown.
    const std::string line(100, 'x');
    HelpViewer v(ui::Rect(0, 0, 20, 3), nullptr, compiled((".topic 1\n " + line + "\n").c_str()), 1);
    // 58 presses bring the right edge to column 78, since the view is 20 wide; the remaining ones
    // push against the limit. The step back to 77 shows that those extra presses were not stored
    // up.
    for (int i = 0; i < 100; ++i) press(v, term::kbRight);
    EXPECT_EQ(v.delta().x + 20, 78);
    press(v, term::kbLeft);
    EXPECT_EQ(v.delta().x + 20, 77);
    HelpViewer narrow(ui::Rect(0, 0, 20, 3), nullptr, compiled(".topic 1\n kurz\n"), 1);
    // " kurz" is narrower than the view, so the offset stays 0, though the key still has to be
    // taken.
    press(narrow, term::kbRight);
    EXPECT_EQ(narrow.delta().x, 0) << "nothing to scroll over";
}

// Changing the bounds must lay the topic out again, not just redraw it: the same text gives four
// lines at width 48 and six at width 20, as in the layout test above.
TEST(HelpViewerTopics, ANewWidthWrapsAgain) {
    HelpViewer v(ui::Rect(0, 0, 48, 16), nullptr, compiled(prose), 1);
    EXPECT_EQ(v.lines().size(), 4u);
    v.changeBounds(ui::Rect(0, 0, 20, 16));
    EXPECT_EQ(v.lines().size(), 6u);
}

}  // namespace
