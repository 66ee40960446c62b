/*
 * Binds an editor view to a file on disk: it sizes the text block, loads the file into the end of
 * it, writes it back and asks about changed text on closing. The text limits choose between two
 * ways of growing and reading, so they are set before anything is loaded. A change of fileName
 * must be followed by nameChanged, which refreshes the host path and the remembered disk identity.
 * writeFile compares that identity with the disk before it overwrites, and loading and saving
 * renew it.
 */
#include "editor/file_editor_view.h"

#include <cstring>

#include "editor/buffer_area.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/recoverable_text.h"
#include "editor/text_file.h"
#include "host/file_access.h"
#include "host/path_expansion.h"
#include "host/recovery_files.h"
#include "ui/commands.h"
#include "ui/group.h"

namespace editor {
namespace {

constexpr uint32_t capacityStep = 0x1000;
constexpr uint32_t lastStepped = 0xF000;

// A name the host refuses stays as typed: reading it fails and the view is not used.
std::string fullPathOf(const std::string& name) { return host::expandPath(name, host::NameForm::host).value_or(name); }

}  // namespace

// Rounds up to whole steps: 5000 bytes give 8192, 4096 stay 4096 and 0 stays 0. Above 61440 the
// next step would be 65536, past the DOS limit, so the block takes maxTextLength instead.
uint32_t fileEditorCapacity(uint32_t bytes) {
    if (bytes > lastStepped) return maxTextLength;
    return (bytes + capacityStep - 1) / capacityStep * capacityStep;
}

FileEditorView::FileEditorView(const ui::Rect& bounds, ui::ScrollBar* hBar, ui::ScrollBar* vBar, PositionIndicator* ind,
                               const std::string& name, TextLimits textLimits)
    : EditorView(bounds, hBar, vBar, ind, 0) {
    setLimits(textLimits);
    // a new text of a window is UTF-8 text
    if (textLimits == TextLimits::memory) setConvention(TextConvention::utf8);
    // Registered before the early return, so that an untitled text is covered too; the destructor
    // undoes it.
    addRecoverable(*this);
    if (name.empty()) return;
    fileName = fullPathOf(name);
    nameChanged();
    if (isValid()) setValid(loadFile());
}

FileEditorView::~FileEditorView() { removeRecoverable(*this); }

void FileEditorView::nameChanged() {
    hostFileName_ =
        fileName.empty() ? std::string() : host::hostPath(fileName, host::NameForm::host).value_or(std::string());
    diskIdentity_ = host::identityOf(hostFileName_);
}

bool FileEditorView::mayWriteOver() {
    const std::optional<host::FileIdentity> now = host::identityOf(hostFileName_);
    // A file deleted meanwhile is simply written anew.
    if (!now || now == diskIdentity_) return true;
    // Also reached when no file was there at load time and one has appeared since: an empty
    // diskIdentity_ differs from any identity found now.
    return askEditorDialog(reqChangedOnDisk, &fileName) == ui::cmYes;
}

bool FileEditorView::resizeBuffer(size_t n) {
    if (limits() == TextLimits::dos) {
        // The check comes before the cast to 32 bits, so a larger size cannot be cut down to a
        // small one.
        if (n > maxTextLength) return false;
        return changeCapacity(fileEditorCapacity(static_cast<uint32_t>(n)));
    }
    return changeCapacity((n + capacityStep - 1) / capacityStep * capacityStep);
}

namespace {

// What the buffer area still has room for.
size_t roomInBufferArea() {
    const BufferArea& area = editorBufferArea();
    return area.budget() > area.used() ? area.budget() - area.used() : 0;
}

}  // namespace

LoadedText FileEditorView::readFile() {
    if (limits() == TextLimits::dos) return loadText(fileName, maxTextLength);
    // A large file goes straight into the block, at its end as a loaded text lies.
    return loadLinuxText(fileName, roomInBufferArea(), [this](size_t size) -> char* {
        // The block must be resized before loadArea is called, because that counts back from the
        // block's end: 5000 bytes get a block of 8192 and begin at offset 3192.
        if (!resizeBuffer(size)) return nullptr;
        return reinterpret_cast<char*>(loadArea(size));
    });
}

void FileEditorView::refuseTooLarge(unsigned long long size) {
    if (limits() == TextLimits::dos) {
        askEditorDialog(reqOutOfMemory);
        return;
    }
    FileTooLarge refused{fileName, size};
    askEditorDialog(reqFileTooLarge, &refused);
}

bool FileEditorView::loadFile() {
    resetText(0);
    LoadedText file = readFile();
    const size_t length = file.placed ? static_cast<size_t>(file.fileSize) : file.text.size();
    bool loaded = false;
    switch (file.outcome) {
    case TextLoad::newFile: loaded = true; break;
    case TextLoad::readError:
        askEditorDialog(reqReadError, FileProblem{&fileName, host::whyUnreadable(hostFileName_)});
        break;
    case TextLoad::tooLarge: refuseTooLarge(file.fileSize); break;
    case TextLoad::loaded:
        if (file.placed) {
            loaded = true;
            break;
        }
        if (!resizeBuffer(length)) {
            refuseTooLarge(file.fileSize);
            break;
        }
        // The text lies at the end of the block: the cursor at 0 with the gap in front.
        std::memcpy(loadArea(length), file.text.data(), length);
        fileFormat = file.format;
        loaded = true;
        break;
    }
    if (limits() == TextLimits::memory) setConvention(file.convention);
    // A failed load leaves an empty text, and the false result makes the constructor mark the view
    // invalid.
    resetText(loaded ? length : 0);
    diskIdentity_ = host::identityOf(hostFileName_);
    if (loaded && !hostFileName_.empty()) {
        // A name with no file yet counts as loaded, so it gets this check as well. The user is
        // only told of the recovery file; the loaded text stays as it is.
        if (std::optional<std::string> recovery = host::newerRecoveryFile(hostFileName_)) {
            std::string shown = host::dosPath(*recovery, host::NameForm::host);
            askEditorDialog(reqNewerRecovery, &shown);
        }
    }
    return loaded;
}

bool FileEditorView::writeFile() {
    if (!mayWriteOver()) return false;
    const bool keepBackup = (editorState().editorOptions & optBackupFiles) != 0;
    const SaveResult saved = saveText(fileName, editorText().spans(), fileFormat, keepBackup);
    switch (saved.outcome) {
    case SaveOutcome::createError: askEditorDialog(reqCreateError, FileProblem{&fileName, saved.error}); return false;
    case SaveOutcome::writeError: askEditorDialog(reqWriteError, FileProblem{&fileName, saved.error}); return false;
    case SaveOutcome::saved: break;
    }
    // Only a completed save gets here. The identity now describes the file just written, so the
    // next save does not take it for a change made elsewhere. After a failure the text stays
    // marked as modified.
    diskIdentity_ = host::identityOf(hostFileName_);
    setModified(false);
    requestUpdate(ufState);
    return true;
}

bool FileEditorView::save() { return fileName.empty() ? saveAs() : writeFile(); }

bool FileEditorView::saveAs() {
    // The dialog edits a copy, so that a cancelled dialog leaves the name as it was.
    std::string field = fileName;
    if (askEditorDialog(reqSaveAs, &field) == ui::cmCancel) return false;
    fileName = fullPathOf(field);
    // Saving under a name chosen now writes over whatever has it.
    nameChanged();
    if (owner()) ui::message(owner(), ui::evBroadcast, cmTitleChanged, this);
    const bool written = writeFile();
    // The clipboard's text goes back to having no name, so its next save asks for one again.
    if (isClipboard()) {
        fileName.clear();
        nameChanged();
    }
    return written;
}

bool FileEditorView::canClose(uint16_t command) {
    if (command == ui::cmValid) return isValid();
    if (!modified()) return true;
    const EditorRequest question = fileName.empty() ? reqSaveUntitled : reqSaveModified;
    // Yes allows closing only if the save succeeds; a cancelled name dialog or a failed write
    // keeps the view open. No clears the modified mark, so a further close request does not ask
    // again.
    switch (askEditorDialog(question, &fileName)) {
    case ui::cmYes: return save();
    case ui::cmNo: setModified(false); return true;
    case ui::cmCancel: return false;
    default: return true;
    }
}

void FileEditorView::handleEvent(ui::Event& event) {
    EditorView::handleEvent(event);
    if (event.what != ui::evCommand) return;
    switch (event.message.command) {
    case cmSaveFile: save(); break;
    case cmSaveFileAs: saveAs(); break;
    default: return;
    }
    clearEvent(event);
}

void FileEditorView::setCommandStates(const CommandStates& states) const {
    EditorView::setCommandStates(states);
    states.set(cmSaveFile, true);
    states.set(cmSaveFileAs, true);
}

}  // namespace editor
