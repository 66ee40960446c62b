// CP437 names typed in the program reach the disk in UTF-8 and come back in CP437.
#include "host/name_encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "host/directory_search.h"
#include "host/drive_fixture.h"
#include "host/file_access.h"
#include "host/path_expansion.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

// CP437 0x81 u-umlaut, 0x84 a-umlaut, 0x8E A-umlaut, 0x94 o-umlaut, 0x9A U-umlaut, 0xE1 sharp s.
struct NamePair {
    const char* dos;
    const char* host;
};
constexpr NamePair namePairs[] = {
    {"BEISPIEL.ZAK", "BEISPIEL.ZAK"},
    {"Bücher.zak"_cp.data(), "Bücher.zak"},
    {"Ärger Übung"_cp.data(), "Ärger Übung"},
    {"Größe.FOR"_cp.data(), "Größe.FOR"},
    {"\x01\x7F", "\x01\x7F"},  // control bytes are bytes in a name, not their screen glyphs
};

TEST(NameEncoding, CP437NamesAndHostNamesMapOntoEachOther) {
    for (const NamePair& pair : namePairs) {
        EXPECT_EQ(host::hostNameOf(pair.dos), pair.host) << pair.dos;
        EXPECT_EQ(host::dosNameOf(pair.host), pair.dos) << pair.host;
    }
}

TEST(NameEncoding, HostNamesWithoutACP437LetterShowAQuestionMark) {
    EXPECT_EQ(host::dosNameOf("€.txt"), "?.txt");  // euro sign
    // clang-format off
    EXPECT_EQ(host::dosNameOf("a\xFF" "b"), "a?b");            // not UTF-8 at all
    // clang-format on
}

using NamesOnDisk = hosttest::DriveFixture;

TEST_F(NamesOnDisk, AFileSavedUnderAnUmlautNameIsCalledSoOnTheHost) {
    // clang-format off
    ASSERT_TRUE(host::writeFile("Bücher.zak"_cp.data(), "inhalt ü"_cp.data()));
    EXPECT_TRUE(hosttest::fs::exists(hostFile("c/Bücher.zak")));
    // The contents are bytes as given, not converted.
    std::ifstream saved(hostFile("c/Bücher.zak"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "inhalt ü"_cp);
    EXPECT_EQ(host::hostPath("C:\\Bücher.zak"_cp.data()), hostFile("c/Bücher.zak"));
    // clang-format on
}

TEST_F(NamesOnDisk, HostNamesAreListedMatchedAndOpenedInCP437) {
    // clang-format off
    makeDir("c/Übung");
    makeFile("c/Übung/Größe.zak", "x");

    constexpr std::string_view pattern = "C:\\Übung\\*.ZAK"_cp;
    std::vector<host::DirEntry> entries = host::findEntries(std::string(pattern), host::faAnyFile);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Größe.zak"_cp);

    // Typed in another case, the name takes the host's spelling, still in CP437.
    EXPECT_EQ(host::expandPath("ÜBUNG\\GRößE.ZAK"_cp.data()), "C:\\Übung\\Größe.zak"_cp);
    EXPECT_EQ(host::readFile("Übung\\Größe.zak"_cp.data()), "x");

    ASSERT_TRUE(host::changeDirectory("Übung"_cp.data()));
    EXPECT_EQ(host::currentDirectory(), "C:\\Übung"_cp);
    EXPECT_EQ(host::dosPath(hostFile("c/Übung")), "C:\\Übung"_cp);
    // clang-format on
}

TEST_F(NamesOnDisk, HostPathsOutsideTheDrivesAreConvertedToo) {
    makeDir("Ärger");
    makeFile("Ärger/a.txt", "y");
    // base itself is ASCII; the typed part below it is CP437.
    EXPECT_EQ(host::readFile(base + "/Ärger/a.txt"_cp.data()), "y");
    EXPECT_EQ(host::expandPath(base + "/Ärger/a.txt"_cp.data()), base + "/Ärger/a.txt"_cp.data());
}

// In host form a name is the host's bytes whatever they are: listed, expanded, entered and
// opened without a conversion, so names CP437 cannot spell (and bytes that are no UTF-8) lead
// back to their file, and a '?' never stands in for a letter.
TEST_F(NamesOnDisk, NamesInHostFormAreTheHostsBytesThroughout) {
    const host::NameForm H = host::NameForm::host;
    const std::string names[] = {"Preis€.txt", "日本.txt", "bad\xff.txt", "Bücher.txt"};
    makeDir("c/Verzeichnis €");
    for (const std::string& name : names) makeFile("c/Verzeichnis €/" + name, "von " + name);

    ASSERT_TRUE(host::changeDirectory("C:\\Verzeichnis €", H));
    EXPECT_EQ(host::currentDirectory(H), "C:\\Verzeichnis €");
    EXPECT_EQ(host::currentDirectory(), "C:\\Verzeichnis ?") << "CP437 callers see it as before";

    std::vector<std::string> listed;
    for (const host::DirEntry& e : host::findEntries("*.TXT", host::faAnyFile, H)) listed.push_back(e.name);
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> expected(std::begin(names), std::end(names));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    // A question mark typed in a pattern stands for one character, however many bytes it has.
    const auto one = host::findEntries("Preis?.txt", host::faAnyFile, H);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].name, "Preis€.txt");
    EXPECT_EQ(host::findEntries("??.txt", host::faAnyFile, H).size(), 1u) << "日本.txt";

    for (const std::string& name : names) {
        EXPECT_EQ(host::expandPath(name, H), "C:\\Verzeichnis €\\" + name) << name;
        EXPECT_EQ(host::hostPath(name, H), hostFile("c/Verzeichnis €/" + name)) << name;
        EXPECT_TRUE(host::fileExists(name, H)) << name;
        std::ifstream in(*host::hostPath(name, H), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "von " + name) << name;
        EXPECT_EQ(host::dosPath(hostFile("c/Verzeichnis €/" + name), H), "C:\\Verzeichnis €\\" + name) << name;
    }
    // The case of ASCII letters still follows the host's spelling.
    EXPECT_EQ(host::expandPath("PREIS€.TXT", H), "C:\\Verzeichnis €\\Preis€.txt");
    EXPECT_TRUE(host::isDirectory(base + "/c/Verzeichnis €", H));
}

}  // namespace
