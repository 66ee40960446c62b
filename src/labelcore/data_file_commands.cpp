// The "Datei" menu: label and form records to and from their data files.
#include <string>
#include <string_view>

#include "dialogs/file_chooser.h"
#include "host/debug_log.h"
#include "host/path_expansion.h"
#include "host/tone.h"
#include "labelcore/command_procedures.h"
#include "labelcore/data_files.h"
#include "labelcore/file_error_box.h"
#include "shell/file_error_reason.h"
#include "shell/message_boxes.h"
#include "text/char_width.h"
#include "text/cp437_literal.h"

namespace labelcore {
namespace {

using namespace cp437::literals;

// A longer typed name is cut to this before it is checked or used.
constexpr size_t fileNameMax = 79;
constexpr int loadedBoxMs = 1500;  // long enough to read the wait box
constexpr std::string_view saveFailedText = "Datei nicht gefunden, Verzeichnis überprüfen"_cp;

// What the label and form commands say; the rest of their work is the same.
struct DataFileTexts {
    std::string_view savePrompt;
    std::string_view defaultName;
    std::string_view saveTitle;
    std::string_view pattern;
    std::string_view loadTitle;
    std::string_view fileKind;     // "... ist keine <fileKind> oder beschädigt."
    std::string_view keptRecords;  // what stays as it was after a failed load
};

constexpr DataFileTexts labelTexts{
    " Es werden alle Etiketten die sich \r im Programm befinden abgespeichert. \r"
    "Bitte Dateinamen mit  .ZAK  eingeben.",
    "BEISPIEL.ZAK",
    "Etikett Speichern",
    "*.ZAK",
    "Etikett Laden",
    "Etiketten-Datei",
    "Die Etiketten bleiben unverändert."_cp,
};

constexpr DataFileTexts formTexts{
    " Es werden alle Formulare die sich \r im Programm befinden abgespeichert. \r"
    "Bitte Dateinamen mit  .FOR  eingeben.",
    "BEISPIEL.FOR",
    "Formular Speichern",
    "*.FOR",
    "Formular Laden",
    "Formular-Datei",
    "Die Formulare bleiben unverändert."_cp,
};

FileBoxText unusableText(const DataFileTexts& texts, LoadProblem problem, const std::string& path) {
    std::string what = problem == LoadProblem::readError
                           ? "konnte nicht gelesen werden."
                           : "ist keine " + std::string(texts.fileKind) + std::string(" oder beschädigt."_cp);
    return namingFile("Die Datei\r", path, "\r" + what + "\r" + std::string(texts.keptRecords));
}

template <class Records>
void saveDataFile(const DataFileTexts& texts) {
    // Typed as the chooser lists names, the host's bytes: a name CP437 cannot spell saves too.
    const std::string typed =
        shell::askText(texts.savePrompt, texts.defaultName, texts.saveTitle, "Dateiname:", ui::LineText::utf8);
    const std::string name(unicode::prefixWithin(typed, fileNameMax));
    if (name.empty()) return;
    auto path = host::hostPath(name, host::NameForm::host);
    // A name the load chooser would take for a pattern or refuse could never be loaded back;
    // nor could a host name holding a backslash, which the chooser reads as a separator.
    if (!dialogs::isLoadableFileName(name, host::NameForm::host) || (path && path->find('\\') != std::string::npos)) {
        host::logFailure("saving a data file",
                         host::Result::failure("the name " + name + " could not be loaded back: refused"));
        host::tone(1000, 100);
        shell::showInfo(saveFailedText, "FEHLER");
        return;
    }
    Records records = Records::current();
    const host::Result saved = path ? replaceFile(*path, formatDataFile(records.lines()))
                                    : host::Result::failure("no host file for the name " + name);
    if (!saved) {
        host::logFailure("saving a data file", saved);
        showFileError(
            shell::withFileErrorReason(std::string(saveFailedText), saved.error(), shell::FileAccess::writing));
    }
}

template <class Records>
void loadDataFile(const DataFileTexts& texts) {
    // The chooser's names are the host's bytes: a name CP437 cannot spell loads too.
    std::string path = shell::askFileToLoad(texts.pattern, texts.loadTitle);
    if (path.empty()) return;
    DataFileInput input;
    auto hostPath = host::hostPath(path, host::NameForm::host);
    const host::Result opened =
        hostPath ? input.open(*hostPath) : host::Result::failure("no host file for the name " + path);
    if (!opened) {
        host::logFailure("loading a data file", opened);
        showFileError(namingFile(
            "Kann die Datei ", path,
            shell::withFileErrorReason(std::string(" nicht öffnen!"_cp), opened.error(), shell::FileAccess::reading)));
        return;
    }
    const FileBoxText loading = namingFile("Lade die Datei:\r", path, "\r");
    shell::showWaitBox(loading.text, "", loading.form);
    Records staged = Records::current();
    LoadProblem problem = input.readInto(staged.lines());
    input.close();
    if (problem == LoadProblem::none) {
        staged.makeCurrent();
        host::delayMs(loadedBoxMs);
        shell::closeWaitBox();
        return;
    }
    shell::closeWaitBox();
    showFileError(unusableText(texts, problem, path));
}

}  // namespace

// The four commands differ in their record type and texts alone; a type must be paired with its
// own texts, or the prompts name the wrong kind of file.
void saveLabelFile() { saveDataFile<LabelFileRecords>(labelTexts); }
void loadLabelFile() { loadDataFile<LabelFileRecords>(labelTexts); }
void saveFormFile() { saveDataFile<FormFileRecords>(formTexts); }
void loadFormFile() { loadDataFile<FormFileRecords>(formTexts); }

}  // namespace labelcore
