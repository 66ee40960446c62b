/*
 * Answers the requests editors raise by showing the matching dialog or message box and returning
 * the command that ended it. File names and search or replace data are asked for in dialogs of
 * their own, which write through the pointers in the argument; the remaining known requests take
 * text and buttons from one table. An argument of an unexpected kind leads to a cancel or to a box
 * without its data, and a request found nowhere counts as cancelled.
 */
#include "editorapp/editor_requests.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editorapp/dialog_running.h"
#include "editorapp/file_requests.h"
#include "editorapp/mur_message_box.h"
#include "editorapp/search_dialogs.h"
#include "shell/file_error_reason.h"
#include "text/cp437.h"
#include "text/cp437_literal.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/desktop.h"

namespace editorapp {

namespace {

using namespace cp437::literals;

using namespace editor;

// The array size must equal the number of rows: too small does not compile, too large adds zeroed
// rows without text. Each %s needs a value from parametersOf, in the same order.
constexpr std::array<RequestBox, 12> requestBoxes{{
    {reqOutOfMemory, "Nicht genug Speicher zum Arbeiten.", mfErrorOK},
    {reqReadError, "Fehler beim Lesen von %s.", mfErrorOK},
    {reqWriteError, "Fehler beim Schreiben von %s.", mfErrorOK},
    {reqCreateError, "Fehler beim Erstellen von %s.", mfErrorOK},
    {reqSaveModified, "%s wurde verändert. Sichern?"_cp, mfYesNoCancel},
    {reqSaveUntitled, "Unbekannte Datei Sichern?", mfYesNoCancel},
    {reqSearchFailed, "Gesuchtes Wort nicht gefunden.", mfErrorOK},
    {reqReplacePrompt, "Dieses Ereignis ersetzen?", mfYesNoCancel},
    {reqChangedOnDisk, "%s wurde seit dem Laden von einem anderen Programm verändert. Trotzdem sichern?"_cp,
     mfWarning | mfYesButton | mfNoButton},
    {reqNewerRecovery, "Es gibt eine neuere Sicherung dieses Textes:\r%s"_cp, mfInformation | mfOKButton},
    {reqFileTooLarge, "Die Datei %s ist mit %s Bytes zu groß für den freien Speicher."_cp, mfErrorOK},
    {reqCharacterMissing, "Der Text enthält Zeichen, die es in einem DOS-Text nicht gibt. Nichts wurde eingefügt."_cp,
     mfErrorOK},
}};

shell::FileAccess accessOf(EditorRequest request) {
    // Everything but a read error counts as writing, which covers both creating and writing a
    // file.
    return request == reqReadError ? shell::FileAccess::reading : shell::FileAccess::writing;
}

// 70000 as "70.000".
std::string groupedDigits(unsigned long long n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in wherever the digits left are a multiple of three: in "70000" at i = 2,
        // with three left. The test for i > 0 keeps "100000" from starting with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back('.');
        out.push_back(digits[i]);
    }
    return out;
}

std::vector<std::string> parametersOf(const EditorRequestArgument& argument) {
    if (std::get_if<std::string*>(&argument) || std::get_if<FileProblem>(&argument)) return {requestFileName(argument)};
    // Two values, name then size, for the two %s of the reqFileTooLarge text. A null pointer falls
    // through to the empty list.
    if (auto* file = std::get_if<FileTooLarge*>(&argument); file && *file)
        return {cp437::fromUtf8((*file)->fileName), groupedDigits((*file)->size)};
    return {};
}

// The box's text with the reason of a file problem on a line of its own.
std::string requestText(const RequestBox& box, EditorRequest request, const EditorRequestArgument& argument) {
    const auto* problem = std::get_if<FileProblem>(&argument);
    // Error 0 stands for an argument that carries no file problem.
    return shell::withFileErrorReason(std::string(box.text), problem ? problem->error : 0, accessOf(request));
}

ui::Rect desktopBounds() {
    ui::Application* app = ui::Application::current();
    // Without an application or desktop, assumes an 80 by 25 screen less its top and bottom rows.
    return app && app->desktop() ? app->desktop()->getBounds() : ui::Rect(0, 1, 80, 24);
}

}  // namespace

// The result points into the constant table, so it stays valid; null means that the request has no
// row.
const RequestBox* requestBoxOf(EditorRequest request) {
    for (const RequestBox& box : requestBoxes)
        if (box.request == request) return &box;
    return nullptr;
}

// cursorRow counts screen rows, while the result is relative to the desktop, which is why
// desktop.top enters only the comparison. For a desktop of (0, 1, 80, 24) the move is 23 - 9 - 1 =
// 13 rows, taking the box's top from 1 to 14.
ui::Rect replacePromptBounds(const ui::Rect& desktop, int cursorRow) {
    const int left = (desktop.width() - replacePromptWidth) / 2;
    ui::Rect r(left, 1, left + replacePromptWidth, 1 + replacePromptHeight);
    // A cursor on desktop rows 0 ... 9 (under the box or on the two rows around it) would be
    // hidden or crowded: the box goes to the bottom.
    if (cursorRow <= desktop.top + r.bottom + 1) r.move(0, desktop.height() - 9 - r.top);
    return r;
}

uint16_t editorRequestHandler(EditorRequest request, EditorRequestArgument argument) {
    switch (request) {
    case reqSaveAs: {
        auto* name = std::get_if<std::string*>(&argument);
        // With no string to receive the name, asking would be pointless.
        if (!name || !*name) return ui::cmCancel;
        return execFileDialog(saveAsTitle, FileDialogButton::ok, saveAsHistoryId, **name);
    }
    case reqAskFind: {
        auto* data = std::get_if<FindRequestData*>(&argument);
        // With a null pointer execDialog still shows the dialog but neither fills it nor stores
        // the answers.
        return execDialog(std::make_unique<FindDialog>(), data ? *data : nullptr);
    }
    case reqAskReplace: {
        auto* data = std::get_if<ReplaceRequestData*>(&argument);
        return execDialog(std::make_unique<ReplaceDialog>(), data ? *data : nullptr);
    }
    case reqReplacePrompt: {
        // Used below without a null check, so the row for reqReplacePrompt must stay in the table.
        const RequestBox* box = requestBoxOf(request);
        const auto* cursor = std::get_if<ui::Point>(&argument);
        // A missing cursor counts as row 0, which sends the box to the bottom.
        const ui::Rect bounds = replacePromptBounds(desktopBounds(), cursor ? cursor->y : 0);
        return messageBoxInRect(bounds, box->text, {}, box->options);
    }
    default: break;
    }
    if (const RequestBox* box = requestBoxOf(request)) {
        // A file's name is the host's: the box's CP437 text goes to UTF-8 to take it as it is.
        const std::vector<std::string> parameters = parametersOf(argument);
        // Without parameters the text stays in CP437 and must go without mfUtf8Text; the flag
        // belongs only with the converted text below.
        if (parameters.empty()) return messageBox(requestText(*box, request, argument), {}, box->options);
        return messageBox(cp437::toUtf8Text(requestText(*box, request, argument)), parameters,
                          box->options | ui::mfUtf8Text);
    }
    // Reached only by requests that have neither a case above nor a table row.
    return ui::cmCancel;
}

}  // namespace editorapp
