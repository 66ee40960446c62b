/*
 * Runs the include check over the real source tree and then over small made-up sources, all judged
 * by the real layer table. The made-up cases call checkSource with a path and a text, so the files
 * they name need not exist. Since they use the real table, a change to its folders, uses or bans
 * can call for a change here. Most cases hold a single include line, so an empty result means that
 * include is allowed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/include_check.h"

namespace layers {
namespace {

// Comparing texts instead of Violation objects makes a failed test print each offending file, line
// and reason.
std::vector<std::string> descriptions(const std::vector<Violation>& found) {
    std::vector<std::string> out;
    for (const Violation& v : found) out.push_back(describe(v));
    return out;
}

// The empty list on the right makes a failure show every finding at once, not just the first.
TEST(IncludeLayers, EveryIncludeOfTheTreeFollowsTheTable) {
    const auto found = checkTree(SOURCE_ROOT, layerTable());
    EXPECT_EQ(descriptions(found), std::vector<std::string>{});
}

// Covers both ways to get a name: a known folder, where "src/accessories/help/topic.cpp" falls
// back to its parent "accessories", and an unknown one, where "src/print/stray.cpp" yields "print"
// although only "print/labels" and "print/forms" are in the table.
TEST(IncludeLayers, SourceFilesBelongToTheirLongestKnownFolder) {
    struct Case {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"src/ui/view.cpp", "ui"},
        {"src/print/labels/disk_label.h", "print/labels"},
        {"src/print/forms/invoice_form.cpp", "print/forms"},
        {"src/accessories/help/topic.cpp", "accessories"},
        {"src/print/stray.cpp", "print"},
        {"src/stray.cpp", "src"},
        {"src/newfolder/a.cpp", "newfolder"},
        {"apps/zak/main.cpp", "apps/zak"},
        {"apps/other/main.cpp", "apps/other"},
        {"tools/helpc/main.cpp", "tools"},
    };
    for (const Case& c : cases) EXPECT_EQ(sourceFolder(c.path, layerTable()), c.folder) << c.path;
}

TEST(IncludeLayers, NamesTheFileLineAndIncludeOfEveryStepUpOrAside) {
    const char* content = "#include \"print/labels/disk_label.h\"\n"  // itself
                          "#include <string>\n"
                          "#include \"printer/layout_line.h\"\n"
                          "#include \"records/records.h\"\n"
                          "  #  include \"dialogs/entry_dialog.h\"\n"  // the UI, from a layout
                          "// #include \"ui/view.h\"\n"                // a comment is no include
                          "#include \"local_helper.h\"\n"              // beside the file
                          "#include \"print/forms/form_layout.h\"\n"   // a neighbour on the same floor
                          "#include \"nowhere/thing.h\"\n";
    EXPECT_EQ(descriptions(checkSource("src/print/labels/disk_label.cpp", content, layerTable())),
              (std::vector<std::string>{
                  "src/print/labels/disk_label.cpp:5: #include \"dialogs/entry_dialog.h\": "
                  "\"print/labels\" may not include from \"dialogs\"",
                  "src/print/labels/disk_label.cpp:8: #include \"print/forms/form_layout.h\": "
                  "\"print/labels\" may not include from \"print/forms\"",
                  "src/print/labels/disk_label.cpp:9: #include \"nowhere/thing.h\": "
                  "folder \"nowhere\" is not in the layer table",
              }));
}

// The layouts list "host" among their uses, so "host/clock.h" passes and only the header bans can
// refuse the three port headers. The last two cases show that the bans are tied to the layout
// folders: "printer" and "labelcore" may include the same header.
TEST(IncludeLayers, PrintLayoutsReachThePrinterOnlyThroughTheirJob) {
    struct Case {
        const char* path;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"src/print/labels/disk_label.cpp", "host/printer_port.h", false},
        {"src/print/labels/label_style.h", "host/printer_target.h", false},
        {"src/print/forms/invoice_form.cpp", "host/printer_port.h", false},
        {"src/print/forms/form_layout.h", "host/port_targets.h", false},
        {"src/print/labels/disk_label.cpp", "printer/print_job.h", true},
        {"src/print/labels/disk_label.cpp", "host/clock.h", true},
        {"src/printer/print_job.cpp", "host/printer_port.h", true},
        {"src/labelcore/print_job_frame.cpp", "host/printer_port.h", true},
    };
    for (const Case& c : cases) {
        const std::string content = std::string("#include \"") + c.include + "\"\n";
        const auto found = checkSource(c.path, content, layerTable());
        EXPECT_EQ(found.empty(), c.allowed) << c.path << " " << c.include;
        // EXPECT_EQ does not end the test, so the list may still be empty here and must be checked
        // before its first element is read.
        if (!c.allowed && !found.empty()) {
            // The wording comes from the ban's own reason; an ordinary layer finding would not
            // contain it.
            EXPECT_NE(found[0].reason.find("print job"), std::string::npos) << found[0].reason;
        }
    }
}

// Pairs of cases test a boundary from both sides: "host" may include from "text" but not the other
// way round, and each of the two programs reaches its own application folder but not the other's.
TEST(IncludeLayers, GroundFloorsIncludeNothingAboveThem) {
    struct Case {
        const char* path;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"src/text/cp437.cpp", "host/clock.h", false},
        {"src/host/name_encoding.cpp", "text/cp437.h", true},
        {"src/host/clock.cpp", "terminal/key_codes.h", false},
        {"src/terminal/real_terminal.cpp", "host/clock.h", true},
        {"src/terminal/screen_encoder.cpp", "ui/view.h", false},
        {"src/records/records.h", "kit/text_functions.h", true},
        {"src/records/records.h", "dialogs/entry_dialog.h", false},
        {"src/printer/print_job.cpp", "terminal/key_codes.h", false},
        {"src/dialogs/entry_dialog.cpp", "printer/print_job.h", false},
        {"src/shell/shell_application.cpp", "labelcore/zak_program.h", false},
        {"src/editor/buffer.cpp", "shell/message_boxes.h", false},
        {"src/labelcore/print_commands.cpp", "print/forms/invoice_form.h", true},
        {"apps/zak/main.cpp", "labelcore/zak_program.h", true},
        {"apps/zak/main.cpp", "editorapp/editor_program.h", false},
        {"apps/mur/main.cpp", "editorapp/editor_program.h", true},
        {"apps/mur/main.cpp", "labelcore/zak_program.h", false},
        {"apps/escp2pdf/main.cpp", "escp/page_renderer.h", true},
        {"apps/escp2pdf/main.cpp", "ui/view.h", false},
        {"tools/helpc/main.cpp", "accessories/help_file.h", true},
        {"tools/helpc/main.cpp", "shell/message_boxes.h", false},
    };
    for (const Case& c : cases) {
        const std::string content = std::string("#include \"") + c.include + "\"\n";
        EXPECT_EQ(checkSource(c.path, content, layerTable()).empty(), c.allowed) << c.path << " -> " << c.include;
    }
}

// The last two cases are system headers outside the list of file headers, so they pass in folders
// that may not use files. The rest pair a listed header with a folder that may use it or may not.
TEST(IncludeLayers, OnlyTheHostAndTheTerminalUseFileHeaders) {
    struct Case {
        const char* path;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"src/host/durable_file.cpp", "fcntl.h", true},       {"src/terminal/real_terminal.cpp", "unistd.h", true},
        {"src/editor/file_saving.cpp", "fcntl.h", false},     {"src/labelcore/data_files.cpp", "sys/stat.h", false},
        {"src/editorapp/mur_program.cpp", "unistd.h", false}, {"src/kit/kit_startup.cpp", "dirent.h", false},
        {"apps/escp2pdf/main.cpp", "unistd.h", false},        {"src/escp/job_files.cpp", "sys/xattr.h", false},
        {"src/labelcore/data_files.cpp", "cerrno", true},     {"src/editor/file_saving.cpp", "strings.h", true},
    };
    for (const Case& c : cases) {
        const std::string content = std::string("#include <") + c.header + ">\n";
        const auto found = checkSource(c.path, content, layerTable());
        EXPECT_EQ(found.empty(), c.allowed) << c.path << " -> " << c.header;
        if (!found.empty()) {
            EXPECT_EQ(describe(found[0]), std::string(c.path) + ":1: #include <" + c.header + ">: \"" +
                                              sourceFolder(c.path, layerTable()) +
                                              "\" may not use files directly, only host and terminal do");
        }
    }
}

TEST(IncludeLayers, AFolderMissingFromTheTableFailsEvenWithoutIncludes) {
    for (const char* path : {"src/newfolder/a.cpp", "src/print/stray.h", "apps/other/main.cpp"}) {
        const auto found = checkSource(path, "int x;\n", layerTable());
        // ASSERT rather than EXPECT, because the lines below read the first element.
        ASSERT_EQ(found.size(), 1u) << path;
        EXPECT_EQ(found[0].line, 0);
        EXPECT_NE(found[0].reason.find("is not in the layer table"), std::string::npos) << describe(found[0]);
    }
}

// "apps/zak" is in the table, but included paths are matched against src/ folders only. The reason
// therefore names just the first component, "apps".
TEST(IncludeLayers, ProgramsAndToolsAreNeverIncluded) {
    const auto found = checkSource("src/labelcore/a.cpp", "#include \"apps/zak/main.h\"\n", layerTable());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].reason.find("\"apps\" is not in the layer table"), std::string::npos) << describe(found[0]);
}

}  // namespace
}  // namespace layers
