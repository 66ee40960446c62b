#pragma once
// The label and form data files: plain CP437 text, one field per line, every line ended by
// CR LF, no header. The order of the lines is the only structure, so both the writer and the
// reader walk the same list of fields.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "host/host_file.h"
#include "host/result.h"
#include "records/record_fields.h"

namespace labelcore {

// A record's lines: its texts first, then its choices. The bar-code record alone keeps its
// record order, as files already written have it.
template <records::Record R>
inline constexpr bool textsBeforeChoices = !std::is_same_v<R, records::BarcodeLabelData>;

template <records::Record R>
void appendFileLines(std::vector<records::FieldRef>& out, R& rec) {
    std::vector<records::FieldRef> fields = records::fieldsOf(rec);
    if constexpr (textsBeforeChoices<R>)
        std::stable_partition(fields.begin(), fields.end(),
                              [](const records::FieldRef& f) { return f.kind == records::FieldKind::text; });
    out.insert(out.end(), fields.begin(), fields.end());
}

// Copies of the records one kind of file carries, in file order. A load fills a copy and
// makes it current only once the whole file has proved usable, so a damaged file never
// leaves half-loaded records behind.
template <records::Record... Rs>
struct DataFileRecords {
    std::tuple<Rs...> values;

    static DataFileRecords current() { return {std::tuple<Rs...>{records::record<Rs>()...}}; }
    void makeCurrent() const { ((records::record<Rs>() = std::get<Rs>(values)), ...); }

    // One entry per line of the file, pointing into these copies.
    std::vector<records::FieldRef> lines() {
        std::vector<records::FieldRef> out;
        (appendFileLines(out, std::get<Rs>(values)), ...);
        return out;
    }
};

using LabelFileRecords =
    DataFileRecords<records::FolderLabelData, records::DiskLabel35Data, records::DiskLabel525Data,
                    records::CassetteInlay1Data, records::CassetteInlay2Data, records::LongVhsLabelData,
                    records::VhsLabelData, records::LetterLabelData, records::SenderTagData,
                    records::LetterLabelSenderData, records::EnvelopeSenderData, records::EnvelopeData,
                    records::SchoolLabelData, records::BarcodeLabelData>;
using FormFileRecords =
    DataFileRecords<records::InvoiceData, records::ReceiptData, records::ParcelLabelData, records::TransferData>;

// Texts as held, choices in decimal digits, each line ended by CR LF.
std::string formatDataFile(const std::vector<records::FieldRef>& lines);

enum class LoadProblem {
    none,
    notADataFile,  // a choice that is no number or outside its cluster, control bytes, extra lines
    readError,     // the file was open but could not be read to its end
};

// No dialog field is wider than this; a longer line means the file is something else.
inline constexpr size_t longestDataLine = 255;

// Reads one block of lines into fields, from bytes handed over in pieces of any size.
// Lines end with CR LF, LF or CR; a Ctrl-Z at the start of a line ends the data (DOS
// editors leave one there). A text takes its line up to the field's width; a choice takes
// the decimal number of its line. When the data ends within the block, the remaining texts
// become empty and the remaining choices 0; no line at all changes nothing. Lines after the
// block must be empty. The fields are written as the lines come: callers hand in copies and
// keep them only when finish() reports no problem.
class DataFileReader {
public:
    explicit DataFileReader(std::vector<records::FieldRef> lines);

    void feed(std::string_view bytes);
    LoadProblem finish();
    bool failed() const { return failed_; }
    // Nothing more will be taken: a problem was found or the data has ended.
    bool done() const { return failed_ || endOfData_; }
    size_t linesRead() const { return lineCount_; }

private:
    void takeByte(unsigned char c);
    void endLine();
    bool takeLine(records::FieldRef& field, const std::string& text);

    std::vector<records::FieldRef> lines_;
    std::string line_;
    size_t lineCount_ = 0;
    bool afterCarriageReturn_ = false;
    bool endOfData_ = false;
    bool failed_ = false;
};

// An open data file; the descriptor is closed when this goes.
class DataFileInput {
public:
    DataFileInput() = default;
    DataFileInput(const DataFileInput&) = delete;
    DataFileInput& operator=(const DataFileInput&) = delete;

    // A failure for a name that is not a regular file we may read (directories, devices and
    // pipes too: a pipe without a writer would hang the program).
    host::Result open(const std::string& hostPath);
    // Reads the whole file through a DataFileReader; stops at the first problem.
    LoadProblem readInto(std::vector<records::FieldRef> lines);
    void close();

private:
    host::ReadFile file_;
};

// Replaces the file through the host's durable writer (host/durable_file.h): a full disk or a
// failed write keeps the old file whole, a read-only file is not replaced, a device or pipe of
// that name is written into directly. A failure names the step that failed and its errno.
host::Result replaceFile(const std::string& hostPath, std::string_view bytes);

}  // namespace labelcore
