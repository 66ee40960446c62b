/*
 * Collects a whole print job in memory and has escp2pdf file it as a PDF laid out on a label
 * sheet. A SheetSession holds the settings, the template library and whether the start label was
 * used; each SheetTarget it makes goes through open, then write and markCopy, then finish or
 * abandon. Filing picks the first label, runs the renderer, works out which labels were used and
 * stores the next free one in the job folder. The next job on the same sheet goes on from there.
 */
#include "printer/sheet_port.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "host/debug_log.h"
#include "host/durable_file.h"
#include "host/job_program.h"
#include "sheets/lengths.h"
#include "text/cp437_literal.h"

namespace printer {

using namespace cp437::literals;

namespace {

// A whole number from 1 to most; nullopt otherwise.
std::optional<int> labelNumber(const std::string& text, int most) {
    // Digits alone and at most six of them, so atoi can neither meet a sign nor overflow an int.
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
std::optional<SheetState> readState(const std::string& file) {
    // Two lines: the sheet's name, then the number. The bound is only a coarse one, because the
    // sheet is not known here; firstLabel checks the number against the real label count.
    std::ifstream in(file);
    SheetState state;
    std::string number;
    if (!std::getline(in, state.sheet) || !std::getline(in, number)) return std::nullopt;
    std::optional<int> n = labelNumber(number, 1 << 20);
    if (!n) return std::nullopt;
    state.nextLabel = *n;
    return state;
}

// "OFFSET:WxH,..." for escp2pdf --copies.
std::string copyList(const std::vector<host::CopyMark>& marks) {
    // Two copies of 89 x 36 mm at bytes 0 and 512 give "0:89x36,512:89x36".
    std::string list;
    for (const host::CopyMark& m : marks) {
        if (!list.empty()) list += ',';
        list += std::to_string(m.offset) + ":" + std::to_string(m.widthMm) + "x" + std::to_string(m.heightMm);
    }
    return list;
}

}  // namespace

// Keeps a reference to its session and a sheet pointer obtained from it, so the session must
// outlive the target. The bytes are held back until finish because the renderer gets the complete
// job together with the offsets of its copies.
class SheetTarget : public host::PortTarget {
public:
    SheetTarget(SheetSession& session, std::string directory) : session_(session), directory_(std::move(directory)) {}

    host::Result open() override {
        if (directory_.empty()) return host::Result::failure("no folder named for sheet: jobs");
        std::string why;
        // Looked up on opening, so a missing or unknown sheet fails the job before anything is
        // printed into it.
        sheet_ = session_.sheet(why);
        if (!sheet_) return host::Result::failure(why);
        job_.clear();
        marks_.clear();
        return {};
    }
    host::Result write(std::string_view bytes, size_t& taken) override {
        job_.append(bytes);
        taken = bytes.size();
        return {};
    }
    void markCopy(const host::CopyMark& mark) override { marks_.push_back(mark); }
    host::Result finish(bool& finished) override {
        // Set even when filing fails: the work is done within this call, and the result carries
        // the failure.
        finished = true;
        host::Result r = file();
        job_.clear();
        // clear alone may keep the buffer's capacity, and a target can live on after a large job.
        job_.shrink_to_fit();
        return r;
    }
    void abandon() override { job_.clear(); }
    std::string filedAs() const override { return filed_; }
    std::string filedNote() const override { return note_; }

private:
    // The label the job begins on; nullopt and why for a ZAK_SHEET_START that is none.
    std::optional<int> firstLabel(const std::string& stateFile, host::Result& why) const {
        const int count = sheet_->labelCount();
        const SheetSettings& s = session_.settings_;
        // The requested start counts until a job has been filed, and a bad number fails the job
        // instead of falling back to another label.
        if (!session_.startUsed_ && s.startText) {
            std::optional<int> n = labelNumber(*s.startText, count);
            if (!n)
                why = host::Result::failure("ZAK_SHEET_START=" + *s.startText + " is no label of " + sheet_->name() +
                                            " (1 to " + std::to_string(count) + ")");
            return n;
        }
        std::optional<SheetState> state = readState(stateFile);
        // The remembered position holds only for the same sheet, compared by folded name, and only
        // while the label exists on it; otherwise the job starts at label 1.
        if (state && sheets::foldedName(state->sheet) == sheets::foldedName(sheet_->name()) &&
            state->nextLabel <= count)
            return state->nextLabel;
        return 1;
    }

    host::Result file() {
        const std::string stateFile = directory_ + "/" + sheetStateFile;
        host::Result why;
        const std::optional<int> first = firstLabel(stateFile, why);
        if (!first) return why;
        // A copy, since the arguments of this job must not pile up in the session's settings.
        std::vector<std::string> command = session_.settings_.renderer;
        command.insert(command.end(), {"--sheet", sheet_->name(), "--start", std::to_string(*first)});
        if (!marks_.empty()) command.insert(command.end(), {"--copies", copyList(marks_)});
        // escp2pdf reads the job from its standard input into the next druck-NNNN.pdf.
        const host::FiledJob filed = host::programJobRenderer(command)(directory_, job_);
        if (!filed)
            return host::Result::failure("the job could not be filed in " + directory_ +
                                         (filed.reason.empty() ? "" : ": " + filed.reason));
        filed_ = filed.file;
        // Set only after filing succeeded, so a failed job can be tried again from the same
        // requested label.
        session_.startUsed_ = true;
        const SheetUse use = sheetUse(*sheet_, *first, marks_);
        note_ = labelsUsedNote(use, sheet_->labelCount());
        // The job is filed even when its sheet's next label cannot be remembered; the user is
        // told, since the next job would begin at the sheet's first label again.
        const host::WriteOutcome kept =
            host::writeFileDurably(stateFile, sheet_->name() + "\n" + std::to_string(use.nextLabel) + "\n");
        if (!kept) {
            note_ += std::string("\rDas nächste freie Etikett ist nicht gemerkt."_cp);
            host::logFailure("label sheet position not kept", kept.result());
        }
        return {};
    }

    SheetSession& session_;
    std::string directory_;
    const sheets::SheetTemplate* sheet_ = nullptr;
    std::string job_;
    std::vector<host::CopyMark> marks_;
    std::string filed_;
    std::string note_;
};

SheetSettings sheetSettingsFromEnvironment() {
    SheetSettings s;
    if (const char* name = std::getenv("ZAK_SHEET")) s.sheetName = name;
    // An empty ZAK_SHEET_START counts as unset; an empty sheet name is reported later, when a job
    // opens.
    if (const char* start = std::getenv("ZAK_SHEET_START"); start && *start) s.startText = start;
    s.templateFolder = sheets::installedTemplateFolder();
    s.renderer = {host::programBeside("escp2pdf")};
    return s;
}

// With 24 labels, first label 23 and 4 copies, end is 26: 2 sheets, last label 2, next label 3.
// Subtracting 1 before dividing keeps an exactly filled sheet from counting as two: first label 21
// gives end 24, 1 sheet, last label 24, next label 1. The count is at least 1 so that the
// divisions hold.
SheetUse sheetUse(const sheets::SheetTemplate& sheet, int firstLabel, const std::vector<host::CopyMark>& copies) {
    SheetUse use;
    const int count = std::max(1, sheet.labelCount());
    // A job without marks is one copy.
    use.copies = std::max<int>(1, static_cast<int>(copies.size()));
    use.firstLabel = firstLabel;
    const int end = firstLabel - 1 + use.copies;  // labels counted from 0 over the sheets
    use.sheets = (end - 1) / count + 1;
    use.lastLabel = (end - 1) % count + 1;
    use.nextLabel = end % count + 1;
    // As escp2pdf makes them smaller: the label kind into the printable area.
    const sheets::Box area = sheet.printableArea();
    // The tightest fit over both directions and all copies counts: a 100 mm wide label on 90 mm of
    // printable width gives 0.9. A size of 0 sets no limit and must not become a divisor.
    for (const host::CopyMark& c : copies) {
        if (c.widthMm > 0)
            use.smallestScale = std::min(use.smallestScale, area.width / (c.widthMm * sheets::pointsPerMm));
        if (c.heightMm > 0)
            use.smallestScale = std::min(use.smallestScale, area.height / (c.heightMm * sheets::pointsPerMm));
    }
    return use;
}

std::string labelsUsedNote(const SheetUse& use, int labelsPerSheet) {
    if (use.copies == 0) return {};
    char text[160];
    if (use.sheets <= 1 && use.firstLabel == use.lastLabel)
        std::snprintf(text, sizeof text, "Etikett %d von %d", use.firstLabel, labelsPerSheet);
    else if (use.sheets <= 1)
        std::snprintf(text, sizeof text, "Etiketten %d bis %d von %d", use.firstLabel, use.lastLabel, labelsPerSheet);
    else
        std::snprintf(text, sizeof text, "Etiketten %d bis %d von %d,\rweiter bis Etikett %d auf Bogen %d",
                      use.firstLabel, labelsPerSheet, labelsPerSheet, use.lastLabel, use.sheets);
    // Copied out before the buffer is used again for the percentage.
    std::string note = text;
    // Reductions of up to half a percent go unmentioned. The percentage is rounded down, so 0.949
    // is shown as 94.
    if (use.smallestScale < 0.995) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(std::floor(use.smallestScale * 100)));
        note += std::string("\rVerkleinert auf ") + text + std::string(" %: das Etikett ist größer"_cp) +
                "\rals die Etiketten des Bogens.";
    }
    return note;
}

std::unique_ptr<host::PortTarget> SheetSession::target(const std::string& directory) {
    return std::make_unique<SheetTarget>(*this, directory);
}

// The second function captures this session, so the returned kind must not be used after it is
// gone. What follows the prefix is the folder; when nothing follows, open refuses the job.
host::TargetKind SheetSession::kind() {
    return {[](const std::string& t) { return t.rfind(host::PrinterPort::sheetPrefix, 0) == 0; },
            [this](const std::string& t) { return target(t.substr(host::PrinterPort::sheetPrefix.size())); }};
}

// The templates are read on the first lookup and kept for later ones. A null return comes with its
// reason in why, which is left untouched on success.
const sheets::SheetTemplate* SheetSession::sheet(std::string& why) {
    if (settings_.sheetName.empty()) {
        why = "ZAK_SHEET names no label sheet (escp2pdf --list-sheets shows them)";
        return nullptr;
    }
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

}  // namespace printer
