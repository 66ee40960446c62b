/*
 * Draws the label previews from constant tables: each picture is a white card plus runs of
 * elements (bars, lines, texts, dates) at fixed pixel positions. pictureForLayout turns a layout
 * number and the record's style into a picture, drawPreviewFrame paints the surroundings, and
 * drawPreviewPicture looks the picture up and passes its elements to drawElement in table order.
 * Record texts are fetched through function pointers while drawing, so the tables stay constant
 * and the label shows the record as it is at that moment. Colour, line style, font and alignment
 * are state kept in the canvas, so the order of the setter calls matters.
 */
#include "preview/preview_pictures.h"

#include <array>
#include <span>
#include <string>

#include "records/records.h"
#include "text/cp437_literal.h"

namespace preview {
namespace {

using namespace cp437::literals;

using graphics::Canvas;
using graphics::FillStyle;
using graphics::HorizontalJustify;
using graphics::TextFont;
using graphics::VerticalJustify;
using namespace records;

using TextOf = std::string (*)(const PreviewTexts&);

// Each member used gives a function of its own with the TextOf signature, whose address can stand
// in a constexpr table. The unused parameter is there only for that common signature; the text
// comes from the record at the time of the call.
template <class R, auto member>
std::string fieldOf(const PreviewTexts&) {
    return (record<R>().*member).str();
}
// Unlike the fieldOf texts, the two disk types come from PreviewTexts, which the preview session
// computes once when it starts.
std::string diskType35(const PreviewTexts& t) { return t.diskTypeText35; }
std::string diskType525(const PreviewTexts& t) { return t.diskTypeText525; }

// Font and size kept as a pair, so that a table row names one constant. The small 5¼, VHS and
// school variants use bitmap1 where their larger counterparts use triplex1.
struct Face {
    TextFont font;
    int size;
};
constexpr Face bitmap1{TextFont::bitmap8x8, 1};
constexpr Face bitmap5{TextFont::bitmap8x8, 5};
constexpr Face triplex1{TextFont::triplex, 1};
constexpr Face triplex4{TextFont::triplex, 4};
constexpr Face small4{TextFont::small, 4};

// drawElement switches on this without a default case: a new kind draws nothing until it gets a
// case there.
enum class Op { bar, rectangle, line, text, date };
// Cannot be mistaken for a picture, because PreviewPicture values are indexes into the pictures
// table and start at 0.
constexpr int everyPicture = -1;

// One flat struct for all kinds; op decides which members count. Shapes read both corners, only
// bars read fill, texts read x1 and y1 as their anchor, and dates take y1 with dateRightEnds
// instead of x1. The builders below name members in designated initializers, so they have to
// follow the order declared here.
struct Element {
    Op op;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string_view literal{};
    // Wins over literal when set; a null pointer means that literal is drawn.
    TextOf textOf = nullptr;
    Face face = bitmap1;
    HorizontalJustify horizontal = HorizontalJustify::right;
    VerticalJustify vertical = VerticalJustify::centre;
    std::uint8_t colour = graphics::black;
    FillStyle fill = FillStyle::solid;
    std::array<int, 5> dateRightEnds{};
    // An int rather than a PreviewPicture, so that everyPicture fits in as well.
    int onlyIn = everyPicture;  // a PreviewPicture when the element belongs to one variant only
};

// The one builder that takes a fill. A bar covers what was drawn before it, so a row's place in
// its table decides what stays visible.
constexpr Element bar(int x1, int y1, int x2, int y2, FillStyle fill, std::uint8_t colour) {
    return {.op = Op::bar, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour, .fill = fill};
}
constexpr Element rect(int x1, int y1, int x2, int y2) {
    return {.op = Op::rectangle, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}
constexpr Element line(int x1, int y1, int x2, int y2) {
    return {.op = Op::line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}
// Texts are centred on y; right-aligned unless said otherwise.
constexpr Element text(int x, int y, std::string_view literal, Face face,
                       HorizontalJustify h = HorizontalJustify::right, std::uint8_t colour = graphics::black) {
    return {.op = Op::text, .x1 = x, .y1 = y, .literal = literal, .face = face, .horizontal = h, .colour = colour};
}
// Here y is the upper edge of the text, not its middle as with text().
constexpr Element topLeftText(int x, int y, std::string_view literal, Face face) {
    Element e = text(x, y, literal, face, HorizontalJustify::left);
    e.vertical = VerticalJustify::top;
    return e;
}
// The counterpart of text() for contents known only while drawing: it stores the function and
// leaves literal empty.
constexpr Element field(int x, int y, TextOf of, Face face, HorizontalJustify h = HorizontalJustify::right) {
    return {.op = Op::text, .x1 = x, .y1 = y, .textOf = of, .face = face, .horizontal = h};
}
constexpr Element leftField(int x, int y, TextOf of, Face face) {
    return field(x, y, of, face, HorizontalJustify::left);
}
// The label's real size, in the bottom strip after "Etiketten Größe:".
constexpr Element sizeText(const char* size) {
    // Right-aligned at 630 so that sizes of different length end together. The caption in the
    // frame starts at 380 and has 16 characters of 8 pixels, so it ends at 508; the longest size
    // here, 14 characters such as "148 mm x 19 mm", starts at 630 - 112 = 518. A size of 16
    // characters would start at 502 and run into the caption.
    return text(630, 343, size, bitmap1, HorizontalJustify::right, graphics::lightCyan);
}
// Day, ".", month, ".", year, each right-aligned at its own x.
constexpr Element date(std::array<int, 5> rightEnds, int y, Face face) {
    // x1 stays 0 and is not used. With {335, 340, 365, 370, 420} the day ends at 335, the dots at
    // 340 and 370, the month at 365 and the year at 420, whatever the width of the digits.
    return {.op = Op::date, .y1 = y, .face = face, .dateRightEnds = rightEnds};
}
// Takes any builder's result by value and returns the marked copy, so it can wrap a row without
// changing how the row is written.
constexpr Element only(PreviewPicture picture, Element e) {
    e.onlyIn = static_cast<int>(picture);
    return e;
}

// Corners of the card's front face; the depth that bar3d adds comes on top of them.
struct Card {
    int x1, y1, x2, y2;
};

// A picture: its card, then its elements in drawing order, in up to three runs.
struct PictureSpec {
    Card card;
    // Spans only point at the element arrays, which live as long as the program. Runs not given
    // are empty spans, and the drawing loop passes over them.
    std::array<std::span<const Element>, 3> runs;
};

using P = PreviewPicture;
using D35 = DiskLabel35Data;
using D525 = DiskLabel525Data;

// Serves both 3½ inch pictures. The long one begins at y 70 instead of 100 and has an extra band
// between 72 and 100 for the two "Schreiben" lines; everything from 102 down is shared. The first
// four bars build the disk symbol by covering one another, so they must stay in this order: the
// black body first, then the lighter areas, then the dark slot inside the lower one.
constexpr Element diskLabel35[] = {
    bar(200, 110, 290, 180, FillStyle::solid, graphics::black),
    bar(210, 110, 280, 140, FillStyle::closeDots, graphics::white),
    bar(220, 150, 270, 179, FillStyle::solid, graphics::white),
    bar(230, 155, 240, 175, FillStyle::solid, graphics::black),
    only(P::diskLabel35Long, rect(170, 70, 470, 290)),
    only(P::diskLabel35, rect(170, 100, 470, 290)),
    only(P::diskLabel35Long, line(170, 72, 470, 72)),
    only(P::diskLabel35Long, line(170, 100, 470, 100)),
    line(170, 102, 470, 102),
    line(170, 288, 470, 288),
    line(350, 102, 350, 188),
    line(350, 129, 470, 129),
    line(350, 158, 470, 158),
    line(170, 188, 470, 188),
    line(170, 240, 470, 240),
    line(170, 265, 470, 265),
    topLeftText(310, 120, "D", bitmap1),
    topLeftText(310, 135, "I", bitmap1),
    topLeftText(310, 150, "S", bitmap1),
    topLeftText(310, 165, "K", bitmap1),
    only(P::diskLabel35Long, sizeText("71 mm x 70 mm")),
    only(P::diskLabel35, sizeText("71 mm x 59 mm")),
    only(P::diskLabel35Long, text(460, 80, "Schreiben Ein >>", bitmap1)),
    only(P::diskLabel35Long, text(460, 90, "Schreiben Aus >>", bitmap1)),
    field(462, 250, fieldOf<D35, &D35::copyrightNote>, bitmap1),
    text(460, 112, "Z A K  7.0", triplex1),
    text(400, 142, "3½\""_cp, triplex1),
    text(290, 272, "Datum:", triplex1),
    field(458, 142, diskType35, triplex1),
    field(470, 172, fieldOf<D35, &D35::number>, triplex1),
    field(470, 200, fieldOf<D35, &D35::programName>, triplex1),
    field(470, 224, fieldOf<D35, &D35::programVersion>, triplex1),
    date({335, 340, 365, 370, 420}, 272, triplex1),
};

// The verticals at 263 and 377 split the top row into three cells: disk size and type, date,
// number. The right ends of the texts are chosen to fall into these cells, so moving a line means
// moving the matching texts too.
constexpr Element diskLabel525[] = {
    rect(160, 100, 480, 210),
    line(163, 100, 163, 210),
    line(477, 100, 477, 210),
    line(163, 130, 477, 130),
    line(163, 180, 477, 180),
    line(263, 100, 263, 130),
    line(377, 100, 377, 130),
    sizeText("89 mm x 36 mm"),
    date({295, 300, 325, 330, 380}, 112, triplex1),
    text(205, 112, "5¼\""_cp, triplex1),
    field(255, 112, diskType525, triplex1),
    field(480, 112, fieldOf<D525, &D525::number>, triplex1),
    field(475, 142, fieldOf<D525, &D525::programName>, triplex1),
    field(475, 162, fieldOf<D525, &D525::programVersion>, triplex1),
    field(475, 192, fieldOf<D525, &D525::copyrightNote>, triplex1),
};

// The same rows as diskLabel525, narrowed from 320 to 240 pixels and set in bitmap1. The contents
// are listed separately, so a field added to one table has to be added to the other.
constexpr Element diskLabel525Small[] = {
    rect(200, 100, 440, 210),
    line(203, 100, 203, 210),
    line(437, 100, 437, 210),
    line(203, 130, 437, 130),
    line(203, 180, 437, 180),
    line(273, 100, 273, 130),
    line(367, 100, 367, 130),
    sizeText("49 mm x 36 mm"),
    date({298, 305, 320, 328, 360}, 115, bitmap1),
    text(235, 115, "5¼\""_cp, bitmap1),
    field(265, 115, diskType525, bitmap1),
    field(435, 115, fieldOf<D525, &D525::number>, bitmap1),
    field(430, 145, fieldOf<D525, &D525::programName>, bitmap1),
    field(430, 165, fieldOf<D525, &D525::programVersion>, bitmap1),
    field(430, 195, fieldOf<D525, &D525::copyrightNote>, bitmap1),
};

using C1 = CassetteInlay1Data;
// The line with "Seite" twice is a single literal reaching across the three cells split at 175 and
// 465. The blanks inside it place the words, so a change of font or spacing shifts them against
// the lines.
constexpr Element cassetteInlay1[] = {
    rect(110, 100, 530, 220),
    line(110, 140, 530, 140),
    line(110, 180, 530, 180),
    line(175, 140, 175, 180),
    line(465, 140, 465, 180),
    sizeText("89 mm x 48 mm"),
    text(205, 110, "Interp  :", triplex1),
    text(205, 125, "Titel    :", triplex1),
    text(205, 190, "Zuord   :", triplex1),
    text(205, 205, "Nummer:", triplex1),
    text(540, 150, "Seite          Freies   Feld            Seite", triplex1),
    text(375, 165, "ausschneiden", triplex1),
    field(525, 110, fieldOf<C1, &C1::artist>, triplex1),
    field(525, 125, fieldOf<C1, &C1::title>, triplex1),
    field(525, 190, fieldOf<C1, &C1::genre>, triplex1),
    field(525, 205, fieldOf<C1, &C1::number>, triplex1),
};

using C2 = CassetteInlay2Data;
// The artists appear twice on purpose of the layout: at y 90 in the large panel and at y 255 in
// the middle one, below the number. Both rows read the same field and so cannot differ.
constexpr Element cassetteInlay2[] = {
    rect(95, 35, 545, 325),
    rect(105, 45, 535, 315),
    rect(108, 48, 532, 227),
    rect(108, 230, 532, 270),
    rect(108, 273, 532, 312),
    sizeText("112 mm x 93 mm"),
    field(490, 90, fieldOf<C2, &C2::artists>, triplex1),
    field(490, 120, fieldOf<C2, &C2::title>, triplex1),
    field(490, 170, fieldOf<C2, &C2::genre>, triplex1),
    field(490, 240, fieldOf<C2, &C2::number>, triplex1),
    field(490, 255, fieldOf<C2, &C2::artists>, triplex1),
    field(490, 295, fieldOf<C2, &C2::remarks>, triplex1),
};

using LV = LongVhsLabelData;
// Two rows, at y 175 and 187, share the right ends 330, 440 and 550 for title, running time and
// age rating, which keeps the columns aligned for texts of any length.
constexpr Element longVhsLabel[] = {
    rect(70, 165, 570, 195),
    line(73, 165, 73, 195),
    line(567, 165, 567, 195),
    sizeText("148 mm x 19 mm"),
    field(330, 175, fieldOf<LV, &LV::title1>, bitmap1),
    field(330, 187, fieldOf<LV, &LV::title2>, bitmap1),
    field(440, 175, fieldOf<LV, &LV::runtime1>, bitmap1),
    field(440, 187, fieldOf<LV, &LV::runtime2>, bitmap1),
    field(550, 175, fieldOf<LV, &LV::ageRating1>, bitmap1),
    field(550, 187, fieldOf<LV, &LV::ageRating2>, bitmap1),
};

using V = VhsLabelData;
// Each recording has a band of its own, 145 to 190 for the first and 190 to 235 for the second,
// with the title above and the age rating and running time below it. The rating ends at 295, the
// time at 505.
constexpr Element vhsLabel[] = {
    rect(135, 75, 505, 265),
    line(135, 78, 505, 78),
    line(135, 262, 505, 262),
    line(360, 78, 360, 145),
    line(135, 235, 505, 235),
    line(135, 190, 505, 190),
    line(135, 145, 505, 145),
    sizeText("79 mm x 48 mm"),
    text(290, 93, "V H S", triplex4),
    text(320, 122, "V I D E O", triplex4),
    text(485, 95, "Z A K  7.0", triplex1),
    text(465, 120, "V H S", triplex1),
    text(290, 245, "Datum:", triplex1),
    field(505, 155, fieldOf<V, &V::title1>, triplex1),
    field(505, 175, fieldOf<V, &V::runtime1>, triplex1),
    field(295, 175, fieldOf<V, &V::ageRating1>, triplex1),
    field(505, 200, fieldOf<V, &V::title2>, triplex1),
    field(505, 220, fieldOf<V, &V::runtime2>, triplex1),
    field(295, 220, fieldOf<V, &V::ageRating2>, triplex1),
    date({335, 340, 365, 370, 420}, 245, triplex1),
};

// Keeps the dividing lines at 145, 190 and 235 of vhsLabel but is 270 instead of 370 pixels wide
// and starts at y 95, so only the heading band is lower. Texts sit two pixels further down in the
// bands to suit bitmap1.
constexpr Element vhsLabelSmall[] = {
    rect(185, 95, 455, 265),
    line(185, 98, 455, 98),
    line(185, 262, 455, 262),
    line(360, 98, 360, 145),
    line(185, 235, 455, 235),
    line(185, 190, 455, 190),
    line(185, 145, 455, 145),
    sizeText("48 mm x 48 mm"),
    text(293, 112, "V H S", bitmap1),
    text(310, 132, "V I D E O", bitmap1),
    text(437, 112, "ZAK 7.0", bitmap1),
    text(420, 132, "VHS", bitmap1),
    text(290, 247, "Datum:", bitmap1),
    field(440, 157, fieldOf<V, &V::title1>, bitmap1),
    field(440, 177, fieldOf<V, &V::runtime1>, bitmap1),
    field(295, 177, fieldOf<V, &V::ageRating1>, bitmap1),
    field(440, 202, fieldOf<V, &V::title2>, bitmap1),
    field(440, 222, fieldOf<V, &V::runtime2>, bitmap1),
    field(295, 222, fieldOf<V, &V::ageRating2>, bitmap1),
    date({318, 325, 340, 348, 380}, 247, bitmap1),
};

using L = LetterLabelData;
// No outline here: the card's own edge stands for the label. The address is left-aligned, so its
// lines start together at x 150 and grow to the right.
constexpr Element letterLabel[] = {
    line(150, 205, 450, 205),
    sizeText("89 mm x 36 mm"),
    leftField(150, 110, fieldOf<L, &L::salutation>, triplex1),
    leftField(150, 130, fieldOf<L, &L::name>, triplex1),
    leftField(150, 150, fieldOf<L, &L::street>, triplex1),
    leftField(150, 190, fieldOf<L, &L::city>, triplex1),
};

using LS = LetterLabelSenderData;
// The sender's name, street and city share the line at y 102 above the rule, starting at 150, 260
// and 365. These starts are fixed and nothing measures the texts: a name wider than 110 pixels
// reaches into the street.
constexpr Element letterLabelSender[] = {
    line(150, 110, 480, 110),
    sizeText("89 mm x 36 mm"),
    leftField(200, 128, fieldOf<LS, &LS::salutation>, small4),
    leftField(150, 102, fieldOf<LS, &LS::senderName>, small4),
    leftField(260, 102, fieldOf<LS, &LS::senderStreet>, small4),
    leftField(365, 102, fieldOf<LS, &LS::senderCity>, small4),
    leftField(200, 140, fieldOf<LS, &LS::name>, triplex1),
    leftField(200, 160, fieldOf<LS, &LS::street>, triplex1),
    leftField(200, 190, fieldOf<LS, &LS::city>, triplex1),
    leftField(200, 208, fieldOf<LS, &LS::phone>, small4),
};

using ST = SenderTagData;
// Four lines in one face, all starting at x 190, which is also where the rule below them begins.
constexpr Element senderTag[] = {
    line(190, 205, 400, 205),
    sizeText("48 mm x 19 mm"),
    leftField(190, 140, fieldOf<ST, &ST::salutation>, bitmap1),
    leftField(190, 155, fieldOf<ST, &ST::name>, bitmap1),
    leftField(190, 170, fieldOf<ST, &ST::street>, bitmap1),
    leftField(190, 200, fieldOf<ST, &ST::city>, bitmap1),
};

// A run of its own because both envelope pictures begin with it.
constexpr Element envelopeSize[] = {sizeText("Brief DIN A6")};

using ES = EnvelopeSenderData;
// Only the envelopeSender picture includes this run; the plain envelope goes straight from the
// size to the address.
constexpr Element envelopeSenderLines[] = {
    leftField(50, 45, fieldOf<ES, &ES::senderName>, bitmap1),
    leftField(50, 55, fieldOf<ES, &ES::senderStreet>, bitmap1),
    leftField(50, 65, fieldOf<ES, &ES::senderCity>, bitmap1),
};

// One address block for both envelope kinds, instantiated for each record type. R must have
// salutation, name, street, city and phone, each with str(); a record lacking one of them fails to
// compile.
template <class R>
constexpr Element envelopeAddress[] = {
    leftField(300, 160, fieldOf<R, &R::salutation>, bitmap1), leftField(300, 180, fieldOf<R, &R::name>, triplex1),
    leftField(300, 200, fieldOf<R, &R::street>, triplex1),    leftField(300, 235, fieldOf<R, &R::city>, triplex1),
    leftField(300, 265, fieldOf<R, &R::phone>, bitmap1),
};

using S = SchoolLabelData;
// Three nested frames, the second 10 pixels inside the first and the third 3 pixels inside the
// second. Captions end at 200 and entries at 510, on the same y for each pair.
constexpr Element schoolLabel[] = {
    rect(85, 95, 555, 245),
    rect(95, 105, 545, 235),
    rect(98, 108, 542, 232),
    line(120, 145, 520, 145),
    line(120, 195, 520, 195),
    sizeText("105 mm x 38 mm"),
    text(200, 123, "NAMEN  :", triplex1),
    text(200, 155, "FACH   :", triplex1),
    text(200, 176, "SCHULE :", triplex1),
    text(200, 211, "KLASSE :", triplex1),
    field(510, 123, fieldOf<S, &S::name>, triplex1),
    field(510, 155, fieldOf<S, &S::subject>, triplex1),
    field(510, 176, fieldOf<S, &S::school>, triplex1),
    field(510, 211, fieldOf<S, &S::schoolClass>, triplex1),
};

// Same four pairs as schoolLabel and the same nesting of 10 and 3 pixels, but with both the rows
// and the frame closer together and bitmap1 throughout.
constexpr Element schoolLabelSmall[] = {
    rect(145, 110, 485, 215),
    rect(155, 120, 475, 205),
    rect(158, 123, 472, 202),
    line(170, 145, 460, 145),
    line(170, 180, 460, 180),
    sizeText("59 mm x 38 mm"),
    text(240, 135, "NAMEN  :", bitmap1),
    text(240, 155, "FACH   :", bitmap1),
    text(240, 170, "SCHULE :", bitmap1),
    text(240, 192, "KLASSE :", bitmap1),
    field(445, 135, fieldOf<S, &S::name>, bitmap1),
    field(445, 155, fieldOf<S, &S::subject>, bitmap1),
    field(445, 170, fieldOf<S, &S::school>, bitmap1),
    field(445, 192, fieldOf<S, &S::schoolClass>, bitmap1),
};

// The two lines the printed folder label carries as well.
constexpr const char* folderCredit1 = "Erstellt mit";
// A literal that labelcore::zakVersion does not feed. A new version number has to be entered here
// and also in the disk and VHS tables, the frame's "ZAK V7.0" and the information box.
constexpr const char* folderCredit2 = "ZAK Version 7.0";

using F = FolderLabelData;
// "ZAK" is drawn twice for a shadow: black at (395, 70), then light grey at (390, 65), 5 pixels
// further left and up. The black one must come first, or it would cover the grey. The nine free
// lines stand in groups of three, 10 pixels apart, separated by the rules at 193 and 244.
constexpr Element folderLabel[] = {
    rect(245, 35, 395, 325),
    rect(248, 38, 392, 90),
    rect(248, 93, 392, 114),
    rect(248, 117, 392, 139),
    rect(248, 142, 392, 322),
    line(248, 295, 392, 295),
    line(248, 193, 392, 193),
    line(248, 244, 392, 244),
    text(395, 70, "ZAK", bitmap5),
    text(390, 65, "ZAK", bitmap5, HorizontalJustify::right, graphics::lightGray),
    sizeText("33 mm x 123 mm"),
    text(357, 100, "ORDNER", triplex1),
    date({295, 300, 325, 330, 380}, 125, triplex1),
    text(365, 302, folderCredit1, small4),
    text(365, 312, folderCredit2, small4),
    field(385, 156, fieldOf<F, &F::line1>, small4),
    field(385, 166, fieldOf<F, &F::line2>, small4),
    field(385, 176, fieldOf<F, &F::line3>, small4),
    field(385, 207, fieldOf<F, &F::line4>, small4),
    field(385, 217, fieldOf<F, &F::line5>, small4),
    field(385, 227, fieldOf<F, &F::line6>, small4),
    field(385, 257, fieldOf<F, &F::line7>, small4),
    field(385, 267, fieldOf<F, &F::line8>, small4),
    field(385, 277, fieldOf<F, &F::line9>, small4),
};

// In PreviewPicture order.
const PictureSpec pictures[previewPictureCount] = {
    {{160, 60, 480, 300}, {diskLabel35}},
    {{160, 90, 480, 300}, {diskLabel35}},
    {{120, 90, 520, 220}, {diskLabel525}},
    {{190, 90, 450, 220}, {diskLabel525Small}},
    {{100, 90, 540, 230}, {cassetteInlay1}},
    {{90, 30, 550, 330}, {cassetteInlay2}},
    {{60, 155, 580, 205}, {longVhsLabel}},
    {{130, 70, 510, 270}, {vhsLabel}},
    {{180, 90, 460, 270}, {vhsLabelSmall}},
    {{120, 90, 520, 220}, {letterLabel}},
    {{120, 90, 520, 220}, {letterLabelSender}},
    {{30, 30, 610, 320}, {envelopeSize, envelopeAddress<EnvelopeData>}},
    {{30, 30, 610, 320}, {envelopeSize, envelopeSenderLines, envelopeAddress<EnvelopeSenderData>}},
    {{160, 125, 480, 220}, {senderTag}},
    {{80, 90, 560, 250}, {schoolLabel}},
    {{140, 105, 490, 220}, {schoolLabelSmall}},
    {{240, 30, 400, 330}, {folderLabel}},
};

// In pixels; the same for all pictures.
constexpr int cardDepth = 3;

// Sets font and alignment together before each text, so that no element inherits them from the one
// drawn before it. The default centres on y, which is what dates rely on.
void useFace(Canvas& canvas, Face face, HorizontalJustify h, VerticalJustify v = VerticalJustify::centre) {
    canvas.setTextStyle(face.font, face.size);
    canvas.setTextJustify(h, v);
}

// Sets whatever canvas state the element needs, except the line style, which drawPreviewPicture
// sets beforehand.
void drawElement(Canvas& canvas, const Element& e, const PreviewTexts& texts) {
    switch (e.op) {
    case Op::bar:
        canvas.setFillStyle(e.fill, e.colour);
        canvas.bar(e.x1, e.y1, e.x2, e.y2);
        break;
    case Op::rectangle:
        canvas.setColor(e.colour);
        canvas.rectangle(e.x1, e.y1, e.x2, e.y2);
        break;
    case Op::line:
        canvas.setColor(e.colour);
        canvas.line(e.x1, e.y1, e.x2, e.y2);
        break;
    case Op::text:
        canvas.setColor(e.colour);
        useFace(canvas, e.face, e.horizontal, e.vertical);
        // The literal is turned into a std::string because both branches of the conditional need
        // one common type.
        canvas.outTextXY(e.x1, e.y1, e.textOf ? e.textOf(texts) : std::string(e.literal));
        break;
    case Op::date: {
        canvas.setColor(e.colour);
        // Alignment is fixed here: the horizontal and vertical members of a date element have no
        // effect.
        useFace(canvas, e.face, HorizontalJustify::right);
        const std::string parts[5] = {texts.day, ".", texts.month, ".", texts.year};
        // Five separate texts instead of one string, so that the dots keep their places however
        // wide day and month come out.
        for (int i = 0; i < 5; ++i) canvas.outTextXY(e.dateRightEnds[i], e.y1, parts[i]);
        break;
    }
    }
}

// Holds views only. The Esc text points into the caller's PreviewTexts, so such a list must not
// outlive the call that builds it.
struct FrameText {
    int x, y;
    std::string_view text;
    std::uint8_t colour;
};

}  // namespace

// Layouts 1, 2, 6 and 12 have two pictures and choose by styleSize. The value 4 means the long 3½
// inch label but the small 5¼ inch and VHS labels, while the small school label is chosen by 1;
// any other style gives the standard picture. Layout 13 and numbers outside the list end in the
// default, the folder label. The session asks once at its start, then redraws that picture.
PreviewPicture pictureForLayout(int layout) {
    switch (layout) {
    case 1: return record<DiskLabel35Data>().styleSize == 4 ? P::diskLabel35Long : P::diskLabel35;
    case 2: return record<DiskLabel525Data>().styleSize == 4 ? P::diskLabel525Small : P::diskLabel525;
    case 3: return P::cassetteInlay1;
    case 4: return P::cassetteInlay2;
    case 5: return P::longVhsLabel;
    case 6: return record<VhsLabelData>().styleSize == 4 ? P::vhsLabelSmall : P::vhsLabel;
    case 7: return P::letterLabel;
    case 8: return P::letterLabelSender;
    case 9: return P::envelope;
    case 10: return P::envelopeSender;
    case 11: return P::senderTag;
    case 12: return record<SchoolLabelData>().styleSize == 1 ? P::schoolLabelSmall : P::schoolLabel;
    default: return P::folderLabel;
    }
}

// Called once per session, before the first picture. The light grey goes over everything first and
// the dark grey then covers y 15 to 335, which leaves the strips at top and bottom; texts come
// last so that no bar covers them.
void drawPreviewFrame(Canvas& canvas, const PreviewTexts& texts) {
    canvas.setFillStyle(FillStyle::solid, graphics::lightGray);
    canvas.bar(0, 0, 640, 350);
    canvas.setFillStyle(FillStyle::solid, graphics::red);
    canvas.bar(560, 0, 640, 15);
    canvas.setFillStyle(FillStyle::solid, graphics::darkGray);
    canvas.bar(0, 15, 640, 335);
    canvas.setTextStyle(TextFont::bitmap8x8, 1);
    canvas.setTextJustify(HorizontalJustify::left, VerticalJustify::top);
    const FrameText frameTexts[] = {
        {20, 4, "L", graphics::red},
        {28, 4, "ayout", graphics::black},
        {568, 4, "ZAK V7.0", graphics::white},
        {20, 339, texts.escText.c_str(), graphics::red},
        {57, 339, "Zurück"_cp, graphics::black},
        {380, 339, "Etiketten Größe:"_cp, graphics::black},
    };
    // Only the colour changes from text to text; font and alignment were set once above.
    for (const FrameText& t : frameTexts) {
        canvas.setColor(t.colour);
        canvas.outTextXY(t.x, t.y, t.text);
    }
}

// Can be called again for the same picture: the card's white fill covers the previous label, and
// the elements then go on top with the record's current texts. The picture must be a valid
// PreviewPicture, since it indexes the table unchecked.
void drawPreviewPicture(Canvas& canvas, PreviewPicture picture, const PreviewTexts& texts) {
    const PictureSpec& spec = pictures[static_cast<int>(picture)];
    // Thick lines for the card's edge only; the width goes back to 1 before the elements, which do
    // not set it themselves.
    canvas.setLineStyle(3);
    canvas.setColor(graphics::black);
    canvas.setTextStyle(TextFont::bitmap8x8, 1);
    canvas.setTextJustify(HorizontalJustify::left, VerticalJustify::top);
    const Card& c = spec.card;
    canvas.setFillStyle(FillStyle::solid, graphics::white);
    canvas.bar3d(c.x1, c.y1, c.x2, c.y2, cardDepth, true);
    // Goes over the front edge again after the fill, still with the thick black line.
    canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
    canvas.setLineStyle(1);
    // Runs in order, then rows in order, so later elements lie on top. A row marked for one
    // variant is skipped in the other: for diskLabel35 the frame from y 70 is passed over and the
    // one from y 100 is drawn.
    for (std::span<const Element> run : spec.runs)
        for (const Element& e : run)
            if (e.onlyIn == everyPicture || e.onlyIn == static_cast<int>(picture)) drawElement(canvas, e, texts);
}

// Only draws into the canvas; putting it on the screen and reading the key is up to waitForKey,
// which therefore has to be called after the last drawing step. The preview's callback sends the
// canvas and then waits.
void drawPreviewInfo(Canvas& canvas, const std::function<void()>& waitForKey) {
    canvas.setFillStyle(FillStyle::solid, graphics::blue);
    canvas.bar(220, 150, 420, 200);
    canvas.setLineStyle(1);
    canvas.setColor(graphics::lightBlue);
    canvas.rectangle(220, 150, 420, 200);
    canvas.setColor(graphics::white);
    canvas.setTextStyle(TextFont::bitmap8x8, 1);
    canvas.setTextJustify(HorizontalJustify::left, VerticalJustify::centre);
    // Our own credit line: 20 characters with the year.
    const char* lines[] = {"    - ZAK  V7.0 -   ", " ZAK-Programm  1993 ", " Grafik    640 x 350 "};
    // Middles of the three lines, 15 pixels apart in the box from 150 to 200. Starting at 240, the
    // longest line of 21 characters of 8 pixels ends at 408, inside the right edge at 420.
    const int ys[] = {160, 175, 190};
    for (int i = 0; i < 3; ++i) canvas.outTextXY(240, ys[i], lines[i]);
    waitForKey();
}

}  // namespace preview
