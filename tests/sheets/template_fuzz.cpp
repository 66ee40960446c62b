// Fuzzing the label-sheet database's reader: any bytes as a templates file, read through the
// XML reader, the template reader and each template's geometry, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "sheets/template_library.h"
#include "sheets/template_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input has no terminating zero, so its length has to travel with the pointer.
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    // Problems are collected and then dropped: a refused file is a normal outcome here.
    std::vector<sheets::ReadProblem> problems;
    // A4 in points, 210 mm being 210 * 72 / 25.4 = 595.28. With it a template of size="A4" gets
    // past the paper lookup and its geometry is reached.
    const std::vector<sheets::PaperSize> papers{{"A4", 595.28, 841.89}};
    sheets::TemplateLibrary library;
    library.add(sheets::readTemplates(xml, "fuzz.xml", papers, problems));
    // Equivalents take over the sheet they name in this step, so the loop below walks their
    // geometry as well.
    library.resolve();
    for (const sheets::SheetTemplate& t : library.templates()) {
        (void)t.labelBoxes();
        (void)t.printableArea();
        (void)library.find(t.name());
    }
    (void)sheets::readPaperSizes(xml, "fuzz.xml", problems);
    return 0;
}

#ifdef TEMPLATE_FUZZ_STANDALONE
#include "fuzz/random_replay.h"

int main() {
    fuzztest::replayRandomInputs("the template reader", 27,
                                 "<Glabels-templates><Template brand=\"Z\" part=\"1\" size=\"A4\" equiv=\"2\">"
                                 "<Label-rectangle width=\"70mm\" height=\"36mm\" round=\"1pt\" waste=\"0\">"
                                 "<Markup-margin size=\"2mm\"/><Layout nx=\"3\" ny=\"8\" x0=\"0\" y0=\"1in\" "
                                 "dx=\"70mm\" dy=\"36mm\"/></Label-rectangle><Label-cd radius=\"5\" hole=\"1\">"
                                 "<Alias part=\"3\"/></Template><!-- --><?x?>&amp;&#x41;</Glabels-templates>",
                                 600, 40, 20000);
    return 0;
}
#endif
