/*
 * Gathers a print job in memory, prints it onto label sheets as a numbered PDF in a folder, and
 * remembers in that folder which label is free next. The session outlives its targets and holds
 * what they share: settings, fonts, the template library once read, and whether the start label
 * has been used. On a target, open resets the job, write and markCopy gather it, and finish does
 * the printing and filing. The state file is written last, so a job that fails leaves the
 * remembered label as it was.
 */
#include "escp/sheet_target.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "escp/job_files.h"
#include "escp/sheet_job.h"
#include "host/durable_file.h"
#include "text/cp437_literal.h"

namespace escp {

using namespace cp437::literals;

namespace {

// A whole number from 1 to most; nullopt otherwise.
std::optional<int> labelNumber(const std::string& text, int most) {
    // Six digits at most keep atoi from overflowing, and digits alone rule out signs, spaces and a
    // trailing CR. "007" passes as 7.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::atoi(text.c_str());
    if (n < 1 || n > most) return std::nullopt;
    return n;
}

struct SheetState {
    std::string sheet;
    int nextLabel = 1;
};

// The remembered sheet and its next free label; nothing when the file is missing or not ours.
std::optional<SheetState> readState(const std::filesystem::path& file) {
    std::ifstream in(file);
    SheetState state;
    std::string number;
    if (!std::getline(in, state.sheet) || !std::getline(in, number)) return std::nullopt;
    // Six digits cannot reach 1 << 20, so this only demands a positive number; file() compares it
    // with the sheet's label count.
    std::optional<int> n = labelNumber(number, 1 << 20);
    if (!n) return std::nullopt;
    state.nextLabel = *n;
    return state;
}

// Rounded to the nearest unit; 0 mm stays 0, which stands for a kind without a size of its own.
Units millimetres(int mm) { return static_cast<Units>(std::lround(mm * unitsPerInch / 25.4)); }

}  // namespace

class SheetTarget : public host::PortTarget {
public:
    SheetTarget(SheetSession& session, std::string directory) : session_(session), directory_(std::move(directory)) {}

    // Whatever can be refused without seeing the job is refused here, before bytes are taken. The
    // fresh SheetJob also drops the marks of an earlier job.
    host::Result open() override {
        if (directory_.empty()) return host::Result::failure("no folder named for sheet: jobs");
        if (!session_.fonts_) return host::Result::failure("no console font to print with");
        std::string why;
        sheet_ = session_.sheet(why);
        if (!sheet_) return host::Result::failure(why);
        job_.clear();
        how_ = SheetJob{};
        return {};
    }
    // Takes all bytes at once and keeps a copy, since printing waits for finish().
    host::Result write(std::string_view bytes, size_t& taken) override {
        job_.append(bytes);
        taken = bytes.size();
        return {};
    }
    // Both vectors grow together, so kinds[i] stays the label kind of the copy at copyOffsets[i].
    void markCopy(const host::CopyMark& mark) override {
        how_.copyOffsets.push_back(mark.offset);
        how_.kinds.push_back({millimetres(mark.widthMm), millimetres(mark.heightMm)});
    }
    // The whole job is done in this one call, so finished is true even when filing fails and the
    // result carries the error.
    host::Result finish(bool& finished) override {
        finished = true;
        host::Result r = file();
        job_.clear();
        job_.shrink_to_fit();
        return r;
    }
    void abandon() override { job_.clear(); }
    std::string filedAs() const override { return filed_; }
    std::string filedNote() const override { return note_; }

private:
    // The start label comes from ZAK_SHEET_START until a job of this session has been filed, then
    // from the state file if it names the same sheet and a label that exists on it, otherwise it
    // is 1.
    host::Result file() {
        const int count = sheet_->labelCount();
        const std::filesystem::path stateFile = std::filesystem::path(directory_) / sheetStateFile;
        int first = 1;
        if (!session_.startUsed_ && session_.settings_.startText) {
            std::optional<int> n = labelNumber(*session_.settings_.startText, count);
            // A bad start label fails the job instead of falling back to label 1, which may
            // already be used on the physical sheet.
            if (!n)
                return host::Result::failure("ZAK_SHEET_START=" + *session_.settings_.startText + " is no label of " +
                                             sheet_->name() + " (1 to " + std::to_string(count) + ")");
            first = *n;
        } else if (std::optional<SheetState> state = readState(stateFile);
                   state && sheets::foldedName(state->sheet) == sheets::foldedName(sheet_->name()) &&
                   state->nextLabel <= count) {
            first = state->nextLabel;
        }
        if (!makeJobFolder(directory_)) return host::Result::failure("the folder " + directory_ + " cannot be made");
        how_.sheet = sheet_;
        // People and the state file count labels from 1, the placer from 0.
        how_.firstLabel = first - 1;
        OutputFile pdf(directory_);
        StringSource source(job_);
        const SheetJobResult result = printJobOnSheets(source, how_, pdf, *session_.fonts_);
        if (!result.written) return host::Result::failure("the job could not be filed in " + directory_);
        std::optional<std::string> path = commitNumbered(pdf, directory_);
        if (!path) return host::Result::failure("the job could not be filed in " + directory_);
        filed_ = *path;
        // Set only once the PDF has its name, so a failed first job leaves the start label for the
        // next one.
        session_.startUsed_ = true;
        note_ = labelsUsedNote(result.use, count);
        // Two lines, as readState reads them. After a full sheet nextLabel is 0, so "1" is stored
        // and the next job begins a new sheet.
        const std::string state = sheet_->name() + "\n" + std::to_string(result.use.nextLabel + 1) + "\n";
        // The job is filed even when its sheet's next label cannot be remembered.
        host::writeFileDurably(stateFile.string(), state);
        return {};
    }

    SheetSession& session_;
    std::string directory_;
    const sheets::SheetTemplate* sheet_ = nullptr;
    std::string job_;
    SheetJob how_;
    std::string filed_;
    std::string note_;
};

SheetSettings sheetSettingsFromEnvironment() {
    SheetSettings s;
    if (const char* name = std::getenv("ZAK_SHEET")) s.sheetName = name;
    if (const char* start = std::getenv("ZAK_SHEET_START"); start && *start) s.startText = start;
    s.templateFolder = sheets::installedTemplateFolder();
    return s;
}

// With 24 labels, a job from label 22 to label 3 of the second sheet gives "Etiketten 22 bis 24
// von 24", then "weiter bis Etikett 3 auf Bogen 2".
std::string labelsUsedNote(const SheetUse& use, int labelsPerSheet) {
    if (use.copies == 0) return {};
    char text[160];
    const int first = use.firstLabel + 1, last = use.lastLabel + 1;
    if (use.sheets <= 1 && first == last)
        std::snprintf(text, sizeof text, "Etikett %d von %d", first, labelsPerSheet);
    else if (use.sheets <= 1)
        std::snprintf(text, sizeof text, "Etiketten %d bis %d von %d", first, last, labelsPerSheet);
    else
        std::snprintf(text, sizeof text, "Etiketten %d bis %d von %d,\rweiter bis Etikett %d auf Bogen %zu", first,
                      labelsPerSheet, labelsPerSheet, last, use.sheets);
    std::string note = text;
    if (use.smallestScale < 0.995) {
        // Rounded down, so a reduced copy is never reported as 100 %: 0.994 gives 99.
        std::snprintf(text, sizeof text, "%d", static_cast<int>(std::floor(use.smallestScale * 100)));
        note += "\r" + std::string("Verkleinert auf "_cp) + text + std::string(" %: das Etikett ist größer"_cp) + "\r" +
                std::string("als die Etiketten des Bogens."_cp);
    }
    return note;
}

SheetSession::SheetSession(SheetSettings settings, const PrinterFonts* fonts)
    : settings_(std::move(settings)), fonts_(fonts) {}

// The target keeps a reference to this session, which must therefore outlive it.
std::unique_ptr<host::PortTarget> SheetSession::target(const std::string& directory) {
    return std::make_unique<SheetTarget>(*this, directory);
}

const sheets::SheetTemplate* SheetSession::sheet(std::string& why) {
    if (settings_.sheetName.empty()) {
        why = "ZAK_SHEET names no label sheet (escp2pdf --list-sheets shows them)";
        return nullptr;
    }
    // Read at the first job that needs it and then kept, so the sheet pointers that targets hold
    // are not invalidated by a second read.
    if (!library_) {
        if (settings_.templateFolder.empty()) {
            why = "the label-sheet database is not installed (Debian package glabels-data)";
            return nullptr;
        }
        library_ = sheets::TemplateLibrary::readFolder(settings_.templateFolder);
    }
    const sheets::SheetTemplate* found = library_->find(settings_.sheetName);
    if (!found) why = "no label sheet \"" + settings_.sheetName + "\" in the label-sheet database";
    return found;
}

}  // namespace escp
