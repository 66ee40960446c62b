#pragma once
// The standard change-directory dialog "Verzeichnis wechseln": a name line with history,
// the directory tree and the buttons "O~K~", "~W~echseln", "~Z~urück" and "~H~ilfe".
// Choosing a node of the tree, or "~W~echseln" with a name typed, shows that directory;
// "~Z~urück" shows the one the dialog started in; "O~K~" makes the name line's directory
// the program's current one (host::changeDirectory) and ends the dialog.
//
//   desktop.execAndDestroy(std::make_unique<ChDirDialog>(cdNormal, 0));
#include <cstdint>
#include <string>

#include "text/cp437_literal.h"
#include "ui/dialog.h"

namespace ui {

using namespace cp437::literals;

class DirTreeList;
class InputLine;

enum ChDirOption : uint16_t {
    cdNormal = 0x0000,
    cdNoHelpButton = 0x0001,  // leaves "~H~ilfe" out
};

inline constexpr const char* invalidDirectoryText = "Ungültiges Verzeichnis."_cp.data();

class ChDirDialog : public Dialog {
public:
    ChDirDialog(uint16_t options, uint8_t historyId);

    // The directory the tree shows.
    const std::string& directory() const { return directory_; }
    InputLine* nameLine() const { return nameLine_; }
    DirTreeList* tree() const { return tree_; }

    void handleEvent(Event& event) override;
    // O~K~ goes only when the name line names a directory that could be made current; a bad
    // one is reported in an error box.
    bool valid(uint16_t command) override;

    static constexpr int dialogWidth = 50, dialogHeight = 18;

private:
    // dir by value: it may be a node's path, which the new tree replaces
    void showDirectory(std::string dir);
    void changeToTyped();

    InputLine* nameLine_ = nullptr;
    DirTreeList* tree_ = nullptr;
    std::string directory_;
    std::string start_;
    uint8_t historyId_;
};

}  // namespace ui
