#pragma once
// The standard file dialog: a name line with history, the "~D~ateien" list of the directory
// being looked at, an information pane about the focused entry and buttons chosen by options.
//
//   auto d = std::make_unique<FileDialog>("*.*", "Speichere Datei als", "~N~ame", fdOKButton, 101);
//   d->setFileName(currentName);
//   desktop.execAndDestroy(std::move(d), [&](FileDialog& f, uint16_t cmd) {
//       if (cmd != cmCancel) name = f.fileName();
//   });
//
// The dialog never changes the program's current directory; the result is a full name,
// in drive form ("C:\TEXT\BRIEF.TXT") where a mapped drive holds it, else a host path. Names
// are the host's bytes throughout (host::NameForm::host), shown as their UTF-8 characters.
#include <cstdint>
#include <string>

#include "text/cp437_literal.h"
#include "ui/dialog.h"

namespace ui {

using namespace cp437::literals;

class FileInfoPane;
class FileList;
class InputLine;

// Buttons, in this order down the right side; "Abbruch" always follows the first four.
// The first of load and OK is the default button.
enum FileDialogOption : uint16_t {
    fdOpenButton = 0x0001,     // "~L~aden", ends with cmFileOpen
    fdOKButton = 0x0002,       // "O~K~", ends with cmOK
    fdReplaceButton = 0x0004,  // "~E~rsetzen", ends with cmFileReplace
    fdClearButton = 0x0008,    // "~E~ntfernen", ends with cmFileClear
    fdHelpButton = 0x0010,     // "Hilfe", posts cmHelp
};

// Texts the dialog shows in the stock message box.
inline constexpr const char* tooManyFilesText = "Zu viele Dateien.";
inline constexpr const char* invalidDriveText = "Ungültiges Laufwerk oder Verzeichnis."_cp.data();
inline constexpr const char* invalidFileNameText = "Ungültiger Dateiname."_cp.data();

class FileDialog : public Dialog {
public:
    // wildcard: the pattern listed, optionally with the directory to start in ("*.*",
    // "C:\TEXT\*.TXT"); without one, or when that directory is missing, the current one.
    FileDialog(const std::string& wildcard, const std::string& dialogTitle, const std::string& inputLabel,
               uint16_t options, uint8_t historyId);

    // Puts a name into the name line (a save dialog starting with the current name).
    void setFileName(const std::string& name);
    // The full name accepted by the button that ended the dialog; empty until then.
    const std::string& fileName() const { return fileName_; }
    // The directory listed, without a separator at its end (except at a root), and the pattern.
    const std::string& directory() const { return directory_; }
    const std::string& wildcard() const { return wildcard_; }
    uint8_t historyId() const { return historyId_; }

    InputLine* nameLine() const { return nameLine_; }
    FileList* fileList() const { return fileList_; }

    void handleEvent(Event& event) override;
    // The ending buttons accept only a valid name: a pattern or a directory in the name line
    // lists that instead, a bad one is reported in an error box. Cancel always goes.
    bool valid(uint16_t command) override;
    // A directory too big for the list, found while the dialog was built, is reported first.
    uint16_t execute() override;

    static constexpr int dialogWidth = 49, dialogHeight = 20;

private:
    // Lists dir with the current pattern; reports a list that could not take everything
    // when warn is set (the dialog is running).
    void listDirectory(const std::string& dir, bool warn);
    void showFocusedInNameLine();
    void entrySelected();
    bool acceptName();

    InputLine* nameLine_ = nullptr;
    FileList* fileList_ = nullptr;
    FileInfoPane* infoPane_ = nullptr;
    std::string directory_;
    std::string wildcard_;
    std::string fileName_;
    uint8_t historyId_;
    bool warningDue_ = false;
    std::string listedName_;  // the file name the list last put into the name line
};

}  // namespace ui
