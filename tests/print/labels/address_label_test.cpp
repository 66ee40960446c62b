/*
 * Checks the bytes of the letter labels, envelopes and sender tags in each of their styles 0 to 2,
 * and that style 3 prints nothing. Small builders put together the expected text of one label and
 * take the style's commands as arguments, so a case differs from its neighbours only in the
 * commands and where they stand. Each test fills a record through the fixture, restarts the output
 * for each style, prints and compares the whole of printed(). The kinds differ in whether the
 * commands wrap the whole job or are repeated in every copy.
 */
#include <gtest/gtest.h>

#include "print/labels/envelope.h"
#include "print/labels/label_bytes.h"
#include "print/labels/letter_label.h"
#include "print/labels/sender_tag.h"

namespace {

using namespace labeltest;

// Everyone's address: Herrn / Max Mustermann / Hauptstr. 1 / 12345 Musterstadt /
// Tel. 0123/4567; the sender Erika Muster, Weg 2, 54321 Ort.
const std::string indent7(7, ' '), indent4(4, ' ');      // letter label: condensed, normal
// Each pair describes one left edge in two character widths: 7 to 4 and 45 to 26 are both close to
// 1.7 condensed characters per normal one. Change both of a pair together, or the salutation and
// phone lines drift away from the name.
const std::string indent45(45, ' '), indent26(26, ' ');  // envelope: condensed, normal

class AddressLabel : public LabelTest {
protected:
    // A template because the record types are separate structs that merely share these field
    // names; a record without one of them fails to compile.
    template <class R>
    void fillAddress(R& r) {
        r.salutation = "Herrn";
        r.name = "Max Mustermann";
        r.street = "Hauptstr. 1";
        r.city = "12345 Musterstadt";
        r.phone = "Tel. 0123/4567";
    }
    // Kept apart from fillAddress since only the records with a sender have these fields.
    template <class R>
    void fillSender(R& r) {
        r.senderName = "Erika Muster";
        r.senderStreet = "Weg 2";
        r.senderCity = "54321 Ort";
    }
};

// One copy without style commands, nine lines long: six with text or underline commands and three
// feeds. The underline goes on in the line above the city and off in front of the phone number, so
// it spans the city line.
const std::string letter = join({
    line({"Herrn"}),
    line({"Max Mustermann"}),
    line({"Hauptstr. 1"}),
    line({underlineOn}),
    line({"12345 Musterstadt"}),
    line({underlineOff, "Tel. 0123/4567"}),
    lineEnds(3),
});

TEST_F(AddressLabel, LetterLabelStylesWrapTheWholeJob) {
    struct Case {
        records::Choice styleSize;
        std::string before, after;
    };
    // The before and after strings are expected once around all three copies. The printer is in
    // condensed print between jobs as far as this label goes: it leaves that mode first and
    // returns to it last.
    const Case cases[] = {
        {0, condensedOff, condensedOn},
        {1, condensedOff + letterQualityOn + boldOn, letterQualityOff + boldOff + condensedOn},
        {2, condensedOff + boldOn, boldOff + letterQualityOff + condensedOn},
    };
    records::LetterLabelData label;
    fillAddress(label);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.styleSize);
        restart();
        label.styleSize = c.styleSize;
        // The print functions take the count by reference and may change it, so each pass starts
        // with a fresh variable.
        double copies = 3;
        EXPECT_EQ(labels::printLetterLabel(job, label, copies), 3);
        EXPECT_EQ(printed(), c.before + times(3, letter) + c.after);
    }
}

TEST_F(AddressLabel, EmptyLetterLabelStillTakesItsNineLines) {
    records::LetterLabelData label;
    double copies = 2;
    labels::printLetterLabel(job, label, copies);
    // Empty fields keep their line ends: 3 + 1 + 1 + 1 + 3 makes nine lines, and two copies give
    // the 18 counted below. A skipped line would shift every following label on the roll.
    const std::string empty = join({lineEnds(3), line({underlineOn}), "\r\n", line({underlineOff}), lineEnds(3)});
    EXPECT_EQ(printed(), condensedOff + empty + empty + condensedOn);
    EXPECT_EQ(occurrences(printed(), "\r\n"), 18u);
}

std::string senderLetter(const std::string& opening, const std::string& nameOn, const std::string& phoneOn,
                         const std::string& closing) {
    // Also nine lines a copy. The underline opened before the sender is closed on the second line,
    // which holds nothing else. The blank line stands between street and city, and the last line
    // carries only the closing commands.
    return join({
        line({opening, "Erika Muster Weg 2 54321 Ort"}),
        line({underlineOff}),
        line({indent7, "Herrn"}),
        line({nameOn, indent4, "Max Mustermann"}),
        line({indent4, "Hauptstr. 1"}),
        "\r\n",
        line({indent4, "12345 Musterstadt"}),
        line({phoneOn, indent7, "Tel. 0123/4567"}),
        line({closing}),
    });
}

TEST_F(AddressLabel, LetterLabelWithSenderSendsItsCommandsInsideEveryCopy) {
    // Indexed by style, so the order matters. Whatever nameOn switches on besides the width is
    // switched off again in phoneOn; the italics of style 1 last from the sender line to the
    // closing.
    const std::string cases[] = {
        senderLetter(condensedOn + underlineOn, condensedOff, condensedOn, condensedOff),
        senderLetter(condensedOn + italicOn + underlineOn, condensedOff + letterQualityOn + boldOn,
                     letterQualityOff + boldOff + condensedOn, condensedOff + italicOff),
        senderLetter(condensedOn + underlineOn, condensedOff + boldOn, boldOff + condensedOn, condensedOff),
    };
    records::LetterLabelSenderData label;
    fillAddress(label);
    fillSender(label);
    for (records::Choice style = 0; style < 3; ++style) {
        SCOPED_TRACE(style);
        restart();
        label.styleSize = style;
        double copies = 2;
        EXPECT_EQ(labels::printLetterLabelSender(job, label, copies), 2);
        // The commands are repeated with the text, unlike the label without a sender, where
        // times() covers the text alone.
        EXPECT_EQ(printed(), times(2, cases[style]));
    }
}

// The address block of both envelopes; the salutation line comes after the feeds.
std::string envelopeAddress(const std::string& salutationOn, const std::string& nameOn, const std::string& phoneOn) {
    // Six lines, the fourth blank. Salutation and phone use the condensed indent and the lines
    // between them the normal one, so nameOn must leave condensed print and phoneOn must return to
    // it.
    return join({
        line({salutationOn, indent45, "Herrn"}),
        line({nameOn, indent26, "Max Mustermann"}),
        line({indent26, "Hauptstr. 1"}),
        "\r\n",
        line({indent26, "12345 Musterstadt"}),
        line({phoneOn, indent45, "Tel. 0123/4567"}),
    });
}

TEST_F(AddressLabel, EnvelopeWithoutSenderStartsTwelveLinesDown) {
    // The closing commands follow the four feeds here, while the envelope with a sender sends them
    // before its feeds. The comparison is exact, so the two orders are not interchangeable.
    const std::string cases[] = {
        lineEnds(12) + envelopeAddress(condensedOn, condensedOff, condensedOn) + lineEnds(4) + condensedOff,
        lineEnds(12) +
            envelopeAddress(condensedOn + italicOn, condensedOff + letterQualityOn + boldOn,
                            letterQualityOff + boldOff + condensedOn) +
            lineEnds(4) + italicOff + condensedOff,
        lineEnds(12) + envelopeAddress(condensedOn, condensedOff + boldOn, boldOff + condensedOn) + lineEnds(4) +
            condensedOff,
    };
    records::EnvelopeData envelope;
    fillAddress(envelope);
    for (records::Choice style = 0; style < 3; ++style) {
        SCOPED_TRACE(style);
        restart();
        envelope.fontStyle = style;
        EXPECT_TRUE(labels::printEnvelope(job, envelope));
        EXPECT_EQ(printed(), cases[style]);
    }
}

TEST_F(AddressLabel, EnvelopeWithSenderFeedsTwoLinesThenEightBeforeTheAddress) {
    // Thirteen lines pass before the salutation: 2 feeds, 3 sender lines and 8 feeds. The opening
    // sits on the first sender line, after the feeds.
    auto sender = [](const std::string& opening) {
        return join({lineEnds(2), line({opening, "Erika Muster"}), line({"Weg 2"}), line({"54321 Ort"}), lineEnds(8)});
    };
    // In style 1 the italics start with the sender and stay on, so the address block gets
    // condensedOn alone, where the envelope without a sender gets italicOn as well.
    const std::string cases[] = {
        sender(condensedOn) + envelopeAddress(condensedOn, condensedOff, condensedOn) + condensedOff + lineEnds(4),
        sender(condensedOn + italicOn) +
            envelopeAddress(condensedOn, condensedOff + letterQualityOn + boldOn,
                            letterQualityOff + boldOff + condensedOn) +
            condensedOff + italicOff + lineEnds(4),
        sender(condensedOn) + envelopeAddress(condensedOn, condensedOff + boldOn, boldOff + condensedOn) +
            condensedOff + lineEnds(4),
    };
    records::EnvelopeSenderData envelope;
    fillAddress(envelope);
    fillSender(envelope);
    for (records::Choice style = 0; style < 3; ++style) {
        SCOPED_TRACE(style);
        restart();
        envelope.fontStyle = style;
        EXPECT_TRUE(labels::printEnvelopeSender(job, envelope));
        EXPECT_EQ(printed(), cases[style]);
    }
}

TEST_F(AddressLabel, StylesOutOfRangePrintNothing) {
    // Styles run from 0 to 2, so 3 is the first value outside. The envelopes report it with false,
    // the labels with zero copies.
    records::EnvelopeData envelope;
    envelope.fontStyle = 3;
    records::EnvelopeSenderData sent;
    sent.fontStyle = 3;
    records::LetterLabelData letterLabel;
    letterLabel.styleSize = 3;
    records::SenderTagData tag;
    tag.fontStyle = 3;
    double copies = 1;
    EXPECT_FALSE(labels::printEnvelope(job, envelope));
    EXPECT_FALSE(labels::printEnvelopeSender(job, sent));
    EXPECT_EQ(labels::printLetterLabel(job, letterLabel, copies), 0);
    // Set again because the call before may have counted it down; a zero left over would make the
    // sender tag print nothing for the wrong reason.
    copies = 1;
    EXPECT_EQ(labels::printSenderTag(job, tag, copies), 0);
    EXPECT_EQ(printed(), "");
}

TEST_F(AddressLabel, SenderTagStylesAndTheAllRaisedOne) {
    // Five lines a tag, the last with commands only. Raised print starts before the salutation,
    // and nameOn decides whether it ends there.
    auto tag = [](const std::string& nameOn, const std::string& closing) {
        return join({
            line({condensedOn, superscriptOn, "Frau"}),
            line({nameOn, "Erika Muster"}),
            line({"Weg 2"}),
            line({underlineOn, "54321 Ort"}),
            line({closing}),
        });
    };
    // Style 2 passes no command before the name, so the superscript is still on at the end and its
    // closing has to switch it off.
    const std::string cases[] = {
        tag(superscriptOff, underlineOff), tag(superscriptOff + italicOn, underlineOff + italicOff),
        tag("", underlineOff + superscriptOff),  // raised from the first line to the last
    };
    records::SenderTagData label;
    label.salutation = "Frau";
    label.name = "Erika Muster";
    label.street = "Weg 2";
    label.city = "54321 Ort";
    for (records::Choice style = 0; style < 3; ++style) {
        SCOPED_TRACE(style);
        restart();
        label.fontStyle = style;
        double copies = 2;
        EXPECT_EQ(labels::printSenderTag(job, label, copies), 2);
        EXPECT_EQ(printed(), times(2, cases[style]));
    }
}

}  // namespace
