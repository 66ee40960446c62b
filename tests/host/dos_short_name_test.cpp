/*
 * Names are first sorted into those that already are valid 8.3 names and those that are not, then
 * whole lists are shortened together. The list matters because the number after the tilde depends
 * on the other names in it.
 */
#include "host/dos_short_name.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

TEST(DosShortName, EightThreeNamesStayAsTheyAre) {
    for (const char* name : {"COMMAND.COM", "readme.txt", "A", "AUTOEXEC.BAT", "DOS", ".", "..", "BäR.TXT"_cp.data()})
        EXPECT_TRUE(host::isShortName(name)) << name;
    for (const char* name : {"rechnung_märz.txt"_cp.data(), "NINECHARS.TXT", "A.TEXT", "a b.txt", "a.b.c", ".hidden",
                             "x+y.txt", "name.", ""})
        EXPECT_FALSE(host::isShortName(name)) << name;
}

TEST(DosShortName, LongNamesShortenUpperCaseAndNeverAlike) {
    struct Case {
        // shortened[i] is the expected result for names[i], so order counts.
        std::vector<std::string> names;
        std::vector<std::string> shortened;
    };
    // Named first: clang-tidy 14 crashes on a "..."_cp inside a vector's braces.
    constexpr std::string_view march = "rechnung_märz.txt"_cp, report = "märz_bericht.text"_cp;
    constexpr std::string_view reportShort = "MÄRZ_B~1.TEX"_cp;
    // Spaces and dots inside the stem drop out and the extension is cut to three: x.y.z.docx gives
    // XYZ~1.DOC. A name that already fits passes unchanged, in its own case.
    const Case cases[] = {
        {{"rechnung_april.txt", std::string(march)}, {"RECHNU~1.TXT", "RECHNU~2.TXT"}},
        // an existing 8.3 name that looks generated is not taken twice
        {{"RECHNU~1.TXT", "rechnung_mai.txt"}, {"RECHNU~1.TXT", "RECHNU~2.TXT"}},
        {{".bashrc", "a b.txt", "x.y.z.docx", std::string(report)},
         {"BASHRC~1", "AB~1.TXT", "XYZ~1.DOC", std::string(reportShort)}},
        {{"Zebra.txt", "zebra.txt"}, {"Zebra.txt", "zebra.txt"}},
    };
    for (const Case& c : cases) EXPECT_EQ(host::shortNames(c.names), c.shortened) << c.names[0];

    // past ~9 the stem gives up another character
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) many.push_back("langer_name_" + std::to_string(i) + ".txt");
    const std::vector<std::string> got = host::shortNames(many);
    EXPECT_EQ(got[0], "LANGER~1.TXT");
    EXPECT_EQ(got[8], "LANGER~9.TXT");
    // The stem and its number share eight places: LANGER~9 fills them, so ~10 leaves room for five
    // letters.
    EXPECT_EQ(got[9], "LANGE~10.TXT");
    EXPECT_EQ(got[11], "LANGE~12.TXT");
}

}  // namespace
