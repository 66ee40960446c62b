#include "host/output_tail.h"

#include <vector>

namespace host {
namespace {

constexpr std::string_view blanks = " \t\r\f\v";
constexpr std::string_view separator = " / ";

std::string_view trimmed(std::string_view line) {
    const size_t first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void OutputTail::add(std::string_view bytes) {
    // Only the end of a long text can be among the last lines.
    if (bytes.size() > maxBytes_) {
        bytes.remove_prefix(bytes.size() - maxBytes_);
        kept_.clear();
        cut_ = true;
    }
    kept_.append(bytes);
    if (kept_.size() > maxBytes_) {
        kept_.erase(0, kept_.size() - maxBytes_);
        cut_ = true;
    }
}

std::string OutputTail::text() const {
    std::vector<std::string_view> lines;
    std::string_view rest = kept_;
    // A line whose start was dropped is left out, unless it is all there is.
    if (const size_t end = rest.find('\n'); cut_ && end != std::string_view::npos) rest.remove_prefix(end + 1);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = trimmed(rest.substr(0, end));
        if (!line.empty()) lines.push_back(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const size_t first = lines.size() > maxLines_ ? lines.size() - maxLines_ : 0;
    std::string out;
    for (size_t i = first; i < lines.size(); ++i) {
        if (!out.empty()) out += separator;
        out += lines[i];
    }
    return out;
}

}  // namespace host
