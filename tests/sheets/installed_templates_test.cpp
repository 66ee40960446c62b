// The sheets of the installed label-sheet database (Debian package glabels-data), read from
// its own files; the expected values are those the files write, in their own units.
#include <gtest/gtest.h>

#include <memory>

#include "sheets/sheet_choice.h"
#include "sheets/template_library.h"

namespace sheets {
namespace {

double pt(double v) { return v; }
double mm(double v) { return v * 72 / 25.4; }
double in(double v) { return v * 72; }

class InstalledTemplates : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = installedTemplateFolder();
        if (!folder_.empty()) library_ = std::make_unique<TemplateLibrary>(TemplateLibrary::readFolder(folder_));
    }
    void SetUp() override {
        if (!library_) GTEST_SKIP() << "glabels-data is not installed (scripts/install-deps.sh installs it)";
    }
    static std::string folder_;
    static std::unique_ptr<TemplateLibrary> library_;
};
std::string InstalledTemplates::folder_;
std::unique_ptr<TemplateLibrary> InstalledTemplates::library_;

TEST_F(InstalledTemplates, SheetsAsTheirFilesDescribeThem) {
    struct Expected {
        const char* name;  // as a user might type it
        const char* fullName;
        const char* paper;
        double paperWidth, paperHeight;
        LabelShape shape;
        double width, height, margin;
        int count;
        int label;  // counted from 1
        double x, y;
    };
    const Expected cases[] = {
        // points without a unit; 3 x 8
        {"zweckform 3475", "Zweckform 3475", "A4", mm(210), mm(297), LabelShape::rectangle, pt(198.570), pt(102.121), 0,
         24, 5, pt(198.570), pt(12.566 + 102.121)},
        {"ZWECKFORM 3475", "Zweckform 3475", "A4", mm(210), mm(297), LabelShape::rectangle, pt(198.570), pt(102.121), 0,
         24, 24, pt(2 * 198.570), pt(12.566 + 7 * 102.121)},
        // millimetres
        {"Zweckform 3477", "Zweckform 3477", "A4", mm(210), mm(297), LabelShape::rectangle, mm(105), mm(41), mm(3.2),
         14, 4, mm(105), mm(4.93 + 41)},
        // inches, on Letter paper
        {"avery 5160", "Avery 5160", "US-Letter", in(8.5), in(11), LabelShape::rectangle, in(2.625), in(1), in(0.0625),
         30, 4, in(0.15625), in(1.5)},
        // a round label
        {"Avery 3274.2", "Avery 3274.2", "US-Letter", in(8.5), in(11), LabelShape::round, in(1.5), in(1.5), in(0.0625),
         20, 6, in(2.5), in(2.75)},
        // two layouts: the labels counted row by row over both
        {"desmat a4st-3cd", "Desmat A4ST-3CD", "A4", mm(210), mm(297), LabelShape::cd, mm(110), mm(110), mm(9), 3, 1,
         mm(91.5), mm(9)},
        {"desmat a4st-3cd", "Desmat A4ST-3CD", "A4", mm(210), mm(297), LabelShape::cd, mm(110), mm(110), mm(9), 3, 2,
         mm(9), mm(92)},
        {"desmat a4st-3cd", "Desmat A4ST-3CD", "A4", mm(210), mm(297), LabelShape::cd, mm(110), mm(110), mm(9), 3, 3,
         mm(91.5), mm(175)},
        // an equivalent: Avery's own other name for the L4770 sheet
        // an empty x0: the labels start at the paper's edge
        {"Zweckform 3490", "Zweckform 3490", "A4", mm(210), mm(297), LabelShape::rectangle, pt(198.425), pt(102.047),
         pt(5), 24, 3, pt(2 * 198.425), pt(12.557)},
        // an equivalent of an equivalent
        {"herma 10801", "Herma 10801", "A4", mm(210), mm(297), LabelShape::rectangle, pt(136.913), pt(72), pt(5), 44, 5,
         pt(24.0945), pt(24.0945 + 72)},
        {"avery j8654", "Avery J8654", "A4", mm(210), mm(297), LabelShape::rectangle, mm(45.7), mm(25.4), mm(1), 40, 6,
         mm(10 + 48.5), mm(22 + 25.4)},
    };
    for (const Expected& e : cases) {
        const SheetTemplate* t = library_->find(e.name);
        ASSERT_NE(t, nullptr) << e.name;
        EXPECT_EQ(t->name(), e.fullName);
        EXPECT_EQ(t->paper, e.paper) << e.name;
        EXPECT_NEAR(t->paperWidth, e.paperWidth, 1e-6) << e.name;
        EXPECT_NEAR(t->paperHeight, e.paperHeight, 1e-6) << e.name;
        EXPECT_EQ(t->shape, e.shape) << e.name;
        EXPECT_NEAR(t->labelWidth, e.width, 1e-6) << e.name;
        EXPECT_NEAR(t->labelHeight, e.height, 1e-6) << e.name;
        EXPECT_NEAR(t->markupMargin, e.margin, 1e-6) << e.name;
        ASSERT_EQ(t->labelCount(), e.count) << e.name;
        const Box box = t->labelBoxes()[e.label - 1];
        EXPECT_NEAR(box.x, e.x, 1e-6) << e.name << " label " << e.label;
        EXPECT_NEAR(box.y, e.y, 1e-6) << e.name << " label " << e.label;
    }
}

TEST_F(InstalledTemplates, EquivalentsAreAliasesOfTheirOriginal) {
    const SheetTemplate* original = library_->find("Avery L4770");
    ASSERT_NE(original, nullptr);
    EXPECT_TRUE(original->equivalentOf.empty());
    for (const char* alias : {"Avery J8654", "Avery L6140", "Avery L7654"})
        EXPECT_NE(std::find(original->aliases.begin(), original->aliases.end(), alias), original->aliases.end())
            << alias;
    const SheetTemplate* equivalent = library_->find("Avery L6140");
    ASSERT_NE(equivalent, nullptr);
    EXPECT_EQ(equivalent->equivalentOf, "Avery L4770");
    EXPECT_EQ(library_->find("Avery L4770 "), original);
    EXPECT_EQ(library_->find("Zweckform 9999999"), nullptr);
}

// Every sheet the database has comes in, or is named with its file and line and a reason:
// the package's one template with a length that has no number.
TEST_F(InstalledTemplates, TheWholeDatabaseReads) {
    EXPECT_GT(library_->templates().size(), 1700u);
    std::vector<std::string> problems;
    for (const ReadProblem& p : library_->problems()) problems.push_back(p.describe());
    EXPECT_EQ(problems, std::vector<std::string>{folder_ + "/online-templates.xml:1590: Online Labels OL320 "
                                                           "(rectangle): round=\"in\" is not a length"});
    for (const SheetTemplate& t : library_->templates()) {
        EXPECT_GT(t.labelCount(), 0) << t.name();
        EXPECT_GT(t.paperWidth, 0) << t.name();
        EXPECT_GT(t.labelWidth, 0) << t.name();
    }
}

TEST_F(InstalledTemplates, SheetsForALabelTakeItAtTrueSize) {
    auto has = [](const std::vector<SheetChoice>& choices, const char* name) {
        return std::any_of(choices.begin(), choices.end(),
                           [&](const SheetChoice& c) { return c.sheet->name() == name; });
    };
    // 89 x 36 mm, zak's letter label, is too wide for a 70 mm Zweckform 3475 label.
    const std::vector<SheetChoice> letter = sheetsFor(*library_, LabelSize{mm(89), mm(36)});
    ASSERT_FALSE(letter.empty());
    EXPECT_FALSE(has(letter, "Zweckform 3475"));
    // 105 x 41 mm with a margin of 3.2 mm leaves 98.6 x 34.6 mm: too low.
    EXPECT_FALSE(has(letter, "Zweckform 3477"));
    for (size_t i = 0; i < letter.size(); ++i) {
        const Box area = letter[i].sheet->printableArea();
        EXPECT_GE(area.width + 1e-3, mm(89)) << letter[i].sheet->name();
        EXPECT_GE(area.height + 1e-3, mm(36)) << letter[i].sheet->name();
        EXPECT_TRUE(letter[i].sheet->equivalentOf.empty());
        if (i > 0) {
            EXPECT_LE(letter[i - 1].waste, letter[i].waste);
        }
    }
    EXPECT_TRUE(has(sheetsFor(*library_, LabelSize{mm(70), mm(36)}), "Zweckform 3475"));
}

}  // namespace
}  // namespace sheets
