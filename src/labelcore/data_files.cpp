/*
 * Turns a list of record fields into lines of text and back, and moves that text to and from disk.
 * A load calls open first, then readInto, which feeds the file in pieces to a DataFileReader and
 * takes the verdict from finish. The reader pairs line and field by a running count alone, so a
 * list for reading must have the order of the list that was written.
 */
#include "labelcore/data_files.h"

#include <algorithm>
#include <cerrno>

#include "host/durable_file.h"

namespace labelcore {

using records::FieldKind;
using records::FieldRef;

std::string formatDataFile(const std::vector<FieldRef>& lines) {
    std::string out;
    for (const FieldRef& f : lines) {
        out += f.kind == FieldKind::text ? f.text->str() : std::to_string(*f.choice);
        out += "\r\n";
    }
    return out;
}

// ---- reading ----

DataFileReader::DataFileReader(std::vector<FieldRef> lines) : lines_(std::move(lines)) {
    line_.reserve(longestDataLine);
}

void DataFileReader::feed(std::string_view bytes) {
    for (char c : bytes) {
        if (done()) return;
        takeByte(static_cast<unsigned char>(c));
    }
}

// CR ends the line at once, and the flag then swallows an LF right behind it. The flag outlives
// the call, so a CR LF pair split between two buffers still counts as one line end.
void DataFileReader::takeByte(unsigned char c) {
    if (afterCarriageReturn_) {
        afterCarriageReturn_ = false;
        if (c == '\n') return;
    }
    if (c == '\r') {
        endLine();
        afterCarriageReturn_ = true;
    } else if (c == '\n') {
        endLine();
    } else if (c == 0x1A && line_.empty()) {
        endOfData_ = true;
    } else if (c < 0x20 || line_.size() >= longestDataLine) {
        // The entry dialogs take neither control characters nor lines this long.
        failed_ = true;
    } else {
        line_ += static_cast<char>(c);
    }
}

bool DataFileReader::takeLine(FieldRef& field, const std::string& text) {
    if (field.kind == FieldKind::text) {
        field.text->assign(text);  // cut to the field's width
        return true;
    }
    if (text.empty()) return false;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Saturates: a long number stays outside every cluster instead of wrapping into one.
        value = std::min(value * 10 + static_cast<unsigned>(c - '0'), 65536u);
    }
    // The limit is exclusive: with max 3 the line "2" is stored and "3" is refused, as is "70000",
    // which stops at 65536.
    if (value >= field.max) return false;
    *field.choice = static_cast<records::Choice>(value);
    return true;
}

void DataFileReader::endLine() {
    // Empty lines after the block are counted too, so the count can pass the number of fields.
    size_t index = lineCount_++;
    if (index < lines_.size()) {
        if (!takeLine(lines_[index], line_)) failed_ = true;
    } else if (!line_.empty()) {
        failed_ = true;  // more than one block: not a file of ours
    }
    line_.clear();
}

LoadProblem DataFileReader::finish() {
    // This may set failed_ itself, so it has to come before the verdict below.
    if (!failed_ && !line_.empty()) endLine();  // a last line without its line end
    if (failed_) return LoadProblem::notADataFile;
    // With five fields and three lines read, fields 3 and 4 (from 0) are reset here.
    if (lineCount_ > 0) {
        for (size_t i = lineCount_; i < lines_.size(); ++i) {
            if (lines_[i].kind == FieldKind::text)
                lines_[i].text->clear();
            else
                *lines_[i].choice = 0;
        }
    }
    return LoadProblem::none;
}

host::Result DataFileInput::open(const std::string& hostPath) { return file_.open(hostPath); }

LoadProblem DataFileInput::readInto(std::vector<FieldRef> lines) {
    if (!file_.isOpen()) return LoadProblem::readError;
    DataFileReader reader(std::move(lines));
    char buffer[4096];
    // Asking before each read leaves the rest of the file unread after a Ctrl-Z or a bad line.
    while (!reader.done()) {
        const long n = file_.read(buffer, sizeof buffer);
        if (n < 0) return LoadProblem::readError;
        if (n == 0) break;
        reader.feed(std::string_view(buffer, static_cast<size_t>(n)));
    }
    return reader.finish();
}

void DataFileInput::close() { file_.close(); }

// ---- writing ----

host::Result replaceFile(const std::string& hostPath, std::string_view bytes) {
    if (hostPath.empty()) return host::Result::failure("no file named");
    host::WriteOptions options;
    options.intoSpecialFiles = true;
    return host::writeFileDurably(hostPath, bytes, options).result();
}

}  // namespace labelcore
