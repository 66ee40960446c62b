#pragma once
// The dialog in which the user picks a data file to load: name line, file list, directory
// and drive list. Browsing changes the program's current drive and directory; destroying
// the dialog goes back to where it started. Names are the host's bytes (host::NameForm::host),
// shown and typed as their UTF-8 characters, so that a name CP437 cannot spell still loads.
#include <string>
#include <vector>

#include "dialogs/input_field.h"
#include "dialogs/labeled_list.h"
#include "host/name_encoding.h"
#include "ui/dialog.h"

namespace dialogs {

// A name is valid when it is not empty, its directory part can be entered and its name and
// extension hold none of \ ] [ " | > < ' = , + ;
bool isValidFileName(const std::string& name, host::NameForm form = host::NameForm::cp437);
// A name the chooser's name line would load as it stands: a file name (no pattern, no
// directory) whose name and extension hold none of the characters above. Whether its
// directory exists is not asked.
bool isLoadableFileName(const std::string& name, host::NameForm form = host::NameForm::cp437);
// A pattern ('?', '*') or a directory (a trailing separator).
bool hasWildcards(const std::string& name);

// Enter or a double click hands the typed name on: a pattern or directory as
// cmFileMaskEntered, a file name as cmFileChosen; a name that cannot be valid only beeps.
class FileNameInput : public InputField {
public:
    using InputField::InputField;
    void handleEvent(ui::Event& event) override;

private:
    void accept();
    std::string accepted_;  // carried by the posted cmFileChosen
};

class FileChooser : public ui::Dialog {
public:
    // mask: a file pattern, optionally with a directory to start in ("*.ZAK", "C:\DATEN\*.FOR").
    FileChooser(const std::string& mask, const std::string& dialogTitle);
    ~FileChooser() override;

    // The subdirectories, ".." and the drive entries of the current directory, and its files
    // matching mask, both sorted by their CP437 character codes without duplicates.
    void fillFileLists();
    // fileName expanded in the directory browsed to: the current directory while none was
    // accepted.
    std::string resultPath() const;

    void handleEvent(ui::Event& event) override;

    std::string fileName;
    std::vector<std::string> directoryEntries;
    std::vector<std::string> fileEntries;
    LabeledList* directoryList = nullptr;
    LabeledList* fileList = nullptr;
    std::string startDirectory;
    std::string mask;
    FileNameInput* nameInput = nullptr;

private:
    void enterDirectory(std::string entry);
    void applyTypedMask();
    // Changes to dir; on failure goes back to where it was. True on success.
    static bool changeOrStay(const std::string& dir);
    void sendNewLists();
};

// Runs a file chooser modally in owner and destroys it; the full path of the chosen file in
// host form (a drive path where a drive holds it), or the empty text when cancelled.
std::string runFileChooser(ui::Group& owner, const std::string& mask, const std::string& title);

}  // namespace dialogs
