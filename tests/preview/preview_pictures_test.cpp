#include "preview/preview_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/records.h"

namespace {

using namespace graphics;
using preview::PreviewPicture;
using P = PreviewPicture;
using namespace records;

// What a probe expects at or around its point.
enum class Kind {
    colour,       // this pixel has this colour
    rightText,    // text in this colour ends just left of the point, centred on its y
    leftText,     // text in this colour starts at the point, centred on its y
    topLeftText,  // text in this colour starts at the point, its top on the point's y
    noInk,        // nothing but the frame's dark grey or the card's white in a 40 x 10 box left of it
};

struct Probe {
    Kind kind;
    int x, y;
    std::uint8_t colour = black;
};

Probe at(int x, int y, std::uint8_t c = black) { return {Kind::colour, x, y, c}; }
Probe right(int x, int y, std::uint8_t c = black) { return {Kind::rightText, x, y, c}; }
Probe left(int x, int y) { return {Kind::leftText, x, y}; }
Probe topLeft(int x, int y, std::uint8_t c = black) { return {Kind::topLeftText, x, y, c}; }
Probe none(int x, int y) { return {Kind::noInk, x, y}; }

bool inkIn(const Canvas& c, int x1, int y1, int x2, int y2, std::uint8_t colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (c.pixel(x, y) == colour) return true;
    return false;
}

std::string check(const Canvas& c, const Probe& p) {
    bool ok = false;
    switch (p.kind) {
    case Kind::colour: ok = c.pixel(p.x, p.y) == p.colour; break;
    case Kind::rightText: ok = inkIn(c, p.x - 12, p.y - 3, p.x - 1, p.y + 3, p.colour); break;
    case Kind::leftText: ok = inkIn(c, p.x, p.y - 3, p.x + 12, p.y + 3, p.colour); break;
    case Kind::topLeftText:
        ok = inkIn(c, p.x, p.y, p.x + 7, p.y + 7, p.colour) && !inkIn(c, p.x, p.y - 3, p.x + 7, p.y - 1, p.colour);
        break;
    case Kind::noInk:
        ok = true;
        for (int y = p.y - 5; y <= p.y + 5; ++y)
            for (int x = p.x - 40; x <= p.x; ++x)
                if (c.pixel(x, y) != darkGray && c.pixel(x, y) != white) ok = false;
        break;
    }
    if (ok) return "";
    return "probe at " + std::to_string(p.x) + "," + std::to_string(p.y) + " (found colour " +
           std::to_string(c.pixel(p.x, p.y)) + ")";
}

struct Card {
    int x1, y1, x2, y2;
};

// Every card: white inside, a black 3-pixel outline, a side and a top face 3 pixels deep.
std::vector<Probe> cardProbes(Card k) {
    const int midX = (k.x1 + k.x2) / 2, midY = (k.y1 + k.y2) / 2;
    return {at(k.x1 + 3, k.y1 + 3, white),
            at(k.x1 - 1, midY),
            at(k.x1 + 1, midY),
            at(k.x1 - 2, midY, darkGray),
            at(k.x2 + 3, midY),
            at(k.x2 + 5, midY, darkGray),
            at(midX, k.y1 - 3),
            at(k.x1 + 1, k.y1 - 2),
            at(midX, k.y2 + 1),
            at(midX, k.y2 + 2, darkGray)};
}

struct PictureCase {
    P picture;
    Card card;
    std::vector<Probe> probes;
};

// From the drawings' tables: a point on bars, rectangle edges and lines, text anchors.
std::vector<PictureCase> pictureCases() {
    const std::vector<Probe> disk35Common = {
        at(205, 170),      at(210, 110, white), at(211, 110),      at(225, 160, white), at(235, 165),
        at(170, 200),      at(300, 290),        at(300, 102),      at(300, 288),        at(350, 150),
        at(400, 129),      at(400, 158),        at(300, 188),      at(300, 240),        at(300, 265),
        topLeft(310, 120), topLeft(310, 135),   topLeft(310, 150), topLeft(310, 165),   right(630, 343, lightCyan),
        right(462, 250),   right(460, 112),     right(400, 142),   right(290, 272),     right(458, 142),
        right(470, 172),   right(470, 200),     right(470, 224),   right(335, 272),     right(340, 272),
        right(365, 272),   right(370, 272),     right(420, 272)};
    auto plus = [](std::vector<Probe> a, const std::vector<Probe>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    return {
        {P::diskLabel35Long,
         {160, 60, 480, 300},
         plus(disk35Common, {at(300, 70), at(300, 72), at(300, 100), right(460, 80), right(460, 90)})},
        {P::diskLabel35,
         {160, 90, 480, 300},
         plus(disk35Common, {at(300, 100), at(300, 97, white), none(460, 80), at(175, 95, white)})},
        {P::diskLabel525,
         {120, 90, 520, 220},
         {at(160, 150),    at(480, 150),    at(300, 210),    at(163, 120),    at(477, 150),
          at(400, 130),    at(400, 180),    at(263, 125),    at(377, 125),    right(630, 343, lightCyan),
          right(295, 112), right(300, 112), right(325, 112), right(330, 112), right(380, 112),
          right(205, 112), right(255, 112), right(480, 112), right(475, 142), right(475, 162),
          right(475, 192)}},
        {P::diskLabel525Small,
         {190, 90, 450, 220},
         {at(200, 150),    at(440, 150),    at(320, 100),    at(203, 120),    at(437, 150),
          at(400, 130),    at(400, 180),    at(273, 125),    at(367, 125),    right(630, 343, lightCyan),
          right(298, 115), right(305, 115), right(320, 115), right(328, 115), right(360, 115),
          right(235, 115), right(265, 115), right(435, 115), right(430, 145), right(430, 165),
          right(430, 195)}},
        {P::cassetteInlay1,
         {100, 90, 540, 230},
         {at(300, 100), at(110, 160), at(300, 140), at(300, 180), at(175, 150), at(465, 170),
          right(630, 343, lightCyan), right(205, 110), right(205, 125), right(205, 190), right(205, 205),
          right(540, 150), right(375, 165), right(525, 110), right(525, 125), right(525, 190), right(525, 205)}},
        {P::cassetteInlay2,
         {90, 30, 550, 330},
         {at(300, 35), at(300, 45), at(108, 100), at(300, 227), at(300, 230), at(300, 270), at(300, 273), at(300, 312),
          right(630, 343, lightCyan), right(490, 90), right(490, 120), right(490, 170), right(490, 240),
          right(490, 255), right(490, 295)}},
        {P::longVhsLabel,
         {60, 155, 580, 205},
         {at(200, 165), at(200, 195), at(73, 180), at(567, 180), right(630, 343, lightCyan), right(330, 175),
          right(330, 187), right(440, 175), right(440, 187), right(550, 175), right(550, 187)}},
        {P::vhsLabel,
         {130, 70, 510, 270},
         {at(135, 200),    at(200, 78),     at(200, 262),    at(360, 100),
          at(200, 235),    at(200, 190),    at(200, 145),    right(630, 343, lightCyan),
          right(290, 93),  right(320, 122), right(485, 95),  right(465, 120),
          right(290, 245), right(505, 155), right(505, 175), right(295, 175),
          right(505, 200), right(505, 220), right(295, 220), right(335, 245),
          right(420, 245)}},
        {P::vhsLabelSmall,
         {180, 90, 460, 270},
         {at(185, 200),    at(200, 98),     at(200, 262),    at(360, 100),
          at(200, 235),    at(200, 190),    at(200, 145),    right(630, 343, lightCyan),
          right(293, 112), right(310, 132), right(437, 112), right(420, 132),
          right(290, 247), right(440, 157), right(440, 177), right(295, 177),
          right(440, 202), right(440, 222), right(295, 222), right(318, 247),
          right(380, 247)}},
        {P::letterLabel,
         {120, 90, 520, 220},
         {at(300, 205), right(630, 343, lightCyan), left(150, 110), left(150, 130), left(150, 150), left(150, 190)}},
        {P::letterLabelSender,
         {120, 90, 520, 220},
         {at(300, 110), right(630, 343, lightCyan), left(200, 128), left(150, 102), left(260, 102), left(365, 102),
          left(200, 140), left(200, 160), left(200, 190), left(200, 208)}},
        {P::envelope,
         {30, 30, 610, 320},
         {right(630, 343, lightCyan), left(300, 160), left(300, 180), left(300, 200), left(300, 235), left(300, 265),
          at(55, 45, white)}},
        {P::envelopeSender,
         {30, 30, 610, 320},
         {right(630, 343, lightCyan), left(50, 45), left(50, 55), left(50, 65), left(300, 160), left(300, 180),
          left(300, 200), left(300, 235), left(300, 265)}},
        {P::senderTag,
         {160, 125, 480, 220},
         {at(300, 205), right(630, 343, lightCyan), left(190, 140), left(190, 155), left(190, 170), left(190, 200)}},
        {P::schoolLabel,
         {80, 90, 560, 250},
         {at(300, 95), at(300, 105), at(300, 108), at(300, 145), at(300, 195), right(630, 343, lightCyan),
          right(200, 123), right(200, 155), right(200, 176), right(200, 211), right(510, 123), right(510, 155),
          right(510, 176), right(510, 211)}},
        {P::schoolLabelSmall,
         {140, 105, 490, 220},
         {at(300, 110), at(300, 120), at(300, 123), at(300, 145), at(300, 180), right(630, 343, lightCyan),
          right(240, 135), right(240, 155), right(240, 170), right(240, 192), right(445, 135), right(445, 155),
          right(445, 170), right(445, 192)}},
        {P::folderLabel, {240, 30, 400, 330}, {at(245, 200),    at(300, 38),
                                               at(300, 93),     at(300, 117),
                                               at(300, 142),    at(300, 322),
                                               at(300, 295),    at(300, 193),
                                               at(300, 244),    right(390, 65, lightGray),
                                               right(395, 70),  right(630, 343, lightCyan),
                                               right(357, 100), right(295, 125),
                                               right(380, 125), right(365, 302),
                                               right(365, 312), right(385, 156),
                                               right(385, 166), right(385, 176),
                                               right(385, 207), right(385, 217),
                                               right(385, 227), right(385, 257),
                                               right(385, 267), right(385, 277)}},
    };
}

class PreviewPictures : public ::testing::Test {
protected:
    void SetUp() override {
        setStartupDefaults();
        // Every text field of the previewed records holds something, so every text shows.
        auto fill = [](auto&... fields) { ((fields = "Wert 42"), ...); };
        auto& d35 = record<DiskLabel35Data>();
        fill(d35.number, d35.programName, d35.programVersion, d35.copyrightNote);
        auto& d525 = record<DiskLabel525Data>();
        fill(d525.number, d525.programName, d525.programVersion, d525.copyrightNote);
        auto& c1 = record<CassetteInlay1Data>();
        fill(c1.artist, c1.title, c1.genre, c1.number);
        auto& c2 = record<CassetteInlay2Data>();
        fill(c2.artists, c2.title, c2.genre, c2.number, c2.remarks);
        for (LongVhsLabelData* v :
             {&record<LongVhsLabelData>(), static_cast<LongVhsLabelData*>(&record<VhsLabelData>())})
            fill(v->title1, v->title2, v->runtime1, v->runtime2, v->ageRating1, v->ageRating2);
        auto& l = record<LetterLabelData>();
        fill(l.salutation, l.name, l.street, l.city);
        auto& ls = record<LetterLabelSenderData>();
        fill(ls.salutation, ls.senderName, ls.senderStreet, ls.senderCity, ls.name, ls.street, ls.city, ls.phone);
        auto& e = record<EnvelopeData>();
        fill(e.salutation, e.name, e.street, e.city, e.phone);
        auto& es = record<EnvelopeSenderData>();
        fill(es.senderName, es.senderStreet, es.senderCity, es.salutation, es.name, es.street, es.city, es.phone);
        auto& t = record<SenderTagData>();
        fill(t.salutation, t.name, t.street, t.city);
        auto& s = record<SchoolLabelData>();
        fill(s.name, s.subject, s.school, s.schoolClass);
        auto& f = record<FolderLabelData>();
        fill(f.line1, f.line2, f.line3, f.line4, f.line5, f.line6, f.line7, f.line8, f.line9);
    }
    void TearDown() override { setStartupDefaults(); }

    Canvas drawn(P picture) {
        Canvas c;
        preview::drawPreviewFrame(c, texts);
        preview::drawPreviewPicture(c, picture, texts);
        return c;
    }

    preview::PreviewTexts texts = preview::computePreviewTexts({1993, 7, 5});
};

TEST_F(PreviewPictures, EveryPictureHasItsCardBarsRectanglesLinesAndTexts) {
    const auto cases = pictureCases();
    ASSERT_EQ(cases.size(), std::size_t(preview::previewPictureCount));
    for (const PictureCase& k : cases) {
        const Canvas c = drawn(k.picture);
        std::vector<Probe> probes = cardProbes(k.card);
        probes.insert(probes.end(), k.probes.begin(), k.probes.end());
        for (const Probe& p : probes) {
            const std::string failure = check(c, p);
            EXPECT_EQ(failure, "") << "picture " << int(k.picture);
        }
    }
}

TEST_F(PreviewPictures, FrameBarsAndTexts) {
    Canvas c;
    preview::drawPreviewFrame(c, texts);
    for (const Probe& p : {at(5, 5, lightGray), at(600, 10, red), at(559, 10, lightGray), at(300, 200, darkGray),
                           at(5, 340, lightGray), topLeft(20, 4, red), topLeft(568, 4, white), at(0, 15, darkGray),
                           at(639, 335, darkGray), at(639, 336, lightGray)})
        EXPECT_EQ(check(c, p), "");
    auto colourNear = [&](int x, int y, std::uint8_t colour) { return inkIn(c, x, y, x + 7, y + 7, colour); };
    EXPECT_TRUE(colourNear(20, 4, red)) << "the red L";
    EXPECT_TRUE(colourNear(28, 4, black));
    EXPECT_TRUE(colourNear(568, 4, white));
    EXPECT_TRUE(colourNear(20, 339, red)) << "ESC";
    EXPECT_TRUE(colourNear(57, 339, black));
    EXPECT_TRUE(colourNear(380, 339, black));
}

TEST_F(PreviewPictures, TheDateHasNoLeadingZeros) {
    texts = preview::computePreviewTexts({2026, 1, 2});
    EXPECT_EQ(texts.day, "2");
    EXPECT_EQ(texts.month, "1");
    EXPECT_EQ(texts.year, "2026");
}

TEST_F(PreviewPictures, DiskTypeTextsFollowTheRecords) {
    record<DiskLabel35Data>().diskType = 0;
    record<DiskLabel525Data>().diskType = 1;
    texts = preview::computePreviewTexts({1993, 7, 5});
    EXPECT_EQ(texts.diskTypeText35, "HD");
    EXPECT_EQ(texts.diskTypeText525, "DD");
}

TEST_F(PreviewPictures, LayoutsChooseTheirPictureByStyle) {
    struct Case {
        int layout;
        Choice style;
        P picture;
    };
    const Case cases[] = {
        {1, 4, P::diskLabel35Long},   {1, 0, P::diskLabel35},  {1, 3, P::diskLabel35},
        {2, 4, P::diskLabel525Small}, {2, 2, P::diskLabel525}, {3, 4, P::cassetteInlay1},
        {4, 4, P::cassetteInlay2},    {5, 4, P::longVhsLabel}, {5, 0, P::longVhsLabel},
        {6, 4, P::vhsLabelSmall},     {6, 1, P::vhsLabel},     {7, 4, P::letterLabel},
        {8, 4, P::letterLabelSender}, {9, 1, P::envelope},     {10, 1, P::envelopeSender},
        {11, 1, P::senderTag},        {12, 0, P::schoolLabel}, {12, 1, P::schoolLabelSmall},
        {12, 2, P::schoolLabel},      {13, 0, P::folderLabel}, {13, 4, P::folderLabel},
    };
    for (const Case& k : cases) {
        record<DiskLabel35Data>().styleSize = record<DiskLabel525Data>().styleSize = k.style;
        record<CassetteInlay1Data>().styleSize = record<CassetteInlay2Data>().styleSize = k.style;
        record<LongVhsLabelData>().styleSize = record<VhsLabelData>().styleSize = k.style;
        record<LetterLabelData>().styleSize = record<LetterLabelSenderData>().styleSize = k.style;
        record<SchoolLabelData>().styleSize = record<FolderLabelData>().styleSize = k.style;
        record<EnvelopeData>().fontStyle = record<EnvelopeSenderData>().fontStyle = k.style;
        EXPECT_EQ(preview::pictureForLayout(k.layout), k.picture) << "layout " << k.layout << " style " << k.style;
    }
}

TEST_F(PreviewPictures, MixStyleOfTheExerciseBookShowsTheNormalPicture) {
    record<SchoolLabelData>().styleSize = 2;
    const Canvas mix = drawn(preview::pictureForLayout(12));
    record<SchoolLabelData>().styleSize = 0;
    EXPECT_TRUE(mix == drawn(preview::pictureForLayout(12)));
}

TEST_F(PreviewPictures, UntouchedRecordsShowOnlyTheFixedTextsTheDiskTypeAndTheDate) {
    setStartupDefaults();
    texts = preview::computePreviewTexts({1993, 7, 5});
    const Canvas c = drawn(P::diskLabel35);
    EXPECT_EQ(check(c, right(458, 142)), "") << "HD";
    EXPECT_EQ(check(c, right(420, 272)), "") << "the year";
    for (int y : {172, 200, 224}) EXPECT_FALSE(inkIn(c, 380, y - 6, 468, y + 6, black)) << "empty field at y " << y;
}

TEST_F(PreviewPictures, ALongRecordTextIsDrawnWholeOverLinesAndCard) {
    record<LongVhsLabelData>().title1 = std::string(30, '\xDB');  // full blocks: ink is the text's cell
    const Canvas c = drawn(P::longVhsLabel);
    // 30 cells of 8 pixels, right end at 330: from x 90 to 329, over nothing clipped.
    for (int x = 90; x <= 329; ++x) EXPECT_EQ(c.pixel(x, 175), black) << x;
    EXPECT_EQ(c.pixel(89, 175), white);
    // A left-aligned address running past the card's right edge.
    record<SenderTagData>().city = std::string(25, '\xDB');
    Canvas tag;
    preview::drawPreviewFrame(tag, texts);
    record<SenderTagData>().salutation = std::string(15, '\xDB');
    preview::drawPreviewPicture(tag, P::senderTag, texts);
    EXPECT_EQ(tag.pixel(190 + 25 * 8 - 1, 200), black);
    EXPECT_EQ(tag.pixel(190 + 25 * 8, 200), white);
}

TEST_F(PreviewPictures, TheInfoBoxAndItsRemainsOverTheLongVideoLabel) {
    Canvas c = drawn(P::longVhsLabel);
    bool waited = false;
    preview::drawPreviewInfo(c, [&] {
        EXPECT_EQ(c.pixel(300, 170), blue) << "the box is drawn before the key is waited for";
        waited = true;
    });
    EXPECT_TRUE(waited);
    for (const Probe& p : {at(300, 170, blue), at(220, 175, lightBlue), at(420, 160, lightBlue),
                           at(300, 150, lightBlue), at(300, 200, lightBlue), at(219, 175, white)})
        EXPECT_EQ(check(c, p), "");
    for (int y : {160, 175, 190}) EXPECT_TRUE(inkIn(c, 240, y - 3, 300, y + 3, white)) << y;
    preview::drawPreviewPicture(c, P::longVhsLabel, texts);
    // The card covers the box from its top face down; the box's top row stays.
    EXPECT_EQ(c.pixel(300, 150), lightBlue);
    EXPECT_EQ(c.pixel(300, 149), darkGray);
    EXPECT_EQ(c.pixel(300, 170), white);
}

TEST_F(PreviewPictures, DrawingAgainGivesTheSamePicture) {
    for (int p = 0; p < preview::previewPictureCount; ++p) {
        Canvas c = drawn(P(p));
        const Canvas once = c;
        preview::drawPreviewPicture(c, P(p), texts);
        EXPECT_TRUE(c == once) << p;
    }
}

}  // namespace
