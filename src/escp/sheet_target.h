#pragma once
// The printer-port form "sheet:DIR": each job onto a label sheet (ZAK_SHEET names it, "BRAND
// PART" of the label-sheet database), one copy on each label from the next free one on, filed
// as a numbered PDF in DIR. DIR remembers the next free label of its sheet (zak-bogen.txt),
// so the next job goes on on the same physical sheet; ZAK_SHEET_START=N makes the session's
// first job begin at label N.
#include <memory>
#include <optional>
#include <string>

#include "escp/glyph_source.h"
#include "escp/sheet_placer.h"
#include "host/printer_target.h"
#include "sheets/template_library.h"

namespace escp {

struct SheetSettings {
    std::string sheetName;                 // ZAK_SHEET
    std::optional<std::string> startText;  // ZAK_SHEET_START
    std::string templateFolder;            // the installed database
};
SheetSettings sheetSettingsFromEnvironment();

inline constexpr const char* sheetStateFile = "zak-bogen.txt";

// What a job used, for the information box (CP437, lines ended by CR): "Etiketten 5 bis 7 von
// 24", and once when a copy had to be made smaller.
std::string labelsUsedNote(const SheetUse& use, int labelsPerSheet);

// The sheets of one program run: the database is read once, ZAK_SHEET_START counts once.
class SheetSession {
public:
    SheetSession(SheetSettings settings, const PrinterFonts* fonts);
    std::unique_ptr<host::PortTarget> target(const std::string& directory);

private:
    friend class SheetTarget;
    // The sheet ZAK_SHEET names; nullptr and why when there is none.
    const sheets::SheetTemplate* sheet(std::string& why);

    SheetSettings settings_;
    const PrinterFonts* fonts_;
    std::optional<sheets::TemplateLibrary> library_;
    bool startUsed_ = false;
};

}  // namespace escp
