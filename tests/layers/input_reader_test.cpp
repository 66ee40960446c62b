// The program reads terminal input in one place: the application's waitInput. Everything
// else (the preview's key loop, the kit's key reads) takes its input from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The terminal device's reading calls; the terminal folder itself and the application's
// event fetch are the only code that may make them.
const char* const readingCalls[] = {".waitEvent(",  ".takeTypedAhead(",  ".inputPending(",
                                    "->waitEvent(", "->takeTypedAhead(", "->inputPending("};
// Paths are relative to the root with forward slashes, and must match in full.
const char* const readers[] = {"src/ui/application.cpp"};

// Searches the text of each .cpp and .h file for the calls and returns one "path:line: call" entry
// per match. It is a plain substring search: a call in a comment counts too, while a declaration
// such as "bool waitEvent(" does not, as no dot or arrow stands before the name.
std::vector<std::string> readersOutside(const fs::path& root) {
    std::vector<std::string> found;
    for (const char* top : {"src", "apps", "tools"}) {
        // A missing folder is skipped because iterating over it would throw; the test tree below
        // has only src/.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (relative.rfind("src/terminal/", 0) == 0) continue;
            if (std::find(std::begin(readers), std::end(readers), relative) != std::end(readers)) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                for (const char* call : readingCalls)
                    if (line.find(call) != std::string::npos)
                        found.push_back(relative + ":" + std::to_string(number) + ": " + call);
        }
    }
    return found;
}

TEST(InputReader, OnlyTheApplicationReadsTheTerminal) {
    EXPECT_EQ(readersOutside(SOURCE_ROOT), std::vector<std::string>{});
}

// Builds a small tree with two offending files and two permitted ones. The permitted files contain
// reading calls as well, so they would show up if either exception stopped working.
TEST(InputReader, AReadElsewhereIsNamedWithItsFileAndLine) {
    const fs::path root = fs::temp_directory_path() /
                          ("input_reader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(root / "src/preview");
    fs::create_directories(root / "src/ui");
    fs::create_directories(root / "src/shell");
    fs::create_directories(root / "src/terminal");
    // Each temporary stream closes at the end of its statement, so the text is on disk before the
    // search begins.
    std::ofstream(root / "src/preview/keys.cpp") << "int a;\nbool b = device.waitEvent(e, 10);\n";
    std::ofstream(root / "src/shell/wiring.cpp")
        << "if (app->terminal().inputPending()) {}\nterm->takeTypedAhead(e);\n";
    std::ofstream(root / "src/ui/application.cpp") << "bool c = terminal_.waitEvent(in, ms);\n";
    std::ofstream(root / "src/terminal/real_terminal.cpp") << "if (t.inputPending()) {}\n";
    std::vector<std::string> found = readersOutside(root);
    // The directory walk has no fixed order, so the entries are sorted before they are compared.
    std::sort(found.begin(), found.end());
    const std::vector<std::string> expected{"src/preview/keys.cpp:2: .waitEvent(",
                                            "src/shell/wiring.cpp:1: .inputPending(",
                                            "src/shell/wiring.cpp:2: ->takeTypedAhead("};
    EXPECT_EQ(found, expected);
    // The check above is an EXPECT, so a mismatch still lets the test reach this clean-up.
    fs::remove_all(root);
}

}  // namespace
