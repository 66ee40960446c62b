/*
 * Feeds small templates files, put together from strings, to the template reader and checks the
 * sheets and the problems that come back. The helpers nest, a label in a template and a template
 * in a file, with line breaks at fixed places so that the expected problem lines can be counted.
 * The tests of equivalents and aliases hand the templates on to a library and resolve it before
 * they look sheets up by name. Geometry is expected in points, worked out from millimetres.
 */
#include "sheets/template_reader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sheets/template_library.h"

namespace sheets {
namespace {

// Points from millimetres: 25.4 mm are one inch of 72 points, so mm(210) is about 595.28.
double mm(double v) { return v * 72 / 25.4; }

// The one paper the reader knows in these tests; a template naming another, such as B9, fails the
// lookup.
const std::vector<PaperSize> papers{{"A4", mm(210), mm(297)}};

std::string sheetFile(const std::string& templates) {
    return "<?xml version=\"1.0\"?>\n<Glabels-templates>\n" + templates + "</Glabels-templates>\n";
}

// One well-formed template with a label part of the caller's choosing.
std::string templateWith(const std::string& label, const std::string& head = "brand=\"Z\" part=\"1\" size=\"A4\"") {
    return "<Template " + head + ">\n" + label + "</Template>\n";
}

// Three labels across fill the A4 width, 3 * 70 = 210 mm, and eight down end at 4.5 + 8 * 36 =
// 292.5 of 297 mm. The text takes four lines; with the template's start and end tags that makes
// six, the shift used for the damaged templates below. Adding a line here moves the expected lines
// there.
const std::string goodLabel = "<Label-rectangle id=\"0\" width=\"70mm\" height=\"36mm\" round=\"0\">\n"
                              "<Markup-margin size=\"2mm\"/>\n"
                              "<Layout nx=\"3\" ny=\"8\" x0=\"0\" y0=\"4.5mm\" dx=\"70mm\" dy=\"36mm\"/>\n"
                              "</Label-rectangle>\n";

TEST(TemplateReader, AWrittenOutTemplate) {
    std::vector<ReadProblem> problems;
    auto templates = readTemplates(sheetFile(templateWith(goodLabel)), "t.xml", papers, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(templates.size(), 1u);
    const SheetTemplate& t = templates[0];
    EXPECT_EQ(t.name(), "Z 1");
    EXPECT_EQ(t.line, 3);
    EXPECT_DOUBLE_EQ(t.paperWidth, mm(210));
    EXPECT_EQ(t.labelCount(), 24);
    std::vector<Box> boxes = t.labelBoxes();
    // Boxes run row by row. With three across, index 4 is the second label of the second row, so
    // it lies one step of 70 mm to the right and one of 36 mm down.
    EXPECT_NEAR(boxes[4].x, mm(70), 1e-9);
    EXPECT_NEAR(boxes[4].y, mm(4.5 + 36), 1e-9);
    Box area = t.printableArea();
    // The 2 mm margin comes off both sides of the label: 70 - 2 * 2 = 66 mm wide and 36 - 2 * 2 =
    // 32 mm high.
    EXPECT_NEAR(area.x, mm(2), 1e-9);
    EXPECT_NEAR(area.width, mm(66), 1e-9);
    EXPECT_NEAR(area.height, mm(32), 1e-9);
}

// A damaged template is left out with a problem at its line; the file's other templates stay.
TEST(TemplateReader, DamagedTemplatesAreLeftOutWithTheirReason) {
    // The limit of 10000 labels counts over a label's layouts together: 100 x 100 reaches it
    // exactly and the single label of the second layout passes it. The problem therefore stands at
    // the label's line, 4, and not at one of the layouts.
    struct Case {
        std::string xml;
        int line;  // of the problem, counted in the whole file
        // Begins with the template's name where brand and part are given, here Z 1; the case
        // without a brand has no such prefix.
        std::string message;
    };
    // A layout of one label, for which the steps dx and dy of 0 do not matter. It leaves the fault
    // a case is about as the single one in its template.
    const std::string layout = "<Layout nx=\"1\" ny=\"1\" x0=\"0\" y0=\"0\" dx=\"0\" dy=\"0\"/>\n";
    // The attributes go in as they are written, so a case can leave one out or spoil it. The
    // inside text has to bring its own line breaks.
    auto rect = [&](const std::string& attributes, const std::string& inside) {
        return "<Label-rectangle " + attributes + ">\n" + inside + "</Label-rectangle>\n";
    };
    // Lines are given as if the damaged template came first in the file: 3 is its start tag, 4 the
    // first element in it, 5 the first element inside the label.
    const Case cases[] = {
        {templateWith(goodLabel, "part=\"1\" size=\"A4\""), 3, "<Template> has no brand"},
        {templateWith(goodLabel, "brand=\"Z\" part=\"1\""), 3, "Z 1: <Template> has no size"},
        {templateWith(goodLabel, "brand=\"Z\" part=\"1\" size=\"B9\""), 3, "Z 1: the paper size \"B9\" is not known"},
        {templateWith(goodLabel, "brand=\"Z\" part=\"1\" size=\"Other\" width=\"1in\""), 3,
         "Z 1: <Template> has no height"},
        {templateWith("<Meta category=\"label\"/>\n"), 3, "Z 1: the template has no label"},
        {templateWith(rect("width=\"70xx\" height=\"36mm\"", layout)), 4, "Z 1: width=\"70xx\" is not a length"},
        {templateWith(rect("width=\"70mm\" height=\"0mm\"", layout)), 4, "Z 1: height must be larger than 0"},
        {templateWith(rect("width=\"70mm\" height=\"36mm\" round=\"in\"", layout)), 4,
         "Z 1: round=\"in\" is not a length"},
        {templateWith(rect("width=\"70mm\"", layout)), 4, "Z 1: <Label-rectangle> has no height"},
        {templateWith(rect("width=\"7\" height=\"3\"", "<Markup-margin size=\"-1\"/>\n" + layout)), 5,
         "Z 1: size=\"-1\" is not a length"},
        {templateWith(rect("width=\"7\" height=\"3\"", "<Markup-margin/>\n")), 5, "Z 1: <Markup-margin> has no size"},
        {templateWith(rect("width=\"7\" height=\"3\"", "")), 4, "Z 1: <Label-rectangle> has no <Layout>"},
        {templateWith(rect("width=\"7\" height=\"3\"", "<Layout nx=\"0\" ny=\"1\" x0=\"0\" y0=\"0\"/>\n")), 5,
         "Z 1: nx=\"0\" is not a count of labels"},
        {templateWith(rect("width=\"7\" height=\"3\"", "<Layout nx=\"2.5\" ny=\"1\" x0=\"0\" y0=\"0\"/>\n")), 5,
         "Z 1: nx=\"2.5\" is not a count of labels"},
        {templateWith(rect("width=\"7\" height=\"3\"", "<Layout nx=\"99999999\" ny=\"1\" x0=\"0\" y0=\"0\"/>\n")), 5,
         "Z 1: nx=\"99999999\" is not a count of labels"},
        {templateWith(rect("width=\"\" height=\"3\"", layout)), 4, "Z 1: <Label-rectangle> has no width"},
        {templateWith(
             rect("width=\"7\" height=\"3\"", "<Layout nx=\"100\" ny=\"100\" x0=\"0\" y0=\"0\"/>\n" +
                                                  std::string("<Layout nx=\"1\" ny=\"1\" x0=\"0\" y0=\"0\"/>\n"))),
         4, "Z 1: more than 10000 labels on the sheet"},
        {templateWith("<Label-round id=\"0\" hole=\"1mm\">\n" + layout + "</Label-round>\n"), 4,
         "Z 1: <Label-round> has no radius"},
        {templateWith("<Label-cd id=\"0\" radius=\"5mm\">\n" + layout + "</Label-cd>\n"), 4,
         "Z 1: <Label-cd> has no hole"},
        {templateWith("<Alias brand=\"Y\"/>\n" + goodLabel), 4, "Z 1: <Alias> has no part"},
    };
    for (const Case& c : cases) {
        std::vector<ReadProblem> problems;
        // The good template gets part 0 and the damaged ones part 1, so the part shows which of
        // the two was kept.
        const std::string xml = sheetFile(templateWith(goodLabel, "brand=\"Z\" part=\"0\" size=\"A4\"") + c.xml);
        auto templates = readTemplates(xml, "t.xml", papers, problems);
        // An ASSERT, because the next checks index the first template and would read past the end
        // of an empty vector.
        ASSERT_EQ(templates.size(), 1u) << c.xml;
        EXPECT_EQ(templates[0].part, "0");
        ASSERT_EQ(problems.size(), 1u) << c.xml;
        // The good template takes lines 3 to 8.
        EXPECT_EQ(problems[0].line, c.line + 6) << c.xml;
        EXPECT_EQ(problems[0].message, c.message) << c.xml;
        EXPECT_EQ(problems[0].file, "t.xml");
    }
}

TEST(TemplateReader, ADamagedFileGivesOneProblemAndNoTemplates) {
    struct Case {
        std::string xml;
        int line;
        std::string message;
    };
    const std::string whole = sheetFile(templateWith(goodLabel));
    const Case cases[] = {
        {whole.substr(0, whole.size() / 2), 4, "the document ends inside <Label-rectangle> of line 4"},
        {"<Glabels-paper-sizes/>", 1, "<Glabels-paper-sizes> where <Glabels-templates> was expected"},
        {"\x89PNG\r\n\x1a\n", 1, "text outside the root element"},
        {"", 1, "the document has no element"},
    };
    for (const Case& c : cases) {
        std::vector<ReadProblem> problems;
        EXPECT_TRUE(readTemplates(c.xml, "bad.xml", papers, problems).empty());
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].describe(), "bad.xml:" + std::to_string(c.line) + ": " + c.message);
    }
}

TEST(TemplateReader, EquivalentsTakeTheirOriginalsSheetAndBrokenOnesAreProblems) {
    std::vector<ReadProblem> problems;
    const std::string xml = sheetFile("<Template brand=\"Z\" part=\"2\" equiv=\"1\"/>\n" + templateWith(goodLabel) +
                                      "<Template brand=\"Z\" part=\"3\" equiv=\"9\"/>\n"
                                      "<Template brand=\"Z\" part=\"4\" equiv=\"2\"/>\n"
                                      "<Template brand=\"Z\" part=\"5\" equiv=\"6\"/>\n"
                                      "<Template brand=\"Z\" part=\"6\" equiv=\"5\"/>\n");
    TemplateLibrary library;
    library.add(readTemplates(xml, "t.xml", papers, problems));
    library.resolve();
    // The reader passes equivalents on without looking for their sheet. Missing and circular ones
    // come to light in resolve(), which records them in the library's own list.
    EXPECT_TRUE(problems.empty());
    std::vector<std::string> described;
    for (const ReadProblem& p : library.problems()) described.push_back(p.describe());
    EXPECT_EQ(described, (std::vector<std::string>{"t.xml:10: Z 3: the sheet it names, Z 9, is missing",
                                                   "t.xml:12: Z 5: its equivalents name each other in a circle",
                                                   "t.xml:13: Z 6: its equivalents name each other in a circle"}));
    // Z 1, Z 2 and Z 4 stay; the one with a missing sheet and the two in the circle are dropped.
    ASSERT_EQ(library.templates().size(), 3u);
    for (const char* name : {"z 2", "Z 4"}) {
        const SheetTemplate* t = library.find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(foldedName(t->name()), foldedName(name));
        // Z 4 names Z 2, yet it carries Z 1: a chain is followed to the sheet that is written out.
        EXPECT_EQ(t->equivalentOf, "Z 1");
        EXPECT_EQ(t->labelCount(), 24);
    }
    const SheetTemplate* one = library.find("Z 1");
    ASSERT_NE(one, nullptr);
    // Resolving works in both directions: the original also learns the names of its equivalents,
    // including the one that reached it through Z 2.
    EXPECT_EQ(one->aliases, (std::vector<std::string>{"Z 2", "Z 4"}));
    EXPECT_EQ(library.find("Z 3"), nullptr);
}

TEST(TemplateReader, AliasElementsNameTheSameSheet) {
    std::vector<ReadProblem> problems;
    const std::string xml =
        sheetFile(templateWith("<Alias brand=\"Other Brand\" part=\"X 7\"/>\n<Alias part=\"1b\"/>\n" + goodLabel));
    TemplateLibrary library;
    library.add(readTemplates(xml, "t.xml", papers, problems));
    library.resolve();
    EXPECT_TRUE(problems.empty());
    // Letter case, outer blanks and runs of blanks do not count in a lookup. The alias 1b gives no
    // brand and takes the template's, so it is found as Z 1b.
    for (const char* name : {"other brand x 7", "  OTHER   brand X 7 ", "z 1b", "Z 1"}) {
        const SheetTemplate* t = library.find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->name(), "Z 1") << name;
    }
    // A name has to match as a whole; the front part of an alias or a brand alone finds nothing.
    EXPECT_EQ(library.find("other brand x"), nullptr);
    EXPECT_EQ(library.find("Z"), nullptr);
}

// Round and CD labels print in the largest upright rectangle of the shape that keeps the
// markup margin from every edge, above the hole on a CD.
TEST(TemplateReader, PrintableAreaOfRoundLabelsStaysInsideTheShape) {
    struct Case {
        const char* label;
        // In mm, and the hole is measured from the centre like the radius: with hole 22 and margin
        // 1 the area must end 23 mm above the centre.
        double radius, hole, margin;
    };
    const Case cases[] = {
        {"<Label-round id=\"0\" radius=\"20mm\">", 20, 0, 1},
        {"<Label-cd id=\"0\" radius=\"58mm\" hole=\"22mm\">", 58, 22, 1},
        {"<Label-cd id=\"0\" radius=\"58mm\" hole=\"2mm\">", 58, 2, 1},
    };
    for (const Case& c : cases) {
        std::vector<ReadProblem> problems;
        // Cuts the element's name out of the start tag for the end tag. In <Label-cd id=... the
        // first blank is at index 9, so 8 characters from index 1 give Label-cd.
        const std::string shape = std::string(c.label).substr(1, std::string(c.label).find(' ') - 1);
        const std::string xml =
            sheetFile(templateWith(std::string(c.label) + "\n<Markup-margin size=\"1mm\"/>\n" +
                                   "<Layout nx=\"1\" ny=\"1\" x0=\"0\" y0=\"0\"/>\n</" + shape + ">\n"));
        auto templates = readTemplates(xml, "t.xml", papers, problems);
        ASSERT_EQ(templates.size(), 1u) << c.label;
        const Box area = templates[0].printableArea();
        // The label's box is a square of twice the radius with its corner at the origin, so the
        // centre has the same value in x and y.
        const double centre = mm(c.radius);
        double nearest = 1e9, farthest = 0;
        for (double x : {area.x, area.x + area.width})
            for (double y : {area.y, area.y + area.height}) {
                farthest = std::max(farthest, std::hypot(x - centre, y - centre));
                nearest = std::min(nearest, std::hypot(x - centre, y - centre));
            }
        EXPECT_NEAR(farthest, mm(c.radius - c.margin), 1e-6) << c.label;  // the top corners on the circle
        if (c.hole > 0) {
            EXPECT_LE(area.y + area.height, centre - mm(c.hole + c.margin) + 1e-6) << c.label;
            // The bottom corners lie to the left and right of the centre, so they are farther from
            // it than the bottom edge itself. This makes the comparison strict, while the edge
            // above may touch the limit.
            EXPECT_GT(nearest, mm(c.hole + c.margin)) << c.label;
        }
        // Not a sliver: more than a tenth of the label's square.
        EXPECT_GT(area.width * area.height, std::pow(mm(2 * c.radius), 2) / 10) << c.label;
    }
}

}  // namespace
}  // namespace sheets
