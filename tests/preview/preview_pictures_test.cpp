/*
 * Draws the preview pictures onto a canvas in memory and probes chosen pixels, with no terminal
 * involved. The expected values are data: each case names a picture, its card and a list of
 * probes, and one function judges a probe and returns an empty string or a description of the
 * miss. The fixture fills the records first, because an empty field leaves no ink to find, then
 * draws the frame and the picture over it. Later tests change single records and compare texts,
 * the picture chosen or whole canvases. Records are shared state, so they are reset before and
 * after each test.
 */
#include "preview/preview_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/records.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;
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

// Named by the element of the drawing it probes.
struct Probe {
    // Goes into the failure message in front of the coordinates.
    const char* what;
    Kind kind;
    int x, y;
    // Not read for noInk, which has its own two permitted colours.
    std::uint8_t colour = black;
};

// These five helpers let the tables below name the kind of probe by function. left and none take
// no colour, so a left-aligned text is looked for in black.
Probe at(const char* what, int x, int y, std::uint8_t c = black) { return {what, Kind::colour, x, y, c}; }
Probe right(const char* what, int x, int y, std::uint8_t c = black) { return {what, Kind::rightText, x, y, c}; }
Probe left(const char* what, int x, int y) { return {what, Kind::leftText, x, y}; }
Probe topLeft(const char* what, int x, int y, std::uint8_t c = black) { return {what, Kind::topLeftText, x, y, c}; }
Probe none(const char* what, int x, int y) { return {what, Kind::noInk, x, y}; }

// Both corners belong to the rectangle, and one matching pixel is enough. The probes built on it
// test the place and colour of a text, not its letters.
bool inkIn(const Canvas& c, int x1, int y1, int x2, int y2, std::uint8_t colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (c.pixel(x, y) == colour) return true;
    return false;
}

// Gives an empty string on success, so that a test can compare with "" and a mismatch prints the
// description itself.
std::string check(const Canvas& c, const Probe& p) {
    bool ok = false;
    switch (p.kind) {
    case Kind::colour: ok = c.pixel(p.x, p.y) == p.colour; break;
    // A text that ends at 630,343 must leave ink in x 618 to 629 and y 340 to 346. The point's own
    // column is left out, as it is the first one after the text.
    case Kind::rightText: ok = inkIn(c, p.x - 12, p.y - 3, p.x - 1, p.y + 3, p.colour); break;
    // Here the point's column is the text's first, so 150,110 looks at x 150 to 162 and y 107 to
    // 113.
    case Kind::leftText: ok = inkIn(c, p.x, p.y - 3, p.x + 12, p.y + 3, p.colour); break;
    case Kind::topLeftText:
        // The ink has to lie in the 8 by 8 cell at the point, and the three rows above must be
        // free of that colour, which catches a text drawn too high. For 20,4 that is ink in y 4 to
        // 11 and none in y 1 to 3.
        ok = inkIn(c, p.x, p.y, p.x + 7, p.y + 7, p.colour) && !inkIn(c, p.x, p.y - 3, p.x + 7, p.y - 1, p.colour);
        break;
    case Kind::noInk:
        // Works the other way round: it holds until a pixel of a foreign colour turns up. For
        // 460,80 it looks at x 420 to 460 and y 75 to 85.
        ok = true;
        for (int y = p.y - 5; y <= p.y + 5; ++y)
            for (int x = p.x - 40; x <= p.x; ++x)
                if (c.pixel(x, y) != darkGray && c.pixel(x, y) != white) ok = false;
        break;
    }
    if (ok) return "";
    // The colour reported is that of the point itself, also for the text kinds, where the search
    // covered an area around or beside it.
    return std::string(p.what) + ": probe at " + std::to_string(p.x) + "," + std::to_string(p.y) + " (found colour " +
           std::to_string(c.pixel(p.x, p.y)) + ")";
}

// Corners of the card without its faces. The outline runs one pixel to either side of these
// coordinates, so a card with x1 160 has black at x 159 to 161.
struct Card {
    int x1, y1, x2, y2;
};

// Every card: white inside, a black 3-pixel outline, a side and a top face 3 pixels deep.
std::vector<Probe> cardProbes(Card k) {
    // Halfway along an edge the probes stay clear of the corners, where outline and faces meet.
    // The card 160, 90, 480, 300 gives midX 320 and midY 195.
    const int midX = (k.x1 + k.x2) / 2, midY = (k.y1 + k.y2) / 2;
    // For that same card: white at 163,93; outline at x 159 and 161 with the frame's dark grey at
    // x 158; side face at x 483 and dark grey again at x 485; top face at y 87; bottom outline at
    // y 301 and dark grey at y 302. The dark grey probes are what limits the width: an outline one
    // pixel too thick would turn them black.
    return {at("card, white inside", k.x1 + 3, k.y1 + 3, white),
            at("card outline, left, outside", k.x1 - 1, midY),
            at("card outline, left, inside", k.x1 + 1, midY),
            at("card, the frame left of the outline", k.x1 - 2, midY, darkGray),
            at("card, its side face", k.x2 + 3, midY),
            at("card, the frame right of the side face", k.x2 + 5, midY, darkGray),
            at("card, its top face", midX, k.y1 - 3),
            at("card, the top face's left end", k.x1 + 1, k.y1 - 2),
            at("card outline, bottom", midX, k.y2 + 1),
            at("card, the frame below the outline", midX, k.y2 + 2, darkGray)};
}

// probes holds only what is special to the picture; the card's own probes are worked out from card
// when the case is run.
struct PictureCase {
    P picture;
    Card card;
    std::vector<Probe> probes;
};

// From the drawings' tables: a point on bars, rectangle edges and lines, text anchors.
std::vector<PictureCase> pictureCases() {
    // Probes that hold for both diskLabel35 pictures. Their cards share the left, right and bottom
    // edges and differ in the top, y 60 against y 90, so the shared points all lie at y 102 or
    // below.
    const std::vector<Probe> disk35Common = {at("disk symbol, its black bar", 205, 170),
                                             at("disk symbol, a white dot of its dotted bar", 210, 110, white),
                                             at("disk symbol, black between the dots", 211, 110),
                                             at("disk symbol, its white bar", 225, 160, white),
                                             at("disk symbol, the black bar in the white one", 235, 165),
                                             at("the label frame, left edge", 170, 200),
                                             at("the label frame, bottom edge", 300, 290),
                                             at("the line across at y 102", 300, 102),
                                             at("the line across at y 288", 300, 288),
                                             at("the line down at x 350", 350, 150),
                                             at("the line across at y 129", 400, 129),
                                             at("the line across at y 158", 400, 158),
                                             at("the line across at y 188", 300, 188),
                                             at("the line across at y 240", 300, 240),
                                             at("the line across at y 265", 300, 265),
                                             topLeft("the text \"D\"", 310, 120),
                                             topLeft("the text \"I\"", 310, 135),
                                             topLeft("the text \"S\"", 310, 150),
                                             topLeft("the text \"K\"", 310, 165),
                                             right("the label size", 630, 343, lightCyan),
                                             right("the field copyrightNote", 462, 250),
                                             right("the text \"Z A K  7.0\"", 460, 112),
                                             right("the text \"3½\"", 400, 142),
                                             right("the text \"Datum:\"", 290, 272),
                                             right("the field diskType35", 458, 142),
                                             right("the field number", 470, 172),
                                             right("the field programName", 470, 200),
                                             right("the field programVersion", 470, 224),
                                             right("the date, its day", 335, 272),
                                             right("the date, its first dot", 340, 272),
                                             right("the date, its month", 365, 272),
                                             right("the date, its second dot", 370, 272),
                                             right("the date, its year", 420, 272)};
    // Takes the first list by value and extends that copy, so disk35Common stays as it is for the
    // second picture that uses it.
    auto plus = [](std::vector<Probe> a, const std::vector<Probe>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Each entry gives the picture, the card's corners x1, y1, x2, y2 and the probes. Some entries
    // also probe for absence: diskLabel35 must show no ink around 460,80, where the long one has
    // "Schreiben Ein >>", and the envelope without a sender must be white at 55,45, where the
    // other one has the sender's name.
    return {
        {P::diskLabel35Long,
         {160, 60, 480, 300},
         plus(disk35Common, {at("the label frame, top edge", 300, 70), at("the line across at y 72", 300, 72),
                             at("the line across at y 100", 300, 100), right("the text \"Schreiben Ein >>\"", 460, 80),
                             right("the text \"Schreiben Aus >>\"", 460, 90)})},
        {P::diskLabel35,
         {160, 90, 480, 300},
         plus(disk35Common,
              {at("the label frame, top edge", 300, 100),
               at("nothing between the card's top and the label frame", 300, 97, white),
               none("no \"Schreiben Ein >>\"", 460, 80), at("no frame of the long label", 175, 95, white)})},
        {P::diskLabel525,
         {120, 90, 520, 220},
         {at("the label frame, left edge", 160, 150),   at("the label frame, right edge", 480, 150),
          at("the label frame, bottom edge", 300, 210), at("the line down at x 163", 163, 120),
          at("the line down at x 477", 477, 150),       at("the line across at y 130", 400, 130),
          at("the line across at y 180", 400, 180),     at("the line down at x 263", 263, 125),
          at("the line down at x 377", 377, 125),       right("the label size \"89 mm x 36 mm\"", 630, 343, lightCyan),
          right("the date, its day", 295, 112),         right("the date, its first dot", 300, 112),
          right("the date, its month", 325, 112),       right("the date, its second dot", 330, 112),
          right("the date, its year", 380, 112),        right("the text \"5¼\"", 205, 112),
          right("the field diskType525", 255, 112),     right("the field number", 480, 112),
          right("the field programName", 475, 142),     right("the field programVersion", 475, 162),
          right("the field copyrightNote", 475, 192)}},
        {P::diskLabel525Small,
         {190, 90, 450, 220},
         {at("the label frame, left edge", 200, 150), at("the label frame, right edge", 440, 150),
          at("the label frame, top edge", 320, 100),  at("the line down at x 203", 203, 120),
          at("the line down at x 437", 437, 150),     at("the line across at y 130", 400, 130),
          at("the line across at y 180", 400, 180),   at("the line down at x 273", 273, 125),
          at("the line down at x 367", 367, 125),     right("the label size \"49 mm x 36 mm\"", 630, 343, lightCyan),
          right("the date, its day", 298, 115),       right("the date, its first dot", 305, 115),
          right("the date, its month", 320, 115),     right("the date, its second dot", 328, 115),
          right("the date, its year", 360, 115),      right("the text \"5¼\"", 235, 115),
          right("the field diskType525", 265, 115),   right("the field number", 435, 115),
          right("the field programName", 430, 145),   right("the field programVersion", 430, 165),
          right("the field copyrightNote", 430, 195)}},
        {P::cassetteInlay1,
         {100, 90, 540, 230},
         {at("the label frame, top edge", 300, 100), at("the label frame, left edge", 110, 160),
          at("the line across at y 140", 300, 140), at("the line across at y 180", 300, 180),
          at("the line down at x 175", 175, 150), at("the line down at x 465", 465, 170),
          right("the label size \"89 mm x 48 mm\"", 630, 343, lightCyan), right("the text \"Interp  :\"", 205, 110),
          right("the text \"Titel    :\"", 205, 125), right("the text \"Zuord   :\"", 205, 190),
          right("the text \"Nummer:\"", 205, 205),
          right("the text \"Seite          Freies   Feld            Seite\"", 540, 150),
          right("the text \"ausschneiden\"", 375, 165), right("the field artist", 525, 110),
          right("the field title", 525, 125), right("the field genre", 525, 190), right("the field number", 525, 205)}},
        {P::cassetteInlay2,
         {90, 30, 550, 330},
         {at("outer frame, top edge", 300, 35), at("second frame, top edge", 300, 45),
          at("third frame, left edge", 108, 100), at("third frame, bottom edge", 300, 227),
          at("fourth frame, top edge", 300, 230), at("fourth frame, bottom edge", 300, 270),
          at("fifth frame, top edge", 300, 273), at("fifth frame, bottom edge", 300, 312),
          right("the label size \"112 mm x 93 mm\"", 630, 343, lightCyan), right("the field artists", 490, 90),
          right("the field title", 490, 120), right("the field genre", 490, 170), right("the field number", 490, 240),
          right("the field artists, again below", 490, 255), right("the field remarks", 490, 295)}},
        {P::longVhsLabel,
         {60, 155, 580, 205},
         {at("the label frame, top edge", 200, 165), at("the label frame, bottom edge", 200, 195),
          at("the line down at x 73", 73, 180), at("the line down at x 567", 567, 180),
          right("the label size \"148 mm x 19 mm\"", 630, 343, lightCyan), right("the field title1", 330, 175),
          right("the field title2", 330, 187), right("the field runtime1", 440, 175),
          right("the field runtime2", 440, 187), right("the field ageRating1", 550, 175),
          right("the field ageRating2", 550, 187)}},
        {P::vhsLabel,
         {130, 70, 510, 270},
         {at("the label frame, left edge", 135, 200), at("the line across at y 78", 200, 78),
          at("the line across at y 262", 200, 262),   at("the line down at x 360", 360, 100),
          at("the line across at y 235", 200, 235),   at("the line across at y 190", 200, 190),
          at("the line across at y 145", 200, 145),   right("the label size \"79 mm x 48 mm\"", 630, 343, lightCyan),
          right("the big text \"V H S\"", 290, 93),   right("the big text \"V I D E O\"", 320, 122),
          right("the text \"Z A K  7.0\"", 485, 95),  right("the text \"V H S\"", 465, 120),
          right("the text \"Datum:\"", 290, 245),     right("the field title1", 505, 155),
          right("the field runtime1", 505, 175),      right("the field ageRating1", 295, 175),
          right("the field title2", 505, 200),        right("the field runtime2", 505, 220),
          right("the field ageRating2", 295, 220),    right("the date, its day", 335, 245),
          right("the date, its year", 420, 245)}},
        {P::vhsLabelSmall,
         {180, 90, 460, 270},
         {at("the label frame, left edge", 185, 200), at("the line across at y 98", 200, 98),
          at("the line across at y 262", 200, 262),   at("the line down at x 360", 360, 100),
          at("the line across at y 235", 200, 235),   at("the line across at y 190", 200, 190),
          at("the line across at y 145", 200, 145),   right("the label size \"48 mm x 48 mm\"", 630, 343, lightCyan),
          right("the text \"V H S\"", 293, 112),      right("the text \"V I D E O\"", 310, 132),
          right("the text \"ZAK 7.0\"", 437, 112),    right("the text \"VHS\"", 420, 132),
          right("the text \"Datum:\"", 290, 247),     right("the field title1", 440, 157),
          right("the field runtime1", 440, 177),      right("the field ageRating1", 295, 177),
          right("the field title2", 440, 202),        right("the field runtime2", 440, 222),
          right("the field ageRating2", 295, 222),    right("the date, its day", 318, 247),
          right("the date, its year", 380, 247)}},
        {P::letterLabel,
         {120, 90, 520, 220},
         {at("the line across at y 205", 300, 205), right("the label size \"89 mm x 36 mm\"", 630, 343, lightCyan),
          left("the field salutation", 150, 110), left("the field name", 150, 130), left("the field street", 150, 150),
          left("the field city", 150, 190)}},
        {P::letterLabelSender,
         {120, 90, 520, 220},
         {at("the line across at y 110", 300, 110), right("the label size \"89 mm x 36 mm\"", 630, 343, lightCyan),
          left("the field salutation", 200, 128), left("the field senderName", 150, 102),
          left("the field senderStreet", 260, 102), left("the field senderCity", 365, 102),
          left("the field name", 200, 140), left("the field street", 200, 160), left("the field city", 200, 190),
          left("the field phone", 200, 208)}},
        {P::envelope,
         {30, 30, 610, 320},
         {right("the label size \"Brief DIN A6\"", 630, 343, lightCyan), left("the field salutation", 300, 160),
          left("the field name", 300, 180), left("the field street", 300, 200), left("the field city", 300, 235),
          left("the field phone", 300, 265), at("no sender lines", 55, 45, white)}},
        {P::envelopeSender,
         {30, 30, 610, 320},
         {right("the label size \"Brief DIN A6\"", 630, 343, lightCyan), left("the field senderName", 50, 45),
          left("the field senderStreet", 50, 55), left("the field senderCity", 50, 65),
          left("the field salutation", 300, 160), left("the field name", 300, 180), left("the field street", 300, 200),
          left("the field city", 300, 235), left("the field phone", 300, 265)}},
        {P::senderTag,
         {160, 125, 480, 220},
         {at("the line across at y 205", 300, 205), right("the label size \"48 mm x 19 mm\"", 630, 343, lightCyan),
          left("the field salutation", 190, 140), left("the field name", 190, 155), left("the field street", 190, 170),
          left("the field city", 190, 200)}},
        {P::schoolLabel,
         {80, 90, 560, 250},
         {at("outer frame, top edge", 300, 95), at("second frame, top edge", 300, 105),
          at("third frame, top edge", 300, 108), at("the line across at y 145", 300, 145),
          at("the line across at y 195", 300, 195), right("the label size \"105 mm x 38 mm\"", 630, 343, lightCyan),
          right("the text \"NAMEN  :\"", 200, 123), right("the text \"FACH   :\"", 200, 155),
          right("the text \"SCHULE :\"", 200, 176), right("the text \"KLASSE :\"", 200, 211),
          right("the field name", 510, 123), right("the field subject", 510, 155), right("the field school", 510, 176),
          right("the field schoolClass", 510, 211)}},
        {P::schoolLabelSmall,
         {140, 105, 490, 220},
         {at("outer frame, top edge", 300, 110), at("second frame, top edge", 300, 120),
          at("third frame, top edge", 300, 123), at("the line across at y 145", 300, 145),
          at("the line across at y 180", 300, 180), right("the label size \"59 mm x 38 mm\"", 630, 343, lightCyan),
          right("the text \"NAMEN  :\"", 240, 135), right("the text \"FACH   :\"", 240, 155),
          right("the text \"SCHULE :\"", 240, 170), right("the text \"KLASSE :\"", 240, 192),
          right("the field name", 445, 135), right("the field subject", 445, 155), right("the field school", 445, 170),
          right("the field schoolClass", 445, 192)}},
        {P::folderLabel,
         {240, 30, 400, 330},
         {at("outer frame, left edge", 245, 200),
          at("second frame, top edge", 300, 38),
          at("third frame, top edge", 300, 93),
          at("fourth frame, top edge", 300, 117),
          at("fifth frame, top edge", 300, 142),
          at("fifth frame, bottom edge", 300, 322),
          at("the line across at y 295", 300, 295),
          at("the line across at y 193", 300, 193),
          at("the line across at y 244", 300, 244),
          right("the text \"ZAK\", its grey shadow", 390, 65, lightGray),
          right("the text \"ZAK\"", 395, 70),
          right("the label size \"33 mm x 123 mm\"", 630, 343, lightCyan),
          right("the text \"ORDNER\"", 357, 100),
          right("the date, its day", 295, 125),
          right("the date, its year", 380, 125),
          right("the text \"Erstellt mit\"", 365, 302),
          right("the text \"ZAK Version 7.0\"", 365, 312),
          right("the field line1", 385, 156),
          right("the field line2", 385, 166),
          right("the field line3", 385, 176),
          right("the field line4", 385, 207),
          right("the field line5", 385, 217),
          right("the field line6", 385, 227),
          right("the field line7", 385, 257),
          right("the field line8", 385, 267),
          right("the field line9", 385, 277)}},
    };
}

// Each test starts with filled records and the texts of 5.7.1993. A test that needs another date
// or disk type has to compute texts again.
class PreviewPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // The defaults come first, as they would wipe the filled fields if they came last. They
        // also set the choices, such as the disk type, that fill does not touch.
        setStartupDefaults();
        // Every text field of the previewed records holds something, so every text shows.
        auto fill = [](auto&... fields) { ((fields = "Wert 42"), ...); };
        // Bound as a reference: a plain auto would copy the record, and the drawing would still
        // find the empty one.
        auto& d35 = record<DiskLabel35Data>();
        fill(d35.number, d35.programName, d35.programVersion, d35.copyrightNote);
        auto& d525 = record<DiskLabel525Data>();
        fill(d525.number, d525.programName, d525.programVersion, d525.copyrightNote);
        auto& c1 = record<CassetteInlay1Data>();
        fill(c1.artist, c1.title, c1.genre, c1.number);
        auto& c2 = record<CassetteInlay2Data>();
        fill(c2.artists, c2.title, c2.genre, c2.number, c2.remarks);
        // VhsLabelData derives from LongVhsLabelData, so one loop fills both. The cast gives both
        // list elements the same pointer type, without which the loop's braced list would not
        // compile.
        for (LongVhsLabelData* v :
             {&record<LongVhsLabelData>(), static_cast<LongVhsLabelData*>(&record<VhsLabelData>())})
            fill(v->title1, v->title2, v->runtime1, v->runtime2, v->ageRating1, v->ageRating2);
        auto& l = record<LetterLabelData>();
        fill(l.salutation, l.name, l.street, l.city);
        // Has its own name and address fields: filling the plain letter record above does not fill
        // these.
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
    // Leaves no filled field or changed style behind for the next test in the same process.
    void TearDown() override { setStartupDefaults(); }

    // The frame goes first because the picture does not draw its own background: what surrounds
    // the card is the frame's dark grey field. texts is read at the call, so a test may replace it
    // beforehand.
    Canvas drawn(P picture) {
        Canvas c;
        preview::drawPreviewFrame(c, texts);
        preview::drawPreviewPicture(c, picture, texts);
        return c;
    }

    // Worked out when the fixture is constructed, which is before SetUp runs. A test that changes
    // a disk type has to compute it anew to see the change.
    preview::PreviewTexts texts = preview::computePreviewTexts({1993, 7, 5});
};

// Runs both probe lists of each case over one drawing. A miss does not stop the loop, so one run
// lists every probe that fails.
TEST_F(PreviewPictures, EveryPictureHasItsCardBarsRectanglesLinesAndTexts) {
    const auto cases = pictureCases();
    // A picture added without a case here fails at once instead of going unprobed.
    ASSERT_EQ(cases.size(), std::size_t(preview::previewPictureCount));
    for (const PictureCase& k : cases) {
        const Canvas c = drawn(k.picture);
        // The card's probes come first, so a misplaced card is reported ahead of the misses it
        // causes inside.
        std::vector<Probe> probes = cardProbes(k.card);
        probes.insert(probes.end(), k.probes.begin(), k.probes.end());
        for (const Probe& p : probes) {
            const std::string failure = check(c, p);
            EXPECT_EQ(failure, "") << "picture " << int(k.picture);
        }
    }
}

// Draws the frame alone, so its colours are seen where a card would otherwise cover them, as at
// 300,200.
TEST_F(PreviewPictures, FrameBarsAndTexts) {
    Canvas c;
    preview::drawPreviewFrame(c, texts);
    // Neighbouring points fix the borders to the pixel: the dark grey field ends at y 335 and the
    // strip below starts at y 336. The red corner is bounded on its left by the grey at x 559.
    const Probe frame[] = {
        at("the grey screen, top left", 5, 5, lightGray),
        at("the red title corner", 600, 10, red),
        at("grey left of the red corner", 559, 10, lightGray),
        at("the dark grey field", 300, 200, darkGray),
        at("the grey strip at the bottom", 5, 340, lightGray),
        topLeft("the red L of \"Layout\"", 20, 4, red),
        topLeft("the white \"ZAK V7.0\"", 568, 4, white),
        at("the dark grey field, its top left pixel", 0, 15, darkGray),
        at("the dark grey field, its bottom right pixel", 639, 335, darkGray),
        at("the grey strip, just below the field", 639, 336, lightGray),
    };
    for (const Probe& p : frame) EXPECT_EQ(check(c, p), "");
    // Looks at one character cell of 8 by 8 pixels, without the demand of topLeft that the rows
    // above be empty.
    auto colourNear = [&](int x, int y, std::uint8_t colour) { return inkIn(c, x, y, x + 7, y + 7, colour); };
    EXPECT_TRUE(colourNear(20, 4, red)) << "the red L";
    // One cell of 8 pixels on from the L at x 20: the colour changes after the first letter.
    EXPECT_TRUE(colourNear(28, 4, black));
    EXPECT_TRUE(colourNear(568, 4, white));
    // The text of the bottom strip has its top at y 339, three rows below the strip's first row,
    // so the cells searched here cover y 339 to 346.
    EXPECT_TRUE(colourNear(20, 339, red)) << "ESC";
    EXPECT_TRUE(colourNear(57, 339, black));
    EXPECT_TRUE(colourNear(380, 339, black));
}

TEST_F(PreviewPictures, TheDateHasNoLeadingZeros) {
    // Day and month both have a single digit here, so a padded form would give "02" and "01".
    texts = preview::computePreviewTexts({2026, 1, 2});
    EXPECT_EQ(texts.day, "2");
    EXPECT_EQ(texts.month, "1");
    EXPECT_EQ(texts.year, "2026");
}

TEST_F(PreviewPictures, DiskTypeTextsFollowTheRecords) {
    // The two records get different values, so a text taken from the wrong one shows: 0 gives "HD"
    // and 1 gives "DD".
    record<DiskLabel35Data>().diskType = 0;
    record<DiskLabel525Data>().diskType = 1;
    // Has to follow the two assignments, because the disk types are read from the records at this
    // moment and not when a picture is drawn.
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
    // Style 4 picks another picture for layouts 1, 2 and 6, and style 1 does so for layout 12.
    // Layouts 5 and 13 are listed with two styles to show that their picture does not depend on
    // it.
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
        // All these records get the style, so the test needs no table of which layout reads which
        // record. The two envelope records carry it in fontStyle instead of styleSize.
        record<DiskLabel35Data>().styleSize = record<DiskLabel525Data>().styleSize = k.style;
        record<CassetteInlay1Data>().styleSize = record<CassetteInlay2Data>().styleSize = k.style;
        record<LongVhsLabelData>().styleSize = record<VhsLabelData>().styleSize = k.style;
        record<LetterLabelData>().styleSize = record<LetterLabelSenderData>().styleSize = k.style;
        record<SchoolLabelData>().styleSize = record<FolderLabelData>().styleSize = k.style;
        record<EnvelopeData>().fontStyle = record<EnvelopeSenderData>().fontStyle = k.style;
        // Only the layout number is passed: the style reaches the choice through the records,
        // which is why they are set in each round.
        EXPECT_EQ(preview::pictureForLayout(k.layout), k.picture) << "layout " << k.layout << " style " << k.style;
    }
}

TEST_F(PreviewPictures, MixStyleOfTheExerciseBookShowsTheNormalPicture) {
    // Styles 2 and 0 both choose schoolLabel. Comparing whole canvases shows in addition that the
    // drawing itself takes no notice of the difference.
    record<SchoolLabelData>().styleSize = 2;
    // Drawn before the record is changed again; the canvas is a value of its own and keeps this
    // state.
    const Canvas mix = drawn(preview::pictureForLayout(12));
    record<SchoolLabelData>().styleSize = 0;
    EXPECT_TRUE(mix == drawn(preview::pictureForLayout(12)));
}

TEST_F(PreviewPictures, UntouchedRecordsShowOnlyTheFixedTextsTheDiskTypeAndTheDate) {
    // Undoes the filling that SetUp did, so the fields are empty again; the texts are then
    // computed from these defaults.
    setStartupDefaults();
    texts = preview::computePreviewTexts({1993, 7, 5});
    const Canvas c = drawn(P::diskLabel35);
    // An empty field would leave no ink here, so the probe shows that the disk type has a text
    // even when nobody entered one.
    EXPECT_EQ(check(c, right("the disk type", 458, 142)), "") << "HD";
    EXPECT_EQ(check(c, right("the date, its year", 420, 272)), "") << "the year";
    // The rows of number, programName and programVersion. Each window reaches 6 pixels up and
    // down, y 166 to 178 for the first, which keeps it clear of the black lines at y 158, 188 and
    // 240; a taller one would find those instead of a text.
    for (int y : {172, 200, 224}) EXPECT_FALSE(inkIn(c, 380, y - 6, 468, y + 6, black)) << "empty field at y " << y;
}

TEST_F(PreviewPictures, ALongRecordTextIsDrawnWholeOverLinesAndCard) {
    // The literal turns the block into its one-byte CP437 character, and [0] takes that byte for
    // the string to repeat.
    record<LongVhsLabelData>().title1 = std::string(30, "█"_cp[0]);  // full blocks: ink is the text's cell
    const Canvas c = drawn(P::longVhsLabel);
    // 30 cells of 8 pixels, right end at 330: from x 90 to 329, over nothing clipped.
    for (int x = 90; x <= 329; ++x) EXPECT_EQ(c.pixel(x, 175), black) << x;
    // Column 89 is the card again, which starts at x 60, so the text's left end is exact.
    EXPECT_EQ(c.pixel(89, 175), white);
    // A left-aligned address running past the card's right edge.
    record<SenderTagData>().city = std::string(25, "█"_cp[0]);
    Canvas tag;
    preview::drawPreviewFrame(tag, texts);
    record<SenderTagData>().salutation = std::string(15, "█"_cp[0]);
    // The records are read when the picture is drawn, not when the frame is, so the salutation set
    // in between still counts.
    preview::drawPreviewPicture(tag, P::senderTag, texts);
    // The text starts at x 190 and its 25 cells of 8 pixels end at x 389; x 390 is the first
    // column after it.
    EXPECT_EQ(tag.pixel(190 + 25 * 8 - 1, 200), black);
    EXPECT_EQ(tag.pixel(190 + 25 * 8, 200), white);
}

TEST_F(PreviewPictures, TheInfoBoxAndItsRemainsOverTheLongVideoLabel) {
    // The box needs a finished picture below it, so that the probes can tell what it covers and
    // what it leaves.
    Canvas c = drawn(P::longVhsLabel);
    bool waited = false;
    // The callback takes the place of the wait for a key. It captures c by reference and so sees
    // the canvas as it is at that moment, with the box on it.
    preview::drawPreviewInfo(c, [&] {
        EXPECT_EQ(c.pixel(300, 170), blue) << "the box is drawn before the key is waited for";
        waited = true;
    });
    // Without this flag a wait that was never asked for would go unnoticed, since the check above
    // sits inside the callback.
    EXPECT_TRUE(waited);
    // The box's frame lies at x 220 and 420 and at y 150 and 200. The card still shows at x 219,
    // so the box starts exactly at 220.
    const Probe box[] = {
        at("the blue box", 300, 170, blue),
        at("its light blue frame, left", 220, 175, lightBlue),
        at("its light blue frame, right", 420, 160, lightBlue),
        at("its light blue frame, top", 300, 150, lightBlue),
        at("its light blue frame, bottom", 300, 200, lightBlue),
        at("the card left of the box", 219, 175, white),
    };
    for (const Probe& p : box) EXPECT_EQ(check(c, p), "");
    // Three text rows, each looked for in white between x 240 and 300 and up to 3 pixels above and
    // below its middle.
    for (int y : {160, 175, 190}) EXPECT_TRUE(inkIn(c, 240, y - 3, 300, y + 3, white)) << y;
    // Only the picture is drawn again, without the frame, whose dark grey field would wipe the
    // box. The card's top face reaches up to y 152, three above its y1 of 155, so row 150 is out
    // of its reach.
    preview::drawPreviewPicture(c, P::longVhsLabel, texts);
    // The card covers the box from its top face down; the box's top row stays.
    EXPECT_EQ(c.pixel(300, 150), lightBlue);
    // One row above the box, where neither the box nor the card has drawn.
    EXPECT_EQ(c.pixel(300, 149), darkGray);
    // Well inside the card, which runs from y 155 to 205, so the blue found here before is gone.
    EXPECT_EQ(c.pixel(300, 170), white);
}

// The preview redraws its picture over the one already there, and a redraw that changed a single
// pixel would count as a new picture to send.
TEST_F(PreviewPictures, DrawingAgainGivesTheSamePicture) {
    // The loop number is turned into a PreviewPicture, so the enum's values have to run from 0
    // without gaps.
    for (int p = 0; p < preview::previewPictureCount; ++p) {
        Canvas c = drawn(P(p));
        // Copied before the second drawing, which works on c itself.
        const Canvas once = c;
        preview::drawPreviewPicture(c, P(p), texts);
        EXPECT_TRUE(c == once) << p;
    }
}

}  // namespace
