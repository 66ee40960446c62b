// Every entry dialog against its expected layout: title, place, Tab order, field lengths,
// the record in and out, and every way of cancelling.
#include "dialogs/entry_dialog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/input_field.h"
#include "records/record_index.h"
#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/label.h"
#include "ui/radio_buttons.h"

namespace dialogs {
namespace {

using namespace cp437::literals;

// A dialog as the user meets it. Tab stops from the first focused control on:
// "Label:N" a text field taking N characters, "(Label):N" radio buttons with N items under that
// label, "[Title]" a button.
struct Expected {
    const char* title;
    // Left, top, right and bottom in desktop coordinates, compared with the open dialog's
    // getBounds().
    ui::Rect bounds;
    // Labels and button titles are compared byte for byte, including the tildes around a button's
    // hot key. The stops that are not buttons must come in the order of the record's fields, as
    // the tests count the two in step.
    const char* tabStops;
};

// In menu order, as the records are listed.
const Expected expectedDialogs[] = {
    {"Disketten Etikett 3.5",
     {10, 1, 73, 19},
     // clang-format off
     "Nummer:8|Anzahl:8|(Schriftart / Größe):5|Programm Namen:25|Programm Version:25|"
     "Copyright Vermerk:25|(Disketten - Art):2|(Abstand in mm.):2|[~O~K]|[~A~bbruch]"_cp.data()},
    {"Disketten Etikett 5.25", {10, 1, 73, 19},
     "Nummer:8|Anzahl:8|(Schriftart / Größe):5|Programm Namen:25|Programm Version:25|"
     // clang-format on
     "Copyright Vermerk:25|(Disketten - Art):2|(Abstand in mm.):2|[~O~K]|[~A~bbruch]"_cp.data()},
    {"Diskettenhülle"_cp.data(),
     {16, 6, 63, 17},
     "Disk Nr.:10|Disk Art:10|(Schriftart):3|Software Bezeichnung:25|Bemerkungen:25|[~O~K]|[~A~bbruch]"},
    {"Disketteninhalt", {25, 4, 56, 17}, "Disk Nr.:10|Disk Art:10|(Laufwerk):2|(Schriftart):5|[~O~K]|[~A~bbruch]"},
    {"Musikkassettenhülle 1"_cp.data(),
     {10, 4, 70, 19},
     // clang-format off
     "Nummer:8|Anzahl:8|(Schriftart / Größe):5|Interpret:25|Musik - Titel:25|Musik - Art:25|"
     "[~O~K]|[~A~bbruch]"_cp.data()},
    {"Musikkassettenhülle 2"_cp.data(), {10, 3, 70, 18},
     "Nummer:8|Anzahl:8|(Schriftart / Größe):5|Musik - Titel:25|Interpreten:25|Bemerkungen:25|"
     // clang-format on
     "Musik - Art:25|[~O~K]|[~A~bbruch]"_cp.data()},
    {"Langes VHS - Video Etikett",
     {15, 1, 60, 22},
     "1. Filmtitel:30|Ab FSK Alter:12|Laufzeit:12|2. Filmtitel:30|Ab FSK Alter:12|Laufzeit :12|"
     // clang-format off
     "(Schriftart / Größe):5|[~O~K]|[~A~bbruch]"_cp.data()},
    {"VHS - Video Etikett", {15, 1, 60, 22},
     "1. Filmtitel:30|Ab FSK Alter:12|Laufzeit:12|2. Filmtitel:30|Ab FSK Alter:12|Laufzeit :12|"
     "(Schriftart / Größe):5|[~O~K]|[~A~bbruch]"_cp.data()},
    {"Barcode 39", {13, 4, 66, 18},
     "Anzahl:8|(Etiketten Größe):6|Artikel Nummer:20|Artikel Name:20|[Abbruch]|[~O~k]"_cp.data()},
    {"Brief - Etikett", {14, 3, 68, 17},
     "Anrede:15|Anzahl:8|(Schriftart / Größe):3|Name:25|Straße / Nr.:25|PLZ / Wohnort:25|"
     "Telefon:15|[~O~k]|[Abbruch]"_cp.data()},
    {"Brief - Etikett", {8, 3, 71, 20},
     "Name:18|Anrede:15|Anzahl:8|Straße / Nr.:18|Name:25|PLZ / Wohnort:18|Straße / Nr.:25|"
     "PLZ / Wohnort:25|(Schriftart / Größe):3|Telefon:15|[Abbruch]|[~O~k]"_cp.data()},
    {"Briefumschlag DIN A5/A6", {14, 3, 68, 17},
     "Anrede:15|(Schriftart):3|Name:25|Straße / Nr.:25|PLZ / Wohnort:25|Telefon:15|[~O~k]|[Abbruch]"_cp.data()},
    {"Briefumschlag DIN A5/A6", {8, 3, 71, 20},
     "Name - Abs.:25|Anrede:15|Straße / Nr. - Abs.:25|Name:25|PLZ / Wohnort - Abs.:25|"
     "Straße / Nr.:25|PLZ / Wohnort:25|(Schriftart):3|Telefon:15|[Abbruch]|[~O~k]"_cp.data()},
    {"Absenderschildchen", {12, 4, 66, 16},
     "Anrede:15|Anzahl:8|(Schriftart):3|Name:25|Straße / Nr.:25|PLZ / Wohnort:25|[~O~k]|[Abbruch]"_cp.data()},
    {"Schulheft - Etiketten", {10, 4, 70, 19},
     "Namen:25|(Schriftart / Größe):3|Unterrichtsfach:25|Schule:25|Klasse:10|Anzahl:8|"
     "[~A~bbruch]|[~O~K]"_cp.data()},
    {"Ordner - Etiketten", {10, 1, 59, 22},
     "Zeile 1:20|(Schriftart / Größe):5|Zeile 2:20|Zeile 3:20|Zeile 4:20|Zeile 5:20|Zeile 6:20|"
     "Zeile 7:20|Zeile 8:20|Zeile 9:20|[~A~bbruch]|[~O~K]"_cp.data()},
    {"Rechnungs - Formular", {3, 1, 77, 22},
     "Firma,Name:25|Name:25|Straße,Nr.:25|Straße:25|PLZ, Ort:25|PLZ, Ort:25|Artikel 1:50|"
     // clang-format on
     "Betrag 1  DM:15|Artikel 2:50|Betrag 2  DM:15|Artikel 3:50|Betrag 3  DM:15|Artikel 4:50|"
     "Betrag 4  DM:15|Datum:12|Mwst %:6|[~A~bbruch]|[~O~K]"_cp.data()},
    {"Quittungs - Formular",
     {10, 1, 74, 22},
     "Firma,Name:25|Name:25|Straße,Nr.:25|Straße:25|PLZ, Ort:25|PLZ, Ort:25|Artikel 1:50|"
     "Artikel 2:50|Deutsche Mark in Worten:45|Nettowert DM:15|Bruttowert DM:15|Mwst %:6|Datum:12|"
     "[~A~bbruch]|[~O~K]"_cp.data()},
    {"Paketkarte",
     {10, 2, 69, 19},
     // clang-format off
     "Namen:25|Firma:25|Straße, Nr.:25|Namen:25|PLZ, Ort:25|Straße, Nr.:25|PLZ, Ort:25|"
     "Mitteilung für Empf.:25|Versandform:24|[~O~K]|[~A~bbruch]"_cp.data()},
    {"Überweisung"_cp.data(), {1, 2, 76, 20},
     // clang-format on
     "Empfänger(genaue Anschrift):42|Bankleitzahl:12|Konto-Nr. des Empf.:14|bei Kreditinstitut:40|"
     "Verwendungszweck:40|       DM:10|Konto-Nr. Auftr.:14|Auftraggeber:40|Datum:10|[~O~K]|[~A~bbruch]"_cp.data()},
};

// One entry of a tabStops string. The kind decides what the scripted walk does there: type, move
// down, or just pass on.
struct Stop {
    enum Kind { field, cluster, button } kind;
    // Kept whole, count included, so that it can be compared directly with what describe()
    // returns.
    std::string text;  // as written in the expectation
    int count = 0;     // characters of a field, items of a cluster
};

// Splits the notation at each bar. "Nummer:8|(Schriftart):3|[~O~K]" gives a field of 8 characters,
// a cluster of 3 items and a button with count 0.
std::vector<Stop> parseStops(const std::string& notation) {
    std::vector<Stop> out;
    std::stringstream in(notation);
    std::string part;
    while (std::getline(in, part, '|')) {
        // Buttons are taken out first because they carry no count and have no colon to look for.
        // An empty part, as two bars in a row would give, must not occur: front() needs at least
        // one character.
        if (part.front() == '[') {
            out.push_back({Stop::button, part, 0});
            continue;
        }
        // The last colon is the one before the count, so a label may contain colons itself.
        // std::stoi throws if no number follows.
        const size_t colon = part.rfind(':');
        const int count = std::stoi(part.substr(colon + 1));
        out.push_back({part.front() == '(' ? Stop::cluster : Stop::field, part, count});
    }
    return out;
}

using recordstest::recordIndex;

// Null unless the top view is a dialog. The callers dereference it unchecked, so it belongs in
// script steps that run while editRecord has the dialog open.
ui::Dialog* runningDialog() { return dynamic_cast<ui::Dialog*>(ui::View::topView()); }

// The control as the expectation names it.
std::string describe(const ui::Dialog& d, ui::View* v) {
    // An input field knows its own label, so its text and its maximum length come straight from
    // the control.
    if (auto* f = dynamic_cast<InputField*>(v)) return f->label().text + ":" + std::to_string(f->maxLen());
    if (auto* rb = dynamic_cast<ui::RadioButtons*>(v)) {
        // Radio buttons are named by a separate label view, found among the dialog's children by
        // its link back to the cluster. Without such a label the "?" stays and the comparison
        // fails with a readable name.
        std::string label = "?";
        for (ui::View* c : d.children())
            if (auto* l = dynamic_cast<ui::Label*>(c); l && l->link == rb) label = l->text;
        return "(" + label + "):" + std::to_string(rb->itemCount());
    }
    if (auto* b = dynamic_cast<ui::Button*>(v)) return "[" + b->title + "]";
    // Any other kind of view that takes the focus shows up under this name in the compared list.
    return "<other>";
}

// Looks a button up by its command, so the click finds it whatever its title or place. Null if no
// child sends that command; the callers dereference the result without asking.
ui::Button* buttonSending(const ui::Dialog& d, uint16_t command) {
    for (ui::View* c : d.children())
        if (auto* b = dynamic_cast<ui::Button*>(c); b && b->command == command) return b;
    return nullptr;
}

template <class R>
class EntryDialogTest : public dialogstest::DialogFixture {
protected:
    // The table is indexed by the record type's position, so its rows must stay in the same order
    // as the listed records. A row put in the wrong place would check one dialog against another's
    // layout.
    const Expected& expected() const { return expectedDialogs[recordIndex<R>()]; }
    std::vector<Stop> stops() const { return parseStops(expected().tabStops); }

    // A record the dialog has not shown before: every text "w" and its position, every choice 1.
    static R knownRecord() {
        // Value initialisation first, then each field is overwritten through the pointers that
        // fieldsOf hands out into this record.
        R rec{};
        int i = 0;
        for (FieldRef f : fieldsOf(rec)) {
            // A FieldRef points either to a text or to a choice; the null pointer tells which one
            // it is not.
            if (f.text)
                *f.text = "w" + std::to_string(i);
            else
                *f.choice = 1;
            // Choices count as positions too: with a choice at position 2, the text behind it
            // becomes "w3". The checks of the shown values rely on the same numbering.
            ++i;
        }
        return rec;
    }
    // The text typed into the field at data position i: two characters more than it takes.
    static std::string typedFor(int i, int count) { return std::string(static_cast<size_t>(count) + 2, char('a' + i)); }

    // Walks the stops once with Tab: each field gets its typed text, each cluster is moved down
    // as many times as it has items less one.
    void scriptEdits() {
        // Counts only the stops that hold data, so the letter typed into a field matches its
        // position in fieldsOf; buttons leave it alone.
        int data = 0;
        for (const Stop& s : stops()) {
            // Ctrl-Y empties the line before typing, so nothing of the "w" text is left to count
            // towards the maximum.
            if (s.kind == Stop::field)
                script().key(term::kbCtrlY).typeText(typedFor(data++, s.count));
            else if (s.kind == Stop::cluster) {
                // From choice 1 in a cluster of n items, n - 1 steps down pass the end and land on
                // 0. With five items that is 1, 2, 3, 4, 0; with two it is 1, 0.
                for (int k = 0; k < s.count - 1; ++k) script().key(term::kbDown);
                ++data;
            }
            // One Tab per stop, buttons included, so the focus is back on the first control after
            // the walk. The cancel test counts its Tabs from there.
            script().key(term::kbTab);
        }
    }
    // Queues a mouse click at a local cell of the view. The view's screen place is needed at once,
    // so this is called from a step that runs while the dialog is open.
    void clickOn(ui::View& v, int x, int y) {
        const ui::Point p = v.makeGlobal({x, y});
        script().mouseClick(p.x, p.y);
    }
};

using AllRecordTypes =
    ::testing::Types<DiskLabel35Data, DiskLabel525Data, DiskSleeveData, DiskContentsData, CassetteInlay1Data,
                     CassetteInlay2Data, LongVhsLabelData, VhsLabelData, BarcodeLabelData, LetterLabelData,
                     LetterLabelSenderData, EnvelopeData, EnvelopeSenderData, SenderTagData, SchoolLabelData,
                     FolderLabelData, InvoiceData, ReceiptData, ParcelLabelData, TransferData>;
// The order of the types above has no influence on the result, since each finds its row of the
// table through recordIndex.
TYPED_TEST_SUITE(EntryDialogTest, AllRecordTypes);

TYPED_TEST(EntryDialogTest, TitlePlaceFirstFocusAndTabOrder) {
    const std::vector<Stop> stops = this->stops();
    // Filled by the steps below while editRecord runs, and compared only after it has returned.
    std::vector<std::string> forward, backward;
    TypeParam rec = this->knownRecord();
    this->script().call([&] {
        ui::Dialog& d = *runningDialog();
        EXPECT_EQ(d.title, this->expected().title);
        EXPECT_EQ(d.getBounds(), this->expected().bounds);
        EXPECT_EQ(d.owner(), &this->desktop());
        // The record is shown: each field its text, each cluster its choice.
        const auto& controls = dynamic_cast<EntryDialog&>(d).dataControls();
        const std::vector<FieldRef> fields = fieldsOf(rec);
        // A failed ASSERT leaves only this step, not the test: the loop is skipped, so no index
        // runs past the shorter list, and the steps queued behind it still close the dialog.
        ASSERT_EQ(controls.size(), fields.size());
        // Controls and record fields are paired by index, which also checks that dataControls()
        // follows the order of the record.
        for (size_t i = 0; i < fields.size(); ++i) {
            SCOPED_TRACE(fields[i].name);
            if (auto* f = dynamic_cast<InputField*>(controls[i]))
                EXPECT_EQ(f->text(), "w" + std::to_string(i));
            else
                EXPECT_EQ(dynamic_cast<ui::RadioButtons&>(*controls[i]).value(), 1);
        }
    });
    // Each step notes the focused control before its Tab moves on. After as many steps as there
    // are stops, the focus has gone round to the first control again, where the backward walk has
    // to begin.
    for (size_t k = 0; k < stops.size(); ++k)
        this->script()
            .call([&] { forward.push_back(describe(*runningDialog(), runningDialog()->current())); })
            .key(term::kbTab);
    // Round once more, backwards from the first.
    for (size_t k = 0; k < stops.size(); ++k)
        this->script().key(term::kbShiftTab).call([&] {
            // Shift-Tab from the first control goes to the last. Putting each name in front turns
            // the visits C, B, A into A, B, C, so both walks can be compared with the same list.
            backward.insert(backward.begin(), describe(*runningDialog(), runningDialog()->current()));
        });
    this->script().key(term::kbEsc);
    // Leaving with Esc makes editRecord return false.
    EXPECT_FALSE(editRecord<TypeParam>(this->desktop(), rec));

    std::vector<std::string> want;
    for (const Stop& s : stops) want.push_back(s.text);
    EXPECT_EQ(forward, want);
    EXPECT_EQ(backward, want);
}

TYPED_TEST(EntryDialogTest, OkWritesBackEveryFieldTakingExactlyItsMaximum) {
    TypeParam rec = this->knownRecord();
    const std::vector<Stop> stops = this->stops();
    this->scriptEdits();
    // The click can only be worked out once the dialog is open and its buttons exist, so the last
    // step of the script adds it to the script itself.
    this->script().call([&] {
        ui::Dialog& d = *runningDialog();
        this->clickOn(*buttonSending(d, ui::cmOK), 3, 0);
    });
    EXPECT_TRUE(editRecord<TypeParam>(this->desktop(), rec));

    // The references point into rec, so they show what editRecord wrote back.
    std::vector<FieldRef> fields = fieldsOf(rec);
    int data = 0;
    for (const Stop& s : stops) {
        if (s.kind == Stop::button) continue;
        // Ends the test before the index below could run past the fields, should the table list
        // more data stops than the record has.
        ASSERT_LT(static_cast<size_t>(data), fields.size());
        const FieldRef& f = fields[static_cast<size_t>(data)];
        SCOPED_TRACE(std::string(f.name) + " <- " + s.text);
        if (s.kind == Stop::field) {
            ASSERT_TRUE(f.text);
            // A field of 8 at position 0 is sent ten times "a" and must keep the first eight, so
            // both a shorter and a longer limit would be noticed.
            EXPECT_EQ(f.text->str(), this->typedFor(data, s.count).substr(0, static_cast<size_t>(s.count)));
        } else {
            ASSERT_TRUE(f.choice);
            // The record's own upper bound for the choice has to equal the number of radio buttons
            // on the screen.
            EXPECT_EQ(f.max, s.count);
            EXPECT_EQ(*f.choice, 0);  // shown as 1, moved down to the end and round to the top
        }
        ++data;
    }
    // Catches a record field that no stop reached, which the loop alone would pass over.
    EXPECT_EQ(static_cast<size_t>(data), fields.size());
}

TYPED_TEST(EntryDialogTest, EscAbbruchAndCloseBoxLeaveTheRecordAsItWas) {
    // The ways to leave without accepting: the key, the two uses of the cancel button and a click
    // on the dialog's top row.
    enum class Way { esc, cancelButton, closeBox, enterOnCancel };
    // Tab presses from the first control to the cancel button.
    size_t tabsToCancel = 0;
    for (const Stop& s : this->stops()) {
        // The search leaves out the capital because the title is written both as "Abbruch" and as
        // "~A~bbruch", where a tilde parts the first letter from the rest.
        if (s.kind == Stop::button && s.text.find("bbruch") != std::string::npos) break;
        ++tabsToCancel;
    }
    for (Way way : {Way::esc, Way::cancelButton, Way::closeBox, Way::enterOnCancel}) {
        SCOPED_TRACE(static_cast<int>(way));
        TypeParam rec = this->knownRecord();
        // Every field is changed before cancelling; with an unedited dialog the comparison below
        // would hold even if the values were written back.
        this->scriptEdits();
        // Runs after all edits have been worked through, with the focus on the first control
        // again, and then queues the one way of leaving under test.
        this->script().call([&, way] {
            ui::Dialog& d = *runningDialog();
            if (way == Way::esc)
                this->script().key(term::kbEsc);
            else if (way == Way::cancelButton)
                this->clickOn(*buttonSending(d, ui::cmCancel), 3, 0);
            else if (way == Way::closeBox)
                this->clickOn(d, 3, 0);
            else {
                // Enter presses the focused cancel button, not the default OK.
                for (size_t k = 0; k < tabsToCancel; ++k) this->script().key(term::kbTab);
                this->script().key(term::kbEnter);
            }
        });
        EXPECT_FALSE(editRecord<TypeParam>(this->desktop(), rec));
        const TypeParam untouched = this->knownRecord();
        std::vector<FieldRef> now = fieldsOf(rec);
        // fieldsOf takes a record it may change, hence the cast; the values are only read here.
        std::vector<FieldRef> before = fieldsOf(const_cast<TypeParam&>(untouched));
        for (size_t i = 0; i < now.size(); ++i) {
            SCOPED_TRACE(now[i].name);
            if (now[i].text)
                EXPECT_EQ(now[i].text->str(), before[i].text->str());
            else
                EXPECT_EQ(*now[i].choice, *before[i].choice);
        }
    }
    // Nothing is left on the desktop.
    for (ui::View* v : this->desktop().children()) EXPECT_EQ(dynamic_cast<ui::Dialog*>(v), nullptr);
}

TEST(FormLines, PicturesBecomeBoxCharactersThatFillTheirBoxes) {
    // Each picture character turns into one CP437 byte, position for position: "--^" becomes two
    // dashes and a joint.
    EXPECT_EQ(formLineText("-|^T]["), "─│┴┬┤├"_cp);
    EXPECT_EQ(formLineText("--^"), "──┴"_cp);
    // The lambda is called once for each record type, which it receives as a template argument, so
    // a newly listed record has its form lines checked as well.
    forEachRecordType([]<Record R>() {
        for (const ControlSpec& c : dialogSpec<R>().controls) {
            if (c.kind != ControlKind::formLine) continue;
            SCOPED_TRACE(std::string(dialogSpec<R>().title) + " " + std::to_string(c.bounds.left) + "," +
                         std::to_string(c.bounds.top));
            // One character fills one cell. A shorter picture would leave a gap in the ruling and
            // a longer one would not fit its box.
            EXPECT_EQ(static_cast<int>(c.text.size()), c.bounds.right - c.bounds.left);
            EXPECT_EQ(c.bounds.bottom - c.bounds.top, 1);
        }
    });
}

}  // namespace
}  // namespace dialogs
