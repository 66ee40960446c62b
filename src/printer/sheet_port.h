#pragma once
// The printer-port form "sheet:DIR": each job onto a label sheet (ZAK_SHEET names it, "BRAND
// PART" of the label-sheet database), one copy on each label from the next free one on,
// rendered by escp2pdf in a process of its own and filed as the next druck-NNNN.pdf in DIR.
// DIR remembers its sheet's next free label (zak-bogen.txt), so the next job goes on on the
// same physical sheet; ZAK_SHEET_START=N makes the session's first job begin at label N. The
// copy marks go to escp2pdf beside the job's bytes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/printer_port.h"
#include "sheets/template_library.h"

namespace printer {

struct SheetSettings {
    std::string sheetName;                 // ZAK_SHEET
    std::optional<std::string> startText;  // ZAK_SHEET_START
    std::string templateFolder;            // the installed database
    std::vector<std::string> renderer;     // the program and its first arguments
};
SheetSettings sheetSettingsFromEnvironment();

inline constexpr const char* sheetStateFile = "zak-bogen.txt";

// What a job used of the sheets, as escp2pdf places one copy on each label.
struct SheetUse {
    int copies = 0;
    int firstLabel = 0, lastLabel = 0;  // from 1; the last on the last sheet
    int sheets = 0;
    int nextLabel = 1;  // from 1; 1 after a full sheet (a new one)
    double smallestScale = 1;
};
SheetUse sheetUse(const sheets::SheetTemplate& sheet, int firstLabel, const std::vector<host::CopyMark>& copies);

// For the information box (CP437, lines ended by CR): "Etiketten 5 bis 7 von 24", and once
// when the copies had to be made smaller.
std::string labelsUsedNote(const SheetUse& use, int labelsPerSheet);

// The sheets of one program run: the database is read once, ZAK_SHEET_START counts once.
class SheetSession {
public:
    explicit SheetSession(SheetSettings settings) : settings_(std::move(settings)) {}
    std::unique_ptr<host::PortTarget> target(const std::string& directory);
    // The kind serving "sheet:" targets from this session.
    host::TargetKind kind();

private:
    friend class SheetTarget;
    // The sheet ZAK_SHEET names; nullptr and why when there is none.
    const sheets::SheetTemplate* sheet(std::string& why);

    SheetSettings settings_;
    std::optional<sheets::TemplateLibrary> library_;
    bool startUsed_ = false;
};

}  // namespace printer
