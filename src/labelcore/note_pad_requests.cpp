#include "labelcore/note_pad_requests.h"

#include <array>

#include "labelcore/file_error_box.h"
#include "ui/commands.h"

namespace labelcore {
namespace {

struct ErrorText {
    editor::EditorRequest request;
    const char* before;  // then the file name, then after
    const char* after;
};

// A failed save leaves the note pad open: the last line says so.
constexpr std::array<ErrorText, 4> errorTexts{{
    {editor::reqOutOfMemory, "Der Text ist zu lang f\x81r das Notizblatt !\rEs fa\xE1t h\x94" "chstens 65520 Zeichen.", nullptr},
    {editor::reqReadError, "Die Datei\r", "\rkonnte nicht gelesen werden.\rDas Notizblatt bleibt geschlossen."},
    {editor::reqWriteError, "Die Datei\r", "\rkonnte nicht geschrieben werden.\rDer Text bleibt im Notizblatt."},
    {editor::reqCreateError, "Die Datei\r",
     "\rkonnte nicht angelegt werden.\rVerzeichnis \x81" "berpr\x81" "fen !\rDer Text bleibt im Notizblatt."},
}};

}  // namespace

std::string notePadErrorText(editor::EditorRequest request, const std::string& fileName) {
    for (const ErrorText& e : errorTexts) {
        if (e.request != request) continue;
        if (!e.after) return e.before;
        return e.before + fileName + e.after;
    }
    return std::string();
}

uint16_t notePadRequests(editor::EditorRequest request, editor::EditorRequestArgument argument) {
    std::string fileName;
    if (auto* name = std::get_if<std::string*>(&argument); name && *name) fileName = **name;
    const std::string text = notePadErrorText(request, fileName);
    if (!text.empty()) showFileError(text);
    return ui::cmCancel;
}

}  // namespace labelcore
