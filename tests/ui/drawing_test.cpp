// Drawing into the screen: clipping by owners, views in front and shadows; palette mapping.
#include <gtest/gtest.h>

#include <vector>

#include "app_fixture.h"
#include "text/cp437_literal.h"
#include "ui/dialog.h"
#include "ui/draw_buffer.h"
#include "ui/group.h"
#include "ui/window.h"

using namespace ui;

namespace {

using namespace cp437::literals;

// Fills its whole extent with one character in colour number 1.
class Fill : public View {
public:
    // The cast turns a char, which may be signed, into the unsigned cell value that writeChar and
    // the screen compare with.
    Fill(const Rect& r, char c) : View(r), ch(static_cast<uint8_t>(c)) {}
    // Row 0 is written here and drawRows adds rows 1 to height() - 1, so a view one row high gets
    // no second pass. Nothing is clipped here on purpose: whatever is missing on the screen was
    // cut by the drawing code under test.
    void draw() override { writeChar(0, 0, ch, 1, width()), drawRows(); }
    void drawRows() {
        for (int y = 1; y < height(); ++y) writeChar(0, y, ch, 1, width());
    }
    uint8_t ch;
};

struct DrawFixture : ::testing::Test {
    // Declared before root, so it is destroyed after it; root holds a pointer to this screen.
    term::ScreenBuffer screen{12, 5};
    Group root{Rect(0, 0, 12, 5)};
    void SetUp() override {
        // Must come before a test inserts views, because insertion alone already paints them.
        root.setScreen(&screen);
        screen.fill(term::Cell{'.', 0x07});
    }
    // Each row gives 12 characters and a newline, so row y starts at offset 13 * y.
    std::string rows() {
        std::string s;
        for (int y = 0; y < screen.height(); ++y) s += screen.rowText(y) + "\n";
        return s;
    }
};

}  // namespace

TEST_F(DrawFixture, ChildIsClippedByEveryOwner) {
    auto& outer = root.insert(std::make_unique<Group>(Rect(1, 1, 7, 4)));
    // In screen terms the child starts at (4, 2), while the outer group ends before column 7 and
    // row 4. Only columns 4 to 6 of rows 2 and 3 may show the letter.
    outer.insert(std::make_unique<Fill>(Rect(3, 1, 12, 9), 'c'));  // reaches far past its owner
    EXPECT_EQ(rows(), "............\n"
                      "............\n"
                      "....ccc.....\n"
                      "....ccc.....\n"
                      "............\n");
}

TEST_F(DrawFixture, ViewsInFrontCoverAndRedrawingBehindKeepsThem) {
    // This backdrop repaints the cells that the front view leaves free when it hides.
    root.insert(std::make_unique<Fill>(Rect(0, 0, 12, 5), '.'));
    auto* back = &root.insert(std::make_unique<Fill>(Rect(0, 0, 6, 3), 'b'));
    auto* front = &root.insert(std::make_unique<Fill>(Rect(3, 1, 9, 4), 'f'));
    back->drawView();  // must not paint over the view in front
    EXPECT_EQ(rows(), "bbbbbb......\n"
                      "bbbffffff...\n"
                      "bbbffffff...\n"
                      "...ffffff...\n"
                      "............\n");
    front->hide();
    EXPECT_EQ(rows(), "bbbbbb......\n"
                      "bbbbbb......\n"
                      "bbbbbb......\n"
                      "............\n"
                      "............\n");
    front->show();
    // Moves the view to the front of its siblings: the shared cells, columns 3 to 5 of rows 1 and
    // 2, change from f to b.
    back->makeFirst();
    EXPECT_EQ(rows(), "bbbbbb......\n"
                      "bbbbbbfff...\n"
                      "bbbbbbfff...\n"
                      "...ffffff...\n"
                      "............\n");
}

TEST_F(DrawFixture, ShadowDarkensWhatLiesBehindItsRightAndBottomEdge) {
    auto* back = &root.insert(std::make_unique<Fill>(Rect(0, 0, 12, 5), 'b'));
    auto shadowed = std::make_unique<Fill>(Rect(1, 1, 5, 3), 'f');
    shadowed->setState(sfShadow, true);
    root.insert(std::move(shadowed));
    back->drawView();
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 5; ++y) {
            // Rects are half-open: Rect(1, 1, 5, 3) covers columns 1 to 4 and rows 1 and 2.
            bool inFront = x >= 1 && x < 5 && y >= 1 && y < 3;
            // The shadow is the view's own rectangle moved two columns right and one row down,
            // columns 3 to 6 of rows 2 and 3, less what the view itself covers.
            bool inShadow = !inFront && x >= 3 && x < 7 && y >= 2 && y < 4;
            EXPECT_EQ(screen.at(x, y).ch, inFront ? 'f' : 'b') << x << "," << y;
            // A shadow replaces the attribute only; the character check above still expects the b
            // from behind.
            if (inShadow)
                EXPECT_EQ(screen.at(x, y).attr, shadowAttribute) << x << "," << y;
            else
                EXPECT_EQ(screen.at(x, y).attr, 1) << x << "," << y;  // no palette: the number itself
        }
}

// Rows of cells handed over whole (writeBuf, writeLine) are cut by the screen's edge and the
// owner, covered by a view in front and darkened by its shadow just as single cells are.
TEST_F(DrawFixture, RowsOfCellsAreClippedCoveredAndShadowedCellByCell) {
    struct Rows : View {
        Rows(const Rect& r, bool line) : View(r), asLine(line) {}
        void draw() override {
            DrawBuffer line(width());
            // The literal has one digit per column, so the view must not be wider than 12.
            for (int c = 0; c < width(); ++c) line[c] = term::Cell{static_cast<uint8_t>("0123456789AB"[c]), 1};
            if (asLine) {
                // One row of cells is enough here: writeLine repeats it for each of the height()
                // rows.
                writeLine(0, 0, width(), height(), line);
            } else {
                std::vector<term::Cell> cells;
                // writeBuf takes the rows one after another without gaps, so each adds exactly
                // width() cells.
                for (int y = 0; y < height(); ++y) cells.insert(cells.end(), line.data(), line.data() + width());
                writeBuf(0, 0, width(), height(), cells.data());
            }
        }
        bool asLine;
    };
    for (bool asLine : {false, true}) {
        SCOPED_TRACE(asLine ? "writeLine" : "writeBuf");
        screen.fill(term::Cell{'.', 0x07});
        // A new tree for each pass, drawn on the same screen; the fill above removes what the
        // previous pass left.
        Group root2{Rect(0, 0, 12, 5)};
        root2.setScreen(&screen);
        auto& owner = root2.insert(std::make_unique<Group>(Rect(0, 0, 9, 5)));
        // Two columns off the screen's left edge, three past the owner's right one.
        auto* numbered = &owner.insert(std::make_unique<Rows>(Rect(-2, 0, 10, 4), asLine));
        auto front = std::make_unique<Fill>(Rect(6, 1, 8, 2), 'f');
        front->setState(sfShadow, true);
        // The front view goes into root2, not into owner, so covering and shadow must also work
        // across levels of the tree.
        root2.insert(std::move(front));
        numbered->drawView();
        // Digit n lands on screen column n - 2: 0 and 1 fall off the left edge, 2 to A fill
        // columns 0 to 8, and the owner's edge at 9 cuts B. In row 1 the front view hides 8 and 9.
        EXPECT_EQ(rows(), "23456789A...\n"
                          "234567ffA...\n"
                          "23456789A...\n"
                          "23456789A...\n"
                          "............\n");
        // The shadow reaches two columns right and one row down; past the owner nothing was drawn.
        for (int x = 0; x < 12; ++x) {
            // The shadow spans columns 8 and 9 of this row, but 9 lies outside the owner and keeps
            // the 0x07 of the fill.
            const uint8_t expected = x == 8 ? shadowAttribute : x < 8 ? 1 : 0x07;
            EXPECT_EQ(screen.at(x, 2).attr, expected) << x;
        }
    }
}

// Unicode text in a row of cells: a wide character fills two, a combining mark joins the one
// before, what a buffer's edge or another write cuts in half is a blank, a bad byte the
// replacement glyph in its own colour.
TEST(DrawBufferUnicode, WideCharactersMarksEdgesAndBadBytes) {
    struct Case {
        const char* name;
        int width;
        int indent;
        const char* utf8;
        const char* shown;  // the cells as UTF-8, a wide character once
        int columns;        // what moveUtf8 reports
    };
    const Case cases[] = {
        {"ASCII and umlauts", 8, 0, "Grüß", "Grüß    ", 4},
        {"wide characters", 8, 1, "日本!", " 日本!  ", 5},
        {"emoji", 4, 0, "😀x", "😀x ", 3},
        {"combining mark joins the cell before", 4, 0, "éx", "éx  ", 2},
        {"two marks on a wide character", 4, 0, "日̈́", "日̈́  ", 2},
        {"wide character at the right edge", 4, 2, "a日", "  a ", 3},
        {"wide character cut on the left", 4, -1, "日b", " b  ", 3},
        {"bad bytes", 6, 0,
         "a\xff\xe2\x82"
         "z",
         "a���z ", 5},
        {"control bytes as CP437 glyphs", 3, 0, "\x01\x7f", "☺⌂ ", 2},
    };
    for (const Case& c : cases) {
        DrawBuffer b(c.width);
        b.moveChar(0, ' ', 0x07, c.width);
        EXPECT_EQ(b.moveUtf8(c.indent, c.utf8, 0x1E, 0x4F), c.columns) << c.name;
        EXPECT_EQ(b.textUtf8(0, c.width), c.shown) << c.name;
    }
    DrawBuffer b(6);
    b.moveUtf8(0,
               "a\xff"
               "b",
               0x1E, 0x4F);
    EXPECT_EQ(b[0].attr, 0x1E);
    EXPECT_EQ(b[1].attr, 0x4F) << "the replacement glyph has the caller's colour";
    EXPECT_EQ(b[2].attr, 0x1E);

    // A narrow character written over either half of a wide one leaves a blank in the other.
    for (int half : {0, 1}) {
        DrawBuffer w(4);
        w.moveUtf8(0, "日本", 0x07);
        w.putChar(half + 2, U'x', 0x07);
        EXPECT_EQ(w.textUtf8(0, 4), half ? "日 x" : "日x ") << half;
    }
    // CP437 text reads back as CP437; what CP437 lacks as '?'.
    DrawBuffer m(5);
    m.moveStr(0, std::string("ü╔"_cp), 0x07);
    m.putChar(2, U'\u20AC', 0x07);
    m.putChar(3, U'\u4E2D', 0x07);
    EXPECT_EQ(m.text(0, 5), "ü╔???"_cp);
}

// CP437 text and runs of one character written over half of a wide character leave a blank
// in its other half, at either end of what they wrote; the cells between are theirs.
TEST(DrawBufferUnicode, Cp437WritesOverHalfAWideCharacterBlankTheOtherHalf) {
    struct Case {
        const char* name;
        void (*write)(DrawBuffer&);
        const char* shown;
    };
    // before each: 日本語文 in cells 0-7
    const Case cases[] = {
        {"run cutting two", [](DrawBuffer& b) { b.moveChar(1, 'x', 0x07, 2); }, " xx 語文"},
        {"run on the borders", [](DrawBuffer& b) { b.moveChar(2, 'x', 0x07, 2); }, "日xx語文"},
        {"run from before the buffer", [](DrawBuffer& b) { b.moveChar(-1, 'x', 0x07, 2); }, "x 本語文"},
        {"text cutting two", [](DrawBuffer& b) { b.moveStr(3, "ab", 0x07); }, "日 ab 文"},
        {"text past the buffer's end", [](DrawBuffer& b) { b.moveStr(7, "zz", 0x07); }, "日本語 z"},
        {"marked text", [](DrawBuffer& b) { b.moveCStr(5, "~c~d", 0x0107); }, "日本 cd "},
        {"no text", [](DrawBuffer& b) { b.moveStr(3, "", 0x07); }, "日本語文"},
    };
    for (const Case& c : cases) {
        DrawBuffer b(8);
        b.moveUtf8(0, "日本語文", 0x07);
        c.write(b);
        EXPECT_EQ(b.textUtf8(0, 8), c.shown) << c.name;
    }
}

// Rows of cells made in one go: every CP437 byte as the cell cp437Cell gives, and a fill of any
// length that stops at its end.
TEST(DrawBufferUnicode, CellsOfCp437BytesAndFillsOfAnyLength) {
    std::vector<uint8_t> bytes(256);
    for (size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<uint8_t>(b);
    std::vector<term::Cell> cells(256);
    putCp437(cells.data(), bytes.data(), bytes.size(), 0x1E);
    for (size_t b = 0; b < bytes.size(); ++b) EXPECT_EQ(cells[b], term::cp437Cell(bytes[b], 0x1E)) << b;
    EXPECT_EQ(cells[0].ch, U'\0') << "0x00 stays apart from a space";

    const term::Cell mark{U'#', 0x4F}, blank{U' ', 0x17};
    for (int n = 0; n <= 9; ++n) {
        std::vector<term::Cell> row(12, mark);
        fillCells(row.data() + 1, row.data() + 1 + n, blank);
        for (int x = 0; x < 12; ++x) EXPECT_EQ(row[x], x >= 1 && x <= n ? blank : mark) << n << " " << x;
    }
}

// A wide character whose other half lies under a view in front, or past its own view's right
// edge, is drawn as a blank; the view in front keeps its cells.
TEST_F(DrawFixture, AWideCharacterCutByAViewInFrontOrTheViewsEdgeIsABlank) {
    struct Wide : View {
        explicit Wide(const Rect& r) : View(r) {}
        void draw() override {
            DrawBuffer b(width() + 4);  // wider than the view: the view's edge must cut it
            b.moveChar(0, '.', 0x07, b.size());
            b.moveUtf8(0, "日本語文", 0x07);
            writeLine(0, 0, width(), height(), b);
        }
    };
    auto* wide = &root.insert(std::make_unique<Wide>(Rect(0, 0, 7, 2)));
    root.insert(std::make_unique<Fill>(Rect(3, 1, 5, 2), 'f'));
    wide->drawView();
    const auto rowUtf8 = [&](int y) { return screen.rowUtf8(y); };
    // Row 0: three whole characters, the fourth cut by the view's edge after column 6; row 1:
    // the view in front covers columns 3-4, so the second and third characters lose a half each.
    EXPECT_EQ(rowUtf8(0), "日本語 .....");
    EXPECT_EQ(rowUtf8(1), "日 ff  .....");
    EXPECT_EQ(screen.rowText(1), "?? ff  .....");
}

// A row written over part of the wide characters already on the screen leaves a blank in
// each half it cut off, whether the row holds only narrow characters or wide ones too.
TEST_F(DrawFixture, ARowWrittenOverHalfAWideCharacterOnTheScreenBlanksTheOtherHalf) {
    struct Text : View {
        Text(const Rect& r, const char* t) : View(r), text(t) {}
        void draw() override {
            DrawBuffer b(width());
            b.moveUtf8(0, text, 0x07);
            writeLine(0, 0, width(), 1, b);
        }
        const char* text;
    };
    struct Case {
        int x, width;
        const char* text;
        const char* shown;
    };
    // before each: 日本語文 in columns 0-7, dots after
    const Case cases[] = {
        {1, 2, "xx", " xx 語文...."}, {2, 2, "xx", "日xx語文...."}, {3, 3, "xyz", "日 xyz文...."},
        {7, 2, "xy", "日本語 xy..."}, {1, 2, "中", " 中 語文...."}, {0, 3, "a中", "a中 語文...."},
    };
    for (const Case& c : cases) {
        Group owner{Rect(0, 0, 12, 5)};
        owner.setScreen(&screen);
        screen.fill(term::Cell{'.', 0x07});
        const char32_t wide[] = {U'日', U'本', U'語', U'文'};
        for (int i = 0; i < 4; ++i) {
            screen.at(2 * i, 0) = term::Cell{wide[i], 0x07, term::CellPart::WideLeft};
            screen.at(2 * i + 1, 0) = term::Cell{wide[i], 0x07, term::CellPart::WideRight};
        }
        owner.insert(std::make_unique<Text>(Rect(c.x, 0, c.x + c.width, 1), c.text)).drawView();
        EXPECT_EQ(screen.rowUtf8(0), c.shown) << c.x << " " << c.text;
    }
}

// Hiding, removing, moving or resizing a view, or putting one with a shadow in front, draws
// again just the cells it took and takes (with its shadow); those show what lies there now.
TEST_F(DrawFixture, AViewThatGoesOrMovesRepaintsOnlyItsOwnCells) {
    struct Scene {
        Group root{Rect(0, 0, 12, 5)};
        Group* group = nullptr;
        View* inner = nullptr;
        View* front = nullptr;
    };
    struct Case {
        const char* name;
        void (*change)(Scene&);
        Rect area;  // the cells drawn again
        const char* rows;
    };
    // before each:
    //   bbbbbbbbbbbb   b: the back, g and h: a group and a view in it,
    //   bgggggggbbbb   f: a view in front, its shadow two columns right and one row down
    //   bgghhgffffbb
    //   bgggggffffbb
    //   bbbbbbbbbbbb
    const Case cases[] = {
        {"hide the front", [](Scene& s) { s.front->hide(); }, Rect(6, 2, 12, 5),
         "bbbbbbbbbbbb\nbgggggggbbbb\nbgghhgggbbbb\nbgggggggbbbb\nbbbbbbbbbbbb\n"},
        {"remove from the group", [](Scene& s) { static_cast<void>(s.group->remove(s.inner)); }, Rect(3, 2, 5, 3),
         "bbbbbbbbbbbb\nbgggggggbbbb\nbgggggffffbb\nbgggggffffbb\nbbbbbbbbbbbb\n"},
        {"move the front", [](Scene& s) { s.front->moveTo(1, 0); }, Rect(1, 0, 12, 5),
         "bffffbbbbbbb\nbffffgggbbbb\nbgghhgggbbbb\nbgggggggbbbb\nbbbbbbbbbbbb\n"},
        {"hide the group", [](Scene& s) { s.group->hide(); }, Rect(1, 1, 8, 4),
         "bbbbbbbbbbbb\nbbbbbbbbbbbb\nbbbbbbffffbb\nbbbbbbffffbb\nbbbbbbbbbbbb\n"},
        {"shrink the group", [](Scene& s) { s.group->changeBounds(Rect(1, 1, 4, 3)); }, Rect(1, 1, 8, 4),
         "bbbbbbbbbbbb\nbgggbbbbbbbb\nbgghbbffffbb\nbbbbbbffffbb\nbbbbbbbbbbbb\n"},
        {"a shadowed view in front",
         [](Scene& s) {
             auto v = std::make_unique<Fill>(Rect(0, 3, 3, 5), 's');
             v->setState(sfShadow, true);
             s.root.insert(std::move(v));
         },
         Rect(0, 3, 5, 5), "bbbbbbbbbbbb\nbgggggggbbbb\nbgghhgffffbb\nsssgggffffbb\nsssbbbbbbbbb\n"},
    };
    constexpr uint8_t stale = 0x99;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.root.setScreen(&screen);
        s.root.insert(std::make_unique<Fill>(Rect(0, 0, 12, 5), 'b'));
        s.group = &s.root.insert(std::make_unique<Group>(Rect(1, 1, 8, 4)));
        s.group->insert(std::make_unique<Fill>(Rect(0, 0, 7, 3), 'g'));
        s.inner = &s.group->insert(std::make_unique<Fill>(Rect(2, 1, 4, 2), 'h'));
        auto front = std::make_unique<Fill>(Rect(6, 2, 10, 4), 'f');
        front->setState(sfShadow, true);
        s.front = &s.root.insert(std::move(front));
        s.root.drawView();
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 12; ++x) screen.at(x, y).attr = stale;
        c.change(s);
        EXPECT_EQ(rows(), c.rows);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 12; ++x)
                EXPECT_EQ(screen.at(x, y).attr != stale, c.area.contains({x, y})) << x << "," << y;
    }
}

TEST_F(DrawFixture, OptionsChangeOnlyTheGivenBitsAndHidingThroughStateRedraws) {
    root.insert(std::make_unique<Fill>(Rect(0, 0, 12, 5), '-'));
    auto& fill = root.insert(std::make_unique<Fill>(Rect(2, 1, 5, 3), 'o'));
    // Offset 13 skips row 0 with its newline, leaving row 1 alone.
    EXPECT_EQ(rows().substr(13, 13), "--ooo-------\n");
    fill.setOptions(ofSelectable | ofFramed | ofPostProcess, true);
    fill.setOptions(ofFramed, false);
    // An exact comparison, so it also fails if a plain view starts with other options set.
    EXPECT_EQ(fill.options(), ofSelectable | ofPostProcess);
    // The only way to change a flag is the setter, and it shows at once.
    fill.setState(sfVisible, false);
    EXPECT_EQ(fill.state() & sfVisible, 0);
    EXPECT_EQ(rows(), "------------\n"
                      "------------\n"
                      "------------\n"
                      "------------\n"
                      "------------\n");
}

#ifndef NDEBUG
TEST_F(DrawFixture, StartingFlagsAreOnlyForAViewWithoutOwner) {
    struct Late : View {
        // Allowed, since a view under construction has no owner yet.
        Late() : View(Rect(0, 0, 1, 1)) { setInitialState(sfShadow); }
        void addLater() { setInitialState(sfDisabled); }
    };
    auto& late = root.insert(std::make_unique<Late>());
    EXPECT_TRUE(late.getState(sfShadow));
    // EXPECT_DEATH runs the call in a child process and looks for the text in its error output, so
    // the test itself goes on.
    EXPECT_DEATH(late.addLater(), "an inserted view changes state through setState");
}
#endif

using PaletteTest = uitest::AppFixture;

TEST_F(PaletteTest, ColourNumbersMapThroughOwnersToApplicationAttributes) {
    auto blue = std::make_unique<Window>(Rect(0, 0, 20, 8), "B");
    auto cyan = std::make_unique<Window>(Rect(0, 0, 20, 8), "C");
    // The same number now gives another attribute: wcScrollerText is 0x1F in the blue window and
    // 0x30 in this one.
    cyan->palette = wpCyanWindow;
    auto dialog = std::make_unique<Dialog>(Rect(0, 0, 20, 8), "D");
    // The raw pointers stay valid after the windows move to the desktop, as only ownership changes
    // hands. Mapping needs that insertion, because it climbs from owner to owner up to the
    // application.
    auto* inBlue = &blue->insert(std::make_unique<View>(Rect(1, 1, 2, 2)));
    auto* inCyan = &cyan->insert(std::make_unique<View>(Rect(1, 1, 2, 2)));
    auto* inDialog = &dialog->insert(std::make_unique<View>(Rect(1, 1, 2, 2)));
    app->desktop()->insert(std::move(blue));
    app->desktop()->insert(std::move(cyan));
    app->desktop()->insert(std::move(dialog));
    struct Case {
        View* view;
        uint8_t color;
        uint8_t attr;
    } cases[] = {
        {inBlue, wcFrameActive, 0x17},           {inBlue, wcScrollerText, 0x1F},
        {inCyan, wcFramePassive, 0x31},          {inCyan, wcScrollerText, 0x30},
        {inDialog, dcFramePassive, 0x71},        {inDialog, dcStaticText, 0x70},
        {inDialog, dcButtonDefault, 0x40},       {inDialog, dcInputNormal, 0x1E},
        {inDialog, dcClusterDisabled, 0x00},     {inDialog, 33, errorAttribute},
        {app->desktop()->background(), 1, 0x09}, {app->desktop()->background(), 2, errorAttribute},
        {app->menuBar(), mcSelected, 0x4F},      {app->statusLine(), mcDisabled, 0x76},
    };
    // The colour is printed as int because a uint8_t would appear as a character. Numbers without
    // a palette entry, such as 33 in a dialog or 2 in the background, must give errorAttribute.
    for (const auto& c : cases) EXPECT_EQ(c.view->mapColor(c.color), c.attr) << int(c.color);
}
