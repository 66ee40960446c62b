#include "labelcore/note_pad_requests.h"

#include <array>

#include "labelcore/file_error_box.h"
#include "shell/file_error_reason.h"
#include "shell/message_boxes.h"
#include "text/cp437.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"

namespace labelcore {
namespace {

using namespace cp437::literals;

// A null after marks a message that names no file; before is then the whole text.
struct ErrorText {
    editor::EditorRequest request;
    const char* before;  // then the file name, then after
    const char* after;
};

// A failed save leaves the note pad open: the last line says so.
constexpr std::array<ErrorText, 5> errorTexts{{
    {editor::reqOutOfMemory, "Der Text ist zu lang für das Notizblatt !\rEs faßt höchstens 65520 Zeichen."_cp.data(),
     nullptr},
    // a paste with a letter CP437 lacks
    {editor::reqCharacterMissing,
     "Der Text enthält Zeichen,\rdie es im Notizblatt nicht gibt.\rNichts wurde eingefügt."_cp.data(), nullptr},
    {editor::reqReadError, "Die Datei\r", "\rkonnte nicht gelesen werden.\rDas Notizblatt bleibt geschlossen."},
    {editor::reqWriteError, "Die Datei\r", "\rkonnte nicht geschrieben werden.\rDer Text bleibt im Notizblatt."},
    {editor::reqCreateError, "Die Datei\r",
     "\rkonnte nicht angelegt werden.\rVerzeichnis überprüfen !\rDer Text bleibt im Notizblatt."_cp.data()},
}};

}  // namespace

std::string notePadErrorText(editor::EditorRequest request, const std::string& fileName) {
    for (const ErrorText& e : errorTexts) {
        if (e.request != request) continue;
        // Has to come before the join, since a null pointer must not be added to a std::string.
        if (!e.after) return e.before;
        return e.before + fileName + e.after;
    }
    return std::string();
}

uint16_t notePadRequests(editor::EditorRequest request, editor::EditorRequestArgument argument) {
    // The editor names files as the host does; zak's boxes are CP437 (a letter CP437 lacks
    // shows as '?' there, and only there).
    const std::string fileName = cp437::fromUtf8(editor::requestFileName(argument));
    switch (request) {
    // The note pad's file is zak's alone: saved as always.
    case editor::reqChangedOnDisk: return ui::cmYes;
    case editor::reqNewerRecovery:
        shell::showInfo("Vom Notizblatt gibt es eine neuere Sicherung:\r" + fileName, "Information");
        return ui::cmOK;
    default: break;
    }
    const auto* problem = std::get_if<editor::FileProblem>(&argument);
    const shell::FileAccess access =
        request == editor::reqReadError ? shell::FileAccess::reading : shell::FileAccess::writing;
    const std::string text = notePadErrorText(request, fileName);
    if (!text.empty()) showFileError(shell::withFileErrorReason(text, problem ? problem->error : 0, access));
    return ui::cmCancel;
}

}  // namespace labelcore
