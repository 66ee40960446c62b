/*
 * Runs the file dialog: name line, file list, info pane and buttons work on one directory and one
 * pattern. listDirectory refills the list and resets the name line; it is called by the
 * constructor, on choosing a directory in the list and for a typed directory or pattern. While the
 * list has the focus, its focused entry is copied to the name line. An ending command goes through
 * valid to acceptName, which either stores the full file name and lets the dialog close, or keeps
 * it open after a new listing or an error box.
 */
#include "ui/file_dialog.h"

#include <array>
#include <string_view>

#include "host/dos_path.h"
#include "host/drive_state.h"
#include "host/file_access.h"
#include "host/path_expansion.h"
#include "host/wildcard_pattern.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/file_list.h"
#include "ui/history.h"
#include "ui/hot_key.h"
#include "ui/input_line.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "ui/scroll_bar.h"

namespace ui {

namespace {

// An option of 0 marks a button that is shown whatever the caller's options say.
struct ButtonDef {
    uint16_t option;
    const char* title;
    uint16_t command;
};

// Down the right side in this order; the cancel button has no option of its own.
constexpr std::array<ButtonDef, 6> buttonDefs{{
    {fdOpenButton, "~L~aden", cmFileOpen},
    {fdOKButton, "O~K~", cmOK},
    {fdReplaceButton, "~E~rsetzen", cmFileReplace},
    {fdClearButton, "~E~ntfernen", cmFileClear},
    {0, "Abbruch", cmCancel},
    {fdHelpButton, "Hilfe", cmHelp},
}};

constexpr int buttonLeft = 35, buttonWidth = 12, firstButtonRow = 3, buttonRowStep = 2;
const Rect nameLineRect{3, 3, 31, 4};
const Rect historyRect{31, 3, 34, 4};
const Rect listRect{3, 6, 33, 16};
const Rect listBarRect{33, 6, 34, 16};
const Rect listLabelRect{2, 5, 12, 6};
const Rect infoPaneRect{1, 17, FileDialog::dialogWidth - 1, FileDialog::dialogHeight - 1};

// Names the host could hold but a DOS program must not take: device and pipe characters.
constexpr std::string_view forbiddenNameChars = "\"<>|:";

// Cancel is absent, so leaving that way does not check the name.
bool isEndingCommand(uint16_t command) {
    return command == cmOK || command == cmFileOpen || command == cmFileReplace || command == cmFileClear;
}

bool holdsForbidden(const std::string& name) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would compare
    // as negative and count as control characters.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || forbiddenNameChars.find(c) != std::string_view::npos) return true;
    return false;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What the user typed, taken in dir: a host-style relative name ("sub/x.txt") in a drive's
// directory goes through the drive's host path, since drive names take only backslashes.
std::string typedIn(const std::string& dir, const std::string& text) {
    const bool hostStyle = text.find('/') != std::string::npos && text.find('\\') == std::string::npos;
    // Text with a backslash, a drive or a host-absolute start skips the detour. If the directory
    // has no host path, joinName below takes the text as typed.
    if (hostStyle && host::drivePrefix(text) == 0 && !host::isHostAbsolute(text) && separatorOf(dir) == '\\') {
        if (auto hostDir = host::hostPath(dir, host::NameForm::host)) return joinName(*hostDir, text);
    }
    return joinName(dir, text);
}

void report(const char* text, uint16_t kind) { standardMessageBox(text, kind | mfOKButton); }

bool isDirectory(const std::string& name) { return host::isDirectory(name, host::NameForm::host); }

}  // namespace

FileDialog::FileDialog(const std::string& wildcard, const std::string& dialogTitle, const std::string& inputLabel,
                       uint16_t options, uint8_t historyId)
    : Dialog(Rect(0, 0, dialogWidth, dialogHeight), dialogTitle), historyId_(historyId) {
    setOptions(ofCentered, true);
    eventMask |= evBroadcast;

    std::string start = host::currentDirectory(host::NameForm::host);
    wildcard_ = wildcard;
    // "C:\TEXT\*.TXT" gives the pattern "*.TXT" and starts in C:\TEXT. If that directory does not
    // exist, the pattern is kept and the dialog starts in the current one.
    if (auto full = host::expandPath(wildcard.empty() ? std::string("*.*") : wildcard, host::NameForm::host)) {
        const host::PathSplit split = host::splitPath(*full);
        wildcard_ = split.name + split.extension;
        const std::string dir = withoutTrailingSeparator(split.directory);
        if (!dir.empty() && isDirectory(dir)) start = dir;
    }
    if (wildcard_.empty()) wildcard_ = "*.*";

    // Names are the host's: typed, listed and given back as its bytes.
    auto line = std::make_unique<InputLine>(nameLineRect, static_cast<int>(host::maxHostPathLength), LineText::utf8);
    // Label gets the raw pointer while line still owns the view; moving the owner leaves the
    // object at its address, so the pointer holds. The same goes for the bar and list below.
    insert(std::make_unique<Label>(Rect(2, 2, 3 + cstrLength(inputLabel), 3), inputLabel, line.get()));
    nameLine_ = &insert(std::move(line));
    insert(std::make_unique<History>(historyRect, nameLine_, historyId));

    auto bar = std::make_unique<ScrollBar>(listBarRect);
    auto list = std::make_unique<FileList>(listRect, bar.get());
    insert(std::make_unique<Label>(listLabelRect, "~D~ateien", list.get()));
    insert(std::move(bar));
    fileList_ = &insert(std::move(list));

    int row = firstButtonRow;
    bool defaultTaken = false;
    for (const ButtonDef& def : buttonDefs) {
        if (def.option && !(options & def.option)) continue;
        // The first one shown of "~L~aden" and "O~K~" becomes the default, so with both options it
        // is "~L~aden".
        const bool isDefault = !defaultTaken && (def.command == cmFileOpen || def.command == cmOK);
        defaultTaken = defaultTaken || isDefault;
        insert(std::make_unique<Button>(Rect(buttonLeft, row, buttonLeft + buttonWidth, row + 2), def.title,
                                        def.command, isDefault ? bfDefault : bfNormal));
        row += buttonRowStep;
    }
    infoPane_ = &insert(std::make_unique<FileInfoPane>(infoPaneRect, fileList_));

    // Needs the list, info pane and name line created above. A warning about too many files is put
    // off, since the dialog is not running yet; execute shows it.
    listDirectory(start, false);
    nameLine_->select();
}

void FileDialog::setFileName(const std::string& name) { nameLine_->setText(name); }

void FileDialog::listDirectory(const std::string& dir, bool warn) {
    directory_ = dir;
    // A name picked from the old listing must not pass for a listed one in the new.
    listedName_.clear();
    FileListing listing = readFileListing(directory_, wildcard_);
    const bool tooMany = listing.tooMany;
    fileList_->newList(std::move(listing), separatorOf(directory_));
    infoPane_->setHeading(joinName(directory_, wildcard_));
    // Comes after newList, so the line ends up showing the pattern whatever filling the list put
    // there.
    nameLine_->setText(wildcard_);
    if (!tooMany) return;
    if (warn)
        report(tooManyFilesText, mfWarning);
    else
        warningDue_ = true;
}

uint16_t FileDialog::execute() {
    if (warningDue_) {
        warningDue_ = false;
        report(tooManyFilesText, mfWarning);
    }
    return Dialog::execute();
}

void FileDialog::showFocusedInNameLine() {
    const FileEntry* entry = fileList_->focusedEntry();
    // Without the focus in the list, the name line keeps what the user typed there.
    if (!entry || !(fileList_->state() & sfFocused)) return;
    if (entry->kind == FileEntry::Kind::file) {
        nameLine_->setText(entry->name);
        listedName_ = entry->name;
    } else
        nameLine_->setText(fileEntryText(*entry, separatorOf(directory_)) + wildcard_);
}

void FileDialog::entrySelected() {
    const FileEntry* entry = fileList_->focusedEntry();
    if (!entry) return;
    if (entry->kind == FileEntry::Kind::file) {
        // As the default button would: the name line holds the file's name.
        nameLine_->setText(entry->name);
        listedName_ = entry->name;
        message(this, evBroadcast, cmDefault);
        return;
    }
    const auto full =
        host::expandPath(joinName(directory_, fileEntryText(*entry, separatorOf(directory_))), host::NameForm::host);
    if (!full || !isDirectory(*full)) {
        report(invalidDriveText, mfError);
        return;
    }
    listDirectory(withoutTrailingSeparator(*full), true);
}

void FileDialog::handleEvent(Event& event) {
    // The base goes first, so the cases below deal with what it left unhandled.
    Dialog::handleEvent(event);
    switch (event.what) {
    case evCommand:
        if ((event.message.command == cmFileOpen || event.message.command == cmFileReplace ||
             event.message.command == cmFileClear) &&
            (state() & sfModal)) {
            endModal(event.message.command);
            clearEvent(event);
        }
        break;
    case evBroadcast:
        if (event.message.command == cmFileFocused && event.message.info.refersTo(fileList_)) {
            showFocusedInNameLine();
        } else if (event.message.command == cmListItemSelected && event.message.info.refersTo(fileList_)) {
            entrySelected();
            clearEvent(event);
        }
        break;
    default: break;
    }
}

bool FileDialog::valid(uint16_t command) {
    if (!isEndingCommand(command)) return Dialog::valid(command);
    // acceptName comes first: when it refuses the name or has listed another directory, the base
    // check is skipped.
    return acceptName() && Dialog::valid(command);
}

// Returns true for an acceptable file name in an existing directory; whether the file exists is
// not asked. Typing "*.TXT" stores that pattern, lists anew and returns false, which keeps the
// dialog open without an error.
bool FileDialog::acceptName() {
    const std::string text = trimmed(nameLine_->text());
    if (text.empty()) {
        report(invalidFileNameText, mfError);
        return false;
    }
    const auto full = host::expandPath(typedIn(directory_, text), host::NameForm::host);
    if (!full) {
        report(host::drivePrefix(text) == '?' ? invalidDriveText : invalidFileNameText, mfError);
        return false;
    }
    const host::PathSplit split = host::splitPath(*full);
    const std::string name = split.name + split.extension;
    // A name taken from the list is that file, even with '?' or '*' in it.
    const bool pattern = host::holdsWildcards(name) && text != listedName_;
    if (!pattern && (name.empty() || isDirectory(*full))) {
        // Asked again because an empty name, as a root directory has, gets here without the test;
        // a root that is no directory is an error, not a listing.
        if (!isDirectory(*full)) {
            report(invalidDriveText, mfError);
            return false;
        }
        listDirectory(withoutTrailingSeparator(*full), true);
        return false;
    }
    const std::string dir = withoutTrailingSeparator(split.directory);
    if (!isDirectory(dir)) {
        report(invalidDriveText, mfError);
        return false;
    }
    if (pattern) {
        wildcard_ = name;
        listDirectory(dir, true);
        return false;
    }
    // name excludes drive and directory, so the ':' of "C:\" does not count. '*' and '?' are not
    // among the forbidden characters, which lets a listed name holding them through.
    if (holdsForbidden(name)) {
        report(invalidFileNameText, mfError);
        return false;
    }
    // fileName_ takes the full name, the history the text as typed.
    fileName_ = *full;
    historyAdd(historyId_, text);
    return true;
}

}  // namespace ui
