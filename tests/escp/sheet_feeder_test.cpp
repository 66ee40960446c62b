// Printed pages onto cut sheets: each at the sheet's top left at true size, stacked; a page
// that fits a sheet is never cut, a longer one goes on at the top of the next sheet, and a
// sheet is only begun for something that prints. Letter sheets: 11 inches of 2160 units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "escp/paper_size.h"

namespace {

constexpr int inch = 2160;

// A page of a form length with one character, its name, printed at inkAt.
escp::Page page(int heightInches, double inkAtInches, uint8_t name) {
    escp::Page p;
    p.height = heightInches * inch;
    escp::TextMark m;
    m.y = int(inkAtInches * inch);
    m.width = inch / 10;
    m.height = inch / 6;
    m.code = name;
    p.text.push_back(m);
    return p;
}

// Where a piece of a page went: sheet, page name, the page's top on the sheet (inches), the
// band of the page (inches).
struct Piece {
    int sheet;
    char name;
    double top, from, to;
    bool operator==(const Piece&) const = default;
};

class Recorder final : public escp::SheetSink {
public:
    bool sheet(const escp::Sheet& s) override {
        EXPECT_EQ(s.width, 8.5 * inch);
        EXPECT_EQ(s.height, 11.0 * inch);
        ++sheets;
        for (const escp::Placement& p : s.placements) {
            EXPECT_EQ(p.scale, 1);
            EXPECT_EQ(p.x, 0);
            pieces.push_back({sheets, char(p.page->text.at(0).code), p.y / inch, double(p.clipTop) / inch,
                              double(p.clipBottom) / inch});
        }
        return true;
    }
    int sheets = 0;
    std::vector<Piece> pieces;
};

TEST(SheetFeeder, PagesStackOnSheetsAndLongOnesGoOn) {
    struct Page {
        int height;
        double inkAt;
    };
    struct Case {
        const char* name;
        std::vector<Page> pages;
        std::vector<Piece> pieces;
    } cases[] = {
        {"two labels of an inch on one sheet", {{1, 0}, {1, 0}}, {{1, 'a', 0, 0, 1}, {1, 'b', 1, 0, 1}}},
        {"a form whose rest below the sheet is blank", {{12, 0}}, {{1, 'a', 0, 0, 11}}},
        {"a form printing below the sheet goes on", {{12, 11.5}}, {{1, 'a', 0, 0, 11}, {2, 'a', -11, 11, 12}}},
        {"a page that fits a sheet begins a new one", {{6, 0}, {6, 0}}, {{1, 'a', 0, 0, 6}, {2, 'b', 0, 0, 6}}},
        {"long forms run on as a strip",
         {{12, 11.9}, {12, 11.9}},
         {{1, 'a', 0, 0, 11}, {2, 'a', -11, 11, 12}, {2, 'b', 1, 0, 10}, {3, 'b', -10, 10, 12}}},
        {"after a blank rest the next page starts at the top",
         {{12, 0}, {2, 0}},
         {{1, 'a', 0, 0, 11}, {2, 'b', 0, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder sheets;
        escp::SheetFeeder feeder(escp::PaperKind::letter, sheets);
        uint8_t name = 'a';
        for (const Page& p : c.pages) ASSERT_TRUE(feeder.page(page(p.height, p.inkAt, name++)));
        ASSERT_TRUE(feeder.finish());
        EXPECT_EQ(sheets.pieces, c.pieces);
    }
}

TEST(SheetFeeder, ContinuousPaperIsEachPageAtItsOwnSize) {
    struct Sizes final : escp::SheetSink {
        bool sheet(const escp::Sheet& s) override {
            sizes.push_back({s.width, s.height});
            return true;
        }
        std::vector<std::pair<double, double>> sizes;
    } sheets;
    escp::SheetFeeder feeder(escp::PaperKind::continuous, sheets);
    escp::Page a = page(12, 0, 'a');
    a.width = 8 * inch;
    escp::Page b = page(1, 0, 'b');
    b.width = 8 * inch;
    ASSERT_TRUE(feeder.page(std::move(a)));
    ASSERT_TRUE(feeder.page(std::move(b)));
    ASSERT_TRUE(feeder.finish());
    const std::vector<std::pair<double, double>> want = {{8.0 * inch, 12.0 * inch}, {8.0 * inch, 1.0 * inch}};
    EXPECT_EQ(sheets.sizes, want);
}

TEST(SheetFeeder, PaperNames) {
    EXPECT_EQ(escp::paperKindNamed("continuous"), escp::PaperKind::continuous);
    EXPECT_EQ(escp::paperKindNamed("A4"), escp::PaperKind::a4);
    EXPECT_EQ(escp::paperKindNamed("letter"), escp::PaperKind::letter);
    EXPECT_EQ(escp::paperKindNamed("a5"), std::nullopt);
    EXPECT_EQ(escp::paperKindNamed(""), std::nullopt);
    // 210 x 297 mm
    EXPECT_NEAR(escp::sheetSize(escp::PaperKind::a4)->width, 210 / 25.4 * inch, 1e-6);
    EXPECT_NEAR(escp::sheetSize(escp::PaperKind::a4)->height, 297 / 25.4 * inch, 1e-6);
    EXPECT_FALSE(escp::sheetSize(escp::PaperKind::continuous));
}

}  // namespace
