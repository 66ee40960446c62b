// A file changed on disk by another program since mur loaded or saved it: saving asks first.
// Ja saves over it, Nein and Esc leave the file and the text as they are; a file deleted
// meanwhile is saved without a question.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "mur_fixture.h"

namespace {

namespace fs = std::filesystem;
using term::kbEnter;
using term::kbEsc;
using term::kbF2;
using term::kbTab;

class DiskChanges : public murtest::MurFixture {};

// A part of the message is enough, as long as it stands unbroken on one screen row: onScreen
// searches row by row.
constexpr const char* question = "wurde seit dem Laden";

TEST_F(DiskChanges, SavingOverAChangedFileAsksFirst) {
    struct Change {
        const char* what;
        // Called from inside the script, after the file was loaded and text typed, so the change
        // falls between loading and saving.
        std::function<void(const fs::path& file)> make;
        const char* onDisk;  // afterwards, when nothing is saved
    };
    const Change changes[] = {
        {"appended by another program", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "fremd\r\n"; },
         "alt\r\nfremd\r\n"},
        {"replaced by a rename",
         [](const fs::path& file) {
             // The stream is a temporary and is closed at the end of this statement, so the text
             // is complete before the rename. The name then belongs to a different file, not to a
             // longer version of the old one.
             std::ofstream(file.parent_path() / "anders.txt") << "ersetzt\r\n";
             fs::rename(file.parent_path() / "anders.txt", file);
         },
         "ersetzt\r\n"},
    };
    struct Answer {
        const char* what;
        std::vector<uint16_t> keys;
        bool saved;
    };
    // Enter alone takes the preselected Ja; one Tab moves on to Nein.
    const Answer answers[] = {
        {"Ja", {kbEnter}, true},
        {"Nein", {kbTab, kbEnter}, false},
        {"Esc", {kbEsc}, false},
    };
    for (const Change& change : changes) {
        for (const Answer& answer : answers) {
            SCOPED_TRACE(std::string(change.what) + ", " + answer.what);
            // Every pair of change and answer starts from the same text, whatever the round before
            // left on disk.
            makeFile("c/brief.txt", "alt\r\n");
            auto* window = app->openEditor("brief.txt", true);
            window->select();
            bool asked = false;
            // The steps run only within run() below. They capture locals by reference, which is
            // sound because run() returns before this round's variables go out of scope.
            script().typeText("neu ").call([&] { change.make(hostFile("c/brief.txt")); }).key(kbF2).call([&] {
                asked = onScreen(question);
                EXPECT_TRUE(onScreen("Warnung"));
            });
            for (uint16_t key : answer.keys) script().key(key);
            script().call([&] {
                EXPECT_FALSE(onScreen(question));
                // After Nein or Esc the text must still count as modified, or the typed words
                // could be lost without a question.
                EXPECT_EQ(window->editor->modified(), !answer.saved);
                // Clears the mark so that closing asks nothing, and the next round starts without
                // this window.
                window->editor->setModified(false);
                window->close();
            });
            run();
            // Checked outside the script: had the step with the question never run, asked would
            // still be false.
            EXPECT_TRUE(asked);
            EXPECT_EQ(contentsOf("c/brief.txt"), answer.saved ? "neu alt\r\n" : change.onDisk);
        }
    }
}

TEST_F(DiskChanges, AFileDeletedMeanwhileIsSavedWithoutAQuestion) {
    makeFile("c/brief.txt", "alt\r\n");
    auto* window = app->openEditor("brief.txt", true);
    window->select();
    // With the file gone there is nothing of another program to overwrite, so F2 saves at once and
    // creates it anew.
    script().typeText("neu ").call([&] { fs::remove(hostFile("c/brief.txt")); }).key(kbF2).call([&] {
        EXPECT_FALSE(onScreen(question));
        EXPECT_FALSE(window->editor->modified());
    });
    run();
    EXPECT_EQ(contentsOf("c/brief.txt"), "neu alt\r\n");
}

TEST_F(DiskChanges, WhatMurSavedItselfIsNoChange) {
    makeFile("c/brief.txt", "alt\r\n");
    auto* window = app->openEditor("brief.txt", true);
    window->select();
    // The first F2 itself changes the file on disk. The second one stays silent only if that save
    // renewed what the editor compares with; otherwise mur would ask about its own work.
    script().typeText("a").key(kbF2).typeText("b").key(kbF2).call([&] {
        EXPECT_FALSE(onScreen(question));
        EXPECT_FALSE(window->editor->modified());
    });
    run();
    EXPECT_EQ(contentsOf("c/brief.txt"), "abalt\r\n");
}

}  // namespace
