/*
 * Lets the user pick a directory by typing its name or from a tree, and makes it the current one
 * on OK. showDirectory() sets name line and tree together; the tree reports back by broadcasts,
 * which handleEvent() turns into a new name or a new tree. Until valid() accepts cmOK all this is
 * display only, so leaving the dialog another way keeps the current directory.
 */
#include "ui/chdir_dialog.h"

#include <array>
#include <optional>

#include "host/dos_path.h"
#include "host/drive_state.h"
#include "host/file_access.h"
#include "host/path_expansion.h"
#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/dir_tree.h"
#include "ui/file_list.h"
#include "ui/history.h"
#include "ui/input_line.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "ui/scroll_bar.h"

namespace ui {

namespace {

using namespace cp437::literals;

// The title is a bare pointer, so it must point at text that lasts, as literals and the _cp copies
// do. The row is the button's top row in the dialog.
struct ButtonDef {
    const char* title;
    uint16_t command;
    uint8_t flags;
    int row;
};

// The title with an umlaut needs _cp to become CP437 bytes; the others are plain ASCII. Buttons
// are two rows high, so steps of three leave one row free between them.
constexpr std::array<ButtonDef, 4> buttonDefs{{
    {"O~K~", cmOK, bfDefault, 6},
    {"~W~echseln", cmChangeDir, bfNormal, 9},
    {"~Z~urück"_cp.data(), cmRevert, bfNormal, 12},
    {"~H~ilfe", cmHelp, bfNormal, 15},
}};

constexpr int buttonLeft = 35, buttonWidth = 11;

// The full name of a typed directory that exists; nullopt otherwise.
std::optional<std::string> existingDirectory(const std::string& typed) {
    const size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    // Only spaces are cut: "  C:\TMP " has its first other character at 2 and its last at 7, which
    // gives 6 characters, "C:\TMP".
    const std::string text = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    auto full = host::expandPath(text, host::NameForm::host);
    if (!full || !host::isDirectory(*full, host::NameForm::host)) return std::nullopt;
    return withoutTrailingSeparator(*full);
}

}  // namespace

ChDirDialog::ChDirDialog(uint16_t options, uint8_t historyId)
    : Dialog(Rect(0, 0, dialogWidth, dialogHeight), "Verzeichnis wechseln"), historyId_(historyId) {
    setOptions(ofCentered, true);
    // The tree's messages come as broadcasts, which this bit lets through to handleEvent().
    eventMask |= evBroadcast;

    auto line =
        std::make_unique<InputLine>(Rect(3, 3, 42, 4), static_cast<int>(host::maxHostPathLength), LineText::utf8);
    // The label needs the line's address before the line is handed over. Moving the unique_ptr
    // changes the owner, not the object, so the pointer stays good; the list and its scroll bar
    // below rely on the same.
    insert(std::make_unique<Label>(Rect(2, 2, 19, 3), "~V~erzeichnisname", line.get()));
    nameLine_ = &insert(std::move(line));
    insert(std::make_unique<History>(Rect(42, 3, 45, 4), nameLine_, historyId));

    auto bar = std::make_unique<ScrollBar>(Rect(32, 6, 33, 16));
    auto list = std::make_unique<DirTreeList>(Rect(3, 6, 32, 16), bar.get());
    insert(std::make_unique<Label>(Rect(2, 5, 20, 6), "Verzeichnis ~B~aum", list.get()));
    insert(std::move(bar));
    tree_ = &insert(std::move(list));

    for (const ButtonDef& def : buttonDefs) {
        if (def.command == cmHelp && (options & cdNoHelpButton)) continue;
        insert(std::make_unique<Button>(Rect(buttonLeft, def.row, buttonLeft + buttonWidth, def.row + 2), def.title,
                                        def.command, def.flags));
    }

    // Kept unchanged for cmRevert, however often another directory is shown.
    start_ = host::currentDirectory(host::NameForm::host);
    showDirectory(start_);
    nameLine_->select();
}

// Taken by value on purpose: handleEvent() passes the path inside one of the tree's own nodes, and
// the copy is still good for the name line after showTree() has worked on the tree.
void ChDirDialog::showDirectory(std::string dir) {
    directory_ = dir;
    tree_->showTree(dir);
    nameLine_->setText(dir);
}

void ChDirDialog::changeToTyped() {
    // A name that fails leaves the tree and the typed text as they are, ready to be corrected.
    if (auto dir = existingDirectory(nameLine_->text()))
        showDirectory(*dir);
    else
        standardMessageBox(invalidDirectoryText, mfError | mfOKButton);
}

void ChDirDialog::handleEvent(Event& event) {
    Dialog::handleEvent(event);
    switch (event.what) {
    case evCommand:
        if (event.message.command == cmChangeDir) {
            changeToTyped();
            clearEvent(event);
        } else if (event.message.command == cmRevert) {
            showDirectory(start_);
            clearEvent(event);
        }
        break;
    case evBroadcast:
        if (!event.message.info.refersTo(tree_)) break;
        if (event.message.command == cmDirFocused) {
            const DirNode* node = tree_->focusedNode();
            // The line follows the highlight only while the tree has the focus, so a highlight
            // that moves at other times does not replace what was typed.
            if (node && !node->path.empty() && (tree_->state() & sfFocused)) nameLine_->setText(node->path);
        } else if (event.message.command == cmListItemSelected) {
            const DirNode* node = tree_->focusedNode();
            if (node && !node->path.empty()) {
                // The directory may have gone since the tree was read, so it is checked again.
                if (host::isDirectory(node->path, host::NameForm::host))
                    showDirectory(node->path);
                else
                    standardMessageBox(invalidDirectoryText, mfError | mfOKButton);
            }
            clearEvent(event);
        }
        break;
    default: break;
    }
}

bool ChDirDialog::valid(uint16_t command) {
    // Other commands need no usable name, so a wrong one does not hinder cancelling.
    if (command != cmOK) return Dialog::valid(command);
    const auto dir = existingDirectory(nameLine_->text());
    if (!dir || !host::changeDirectory(*dir, host::NameForm::host)) {
        standardMessageBox(invalidDirectoryText, mfError | mfOKButton);
        return false;
    }
    // The history gets the text as typed, not the expanded name, and only after the change has
    // worked.
    historyAdd(historyId_, nameLine_->text());
    return Dialog::valid(command);
}

}  // namespace ui
