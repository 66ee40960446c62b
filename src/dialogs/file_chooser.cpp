/*
 * Browses drives and directories in a modal dialog and hands back the path of one file. The name
 * line and the lists report to the chooser by broadcast, and its handleEvent turns each report
 * into a directory change, a new mask or a closing OK. The program's current directory is shared
 * state: searches and path expansion work relative to it, so the result must be read before the
 * destructor goes back to startDirectory. Once the dialog stands, a successful change is followed
 * by fillFileLists and then sendNewLists, which keeps the lists in step with the directory.
 */
#include "dialogs/file_chooser.h"

#include <algorithm>
#include <string_view>

#include "dialogs/dialog_commands.h"
#include "host/directory_search.h"
#include "host/dos_path.h"
#include "host/drive_state.h"
#include "host/name_encoding.h"
#include "host/path_expansion.h"
#include "host/tone.h"
#include "host/wildcard_pattern.h"
#include "terminal/key_codes.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/input_line.h"

namespace dialogs {

namespace {

// '*' and '?' are not in the set, so a pattern passes isValidFileName and FileNameInput::accept
// can tell it from a file name afterwards.
constexpr std::string_view forbiddenNameChars = "\\][\"|><'=,+;";
constexpr int nameLineLength = 100;
// The public checks default to cp437, so the dialog has to pass this form explicitly wherever
// names are searched, expanded or entered.
constexpr host::NameForm names = host::NameForm::host;

// "C:\" keeps its separator; "C:\TEXT\" becomes "C:\TEXT".
std::string withoutTrailingSeparator(std::string dir) {
    // Texts of up to three characters stay as they are, which also keeps a lone "/" as the root.
    if (dir.size() > 3 && host::isSeparator(dir.back())) dir.pop_back();
    return dir;
}

// Compares as unsigned because plain char may be signed: 0x84 would then be -124 and sort before
// 'A'.
bool byCodes(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// Host names in the order their CP437 spellings had; a name CP437 cannot spell goes by its
// spelling with '?', then by its own bytes.
bool byCharacterCode(const std::string& a, const std::string& b) {
    // Different host names can share one spelling with '?'. The second comparison gives them a
    // fixed order, so that identical names end up side by side for std::unique.
    const std::string dosA = host::dosNameOf(a), dosB = host::dosNameOf(b);
    return dosA != dosB ? byCodes(dosA, dosB) : byCodes(a, b);
}

// std::unique removes only neighbouring duplicates, hence the sort first.
void sortUnique(std::vector<std::string>& list) {
    std::sort(list.begin(), list.end(), byCharacterCode);
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

std::string driveEntry(char letter) { return std::string{'[', letter, ':', ']'}; }

// Tests the shape only, not the letter: "[A:]" passes, "[AB]" fails at its third character.
bool isDriveEntry(const std::string& entry) {
    return entry.size() == 4 && entry.front() == '[' && entry[2] == ':' && entry.back() == ']';
}

}  // namespace

bool isValidFileName(const std::string& name, host::NameForm form) {
    if (name.empty()) return false;
    const auto full = host::expandPath(name, form);
    if (!full) return false;
    const host::PathSplit split = host::splitPath(*full);
    // Asked without going there: the program's current directory stays as it is.
    if (!split.directory.empty() && !host::canEnterDirectory(withoutTrailingSeparator(split.directory), form))
        return false;
    // Only name and extension are searched, since the directory part may rightly hold the
    // backslash that is forbidden here.
    return (split.name + split.extension).find_first_of(forbiddenNameChars) == std::string::npos;
}

// Unlike isValidFileName this does not ask for the directory, and it refuses the patterns which
// that check lets through.
bool isLoadableFileName(const std::string& name, host::NameForm form) {
    const auto full = host::expandPath(name, form);
    if (!full) return false;
    const host::PathSplit split = host::splitPath(*full);
    const std::string candidate = split.name + split.extension;
    return !candidate.empty() && candidate.find_first_of(forbiddenNameChars) == std::string::npos &&
           !hasWildcards(name);
}

bool hasWildcards(const std::string& name) {
    // Either separator: host paths end in '/'.
    return host::holdsWildcards(name) || (!name.empty() && host::isSeparator(name.back()));
}

// InputField also asks for the pre- and post-processing phases, so keys meant for other controls
// pass through here. Without the phase test, Enter pressed in a list would submit the name line.
void FileNameInput::handleEvent(ui::Event& event) {
    const ui::Group* o = owner();
    const bool focusedPhase = !o || o->phase() == ui::Group::phFocused;
    const bool enter = event.what == ui::evKeyDown && event.keyDown.keyCode == term::kbEnter;
    const bool doubleClick = event.what == ui::evMouseDown && event.mouse.doubleClick && mouseInView(event.mouse.where);
    if (focusedPhase && (enter || doubleClick)) {
        accept();
        // Cleared even when accept only beeped, so that Enter does not travel on to the dialog and
        // its default OK button.
        clearEvent(event);
        return;
    }
    InputField::handleEvent(event);
}

void FileNameInput::accept() {
    const std::string typed = text();
    if (!isValidFileName(typed, names)) {
        host::tone(1000, 100);
        return;
    }
    if (hasWildcards(typed)) {
        putEvent(ui::Event::broadcast(cmFileMaskEntered));
        return;
    }
    // The posted event holds a pointer and is handled after this method has returned, so the text
    // must live in the member and not in the local.
    accepted_ = typed;
    putEvent(ui::Event::broadcast(cmFileChosen, &accepted_));
}

FileChooser::FileChooser(const std::string& fileMask, const std::string& dialogTitle)
    : ui::Dialog(ui::Rect(12, 4, 68, 21), dialogTitle) {
    eventMask |= ui::evBroadcast;
    // Has to be read before the mask's directory is entered below, or the destructor would return
    // to the wrong place.
    startDirectory = host::currentDirectory(names);
    const host::PathSplit split = host::splitPath(fileMask);
    mask = split.name + split.extension;
    // When the directory cannot be entered, the chooser opens in the current one and still uses
    // the pattern.
    if (!split.directory.empty()) changeOrStay(withoutTrailingSeparator(split.directory));
    // Comes before the lists are built, because their constructors take the entries.
    fillFileLists();

    nameInput =
        &insert(std::make_unique<FileNameInput>(ui::Rect(5, 2, 45, 4), nameLineLength, "~N~ame:", ui::LineText::utf8));
    fileList = &insert(
        std::make_unique<LabeledList>(ui::Rect(5, 5, 20, 15), "~D~atei:", fileEntries, cmFileChosen, cmNewList));
    directoryList = &insert(std::make_unique<LabeledList>(ui::Rect(23, 5, 38, 15), "~V~erzeichnis:", directoryEntries,
                                                          cmDirectoryChosen, cmNewList));
    insert(std::make_unique<ui::Button>(ui::Rect(41, 6, 53, 8), "~O~K", ui::cmOK, ui::bfDefault));
    insert(std::make_unique<ui::Button>(ui::Rect(41, 9, 53, 11), "~A~bbruch", ui::cmCancel, ui::bfNormal));
    insert(std::make_unique<ui::Button>(ui::Rect(41, 14, 53, 16), "~H~ilfe", ui::cmHelp, ui::bfNormal));
    for (LabeledList* list : {fileList, directoryList}) list->listBox().setUtf8Text(true);
    nameInput->focus();
    nameInput->setText(mask);
}

FileChooser::~FileChooser() { host::changeDirectory(startDirectory, names); }

void FileChooser::fillFileLists() {
    directoryEntries.clear();
    fileEntries.clear();
    // Starting capacities only; the vectors grow beyond them when needed.
    directoryEntries.reserve(50);
    fileEntries.reserve(300);
    // A directory is never offered as a file, whatever its other attribute bits.
    for (const host::DirEntry& e : host::findEntries(mask, host::faAnyFile, names))
        if (!(e.attributes & (host::faDirectory | host::faVolumeLabel))) fileEntries.push_back(e.name);
    // The attributes must equal faDirectory exactly, so a directory with a further bit set is not
    // listed. ".." stays in as the way up.
    for (const host::DirEntry& e : host::findEntries("*.*", host::faAnyFile, names))
        if (e.attributes == host::faDirectory && e.name != ".") directoryEntries.push_back(e.name);
    // The floppy drives are always offered and only touched when chosen.
    directoryEntries.push_back(driveEntry('A'));
    directoryEntries.push_back(driveEntry('B'));
    for (char letter = 'C'; letter <= 'Z'; ++letter)
        if (host::driveExists(letter)) directoryEntries.push_back(driveEntry(letter));
    // '.' is 0x2E and '[' is 0x5B, so ".." comes before "TEXT" and the drive entries after it.
    sortUnique(directoryEntries);
    sortUnique(fileEntries);
}

// An empty fileName means the dialog was closed without a name being accepted, for example by the
// OK button. A name that cannot be expanded gives the empty text, which runFileChooser's caller
// cannot tell from cancel.
std::string FileChooser::resultPath() const {
    if (fileName.empty()) return host::currentDirectory(names);
    return host::expandPath(fileName, names).value_or(std::string{});
}

bool FileChooser::changeOrStay(const std::string& dir) {
    const std::string remembered = host::currentDirectory(names);
    if (host::changeDirectory(dir, names)) return true;
    host::changeDirectory(remembered, names);
    return false;
}

// Both lists listen for the same command, so each is addressed by itself; a broadcast to the whole
// dialog would give both of them both contents.
void FileChooser::sendNewLists() {
    ui::message(directoryList, ui::evBroadcast, cmNewList, &directoryEntries);
    ui::message(fileList, ui::evBroadcast, cmNewList, &fileEntries);
}

void FileChooser::enterDirectory(std::string entry) {
    // "[A:]" stands for drive A:; a host directory may have brackets in its own name.
    if (isDriveEntry(entry)) entry = entry.substr(1, 2);
    // On failure the lists stay untouched and still match the directory the program is in.
    if (!changeOrStay(entry)) return;
    fillFileLists();
    sendNewLists();
}

void FileChooser::applyTypedMask() {
    const auto full = host::expandPath(nameInput->text(), names);
    if (!full) return;
    const host::PathSplit split = host::splitPath(*full);
    std::string pattern = split.name + split.extension;
    // A typed directory such as "C:\TEXT\" has no pattern of its own and goes on with the present
    // mask.
    if (pattern.empty()) pattern = mask;
    if (!host::holdsWildcards(pattern)) return;
    mask = pattern;
    if (!changeOrStay(withoutTrailingSeparator(split.directory))) return;
    fillFileLists();
    sendNewLists();
    // The directory is now the current one, so "C:\TEXT\*.TXT" shrinks to "*.TXT" in the name
    // line.
    nameInput->setText(mask);
}

void FileChooser::handleEvent(ui::Event& event) {
    ui::Dialog::handleEvent(event);
    if (event.what != ui::evBroadcast) return;
    switch (event.message.command) {
    case cmFileChosen:
        // The text belongs to the sender, so it is copied before OK is posted to end the dialog.
        fileName = event.message.info.text();
        putEvent(ui::Event::command(ui::cmOK, this));
        clearEvent(event);
        break;
    case cmDirectoryChosen:
        enterDirectory(event.message.info.text());
        clearEvent(event);
        break;
    case cmFileMaskEntered:
        applyTypedMask();
        clearEvent(event);
        break;
    default: break;
    }
}

std::string runFileChooser(ui::Group& owner, const std::string& mask, const std::string& title) {
    std::string result;
    // Destroyed right after: back to the directory it started in.
    owner.execAndDestroy(std::make_unique<FileChooser>(mask, title), [&](FileChooser& chooser, uint16_t command) {
        // Taken while the chooser still exists: a relative name would expand differently once the
        // start directory is back.
        if (command != ui::cmCancel) result = chooser.resultPath();
    });
    return result;
}

}  // namespace dialogs
