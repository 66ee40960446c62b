#include "manual_layout.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "text/cp437.h"

namespace manual {

namespace {

struct SourceLine {
    std::string text;
    int line;
};

struct Chapter {
    std::string title;
    int page;
};

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool isBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Fills lines greedily and squeezes runs of blanks. With width 10, "eins zwei drei" gives "eins
// zwei" and "drei". A word longer than the width is not cut but gets a line of its own.
std::vector<std::string> wrap(const std::string& text, size_t width) {
    std::vector<std::string> out;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(i, end - i);
        i = end;
        if (word.empty()) break;
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

class Layout {
public:
    Layout(const std::vector<SourceLine>& source, const std::vector<Chapter>& contents, Manual& out)
        : source_(source), contents_(contents), out_(out) {}

    std::vector<Chapter> run() {
        for (size_t i = 0; i < source_.size();) {
            const SourceLine& s = source_[i];
            if (isBlank(s.text)) {
                blank();
                ++i;
            } else if (s.text.rfind("# ", 0) == 0) {
                chapter(s);
                ++i;
            } else if (s.text.rfind("## ", 0) == 0) {
                section(s);
                ++i;
            } else if (trimmed(s.text) == ".inhalt") {
                tableOfContents();
                ++i;
            } else {
                i = paragraph(i);
            }
        }
        keep_.reset();  // the last page keeps what it has
        if (!body_.empty() || pages_ == 0) endPage();
        return chapters_;
    }

private:
    void error(int line, std::string message) { out_.errors.push_back({line, std::move(message)}); }

    // A line of text counts towards what the pending heading or lead-in introduces.
    void put(const std::string& cp437, int sourceLine, bool isText = true) {
        if (body_.size() >= static_cast<size_t>(bodyLines)) endPage();
        if (keep_ && isText && !cp437.empty()) ++keep_->followers;
        std::string line = cp437.empty() ? "" : std::string(leftMargin, ' ') + cp437;
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.size() > static_cast<size_t>(maxColumns)) error(sourceLine, "a line wider than 80 columns");
        body_.push_back(line);
    }

    std::string cp437(const std::string& utf8, int line) {
        std::string out;
        if (!cp437::fromUtf8Exact(utf8, out)) error(line, "a character without a CP437 form");
        return out;
    }

    // An empty line at the top or the foot of a page is left out.
    void blank() {
        if (!body_.empty() && body_.size() < static_cast<size_t>(bodyLines)) put("", 0);
    }

    // Starts a new page if the block does not fit on this one: with 55 lines used, 4 more would
    // make 59 of 58. An empty page is never ended, since a new one would offer no more room.
    void keepTogether(int lines) {
        if (!body_.empty() && body_.size() + static_cast<size_t>(lines) > static_cast<size_t>(bodyLines)) endPage();
    }

    // A heading or a lead-in line goes to the next page with what it introduces unless at
    // least keptFollowers lines of that stay beside it. A heading right after another joins it.
    void keepWithNext(size_t from) {
        if (keep_ && keep_->followers < keptFollowers)
            keep_->followers = 0;
        else
            keep_ = Keep{from, 0};
    }

    void heading(const std::string& title, char rule, int line) {
        if (!keep_ || keep_->followers >= keptFollowers) keepTogether(2 + 1 + keptFollowers);
        const size_t from = body_.size();
        put(title, line, false);
        put(std::string(title.size(), rule), line, false);
        keepWithNext(from);
    }

    void chapter(const SourceLine& s) {
        // Two empty lines before a chapter; it takes a new page only when it would begin in
        // the page's last third, or after the title page.
        while (!body_.empty() && body_.back().empty()) body_.pop_back();
        if (!body_.empty() && (chapters_.empty() || body_.size() + 2 >= static_cast<size_t>(chapterStartLimit)))
            endPage();
        if (!body_.empty()) {
            put("", 0);
            put("", 0);
        }
        const std::string title = cp437(trimmed(s.text.substr(2)), s.line);
        chapters_.push_back({title, pages_ + 1});
        heading(title, '=', s.line);
    }

    void section(const SourceLine& s) { heading(cp437(trimmed(s.text.substr(3)), s.line), '-', s.line); }

    void tableOfContents() {
        for (const Chapter& c : contents_) {
            const std::string number = std::to_string(c.page);
            // A title of 10 characters on page 7 gets 72 - (10 + 1 + 2) = 59 dots. The minimum
            // keeps the unsigned subtraction from wrapping when the title is too long.
            const size_t dots = static_cast<size_t>(textWidth) -
                                std::min<size_t>(c.title.size() + number.size() + 2, static_cast<size_t>(textWidth));
            put(c.title + " " + std::string(dots, '.') + " " + number, 0);
        }
    }

    size_t paragraph(size_t i) {
        const bool fixed = source_[i].text[0] == ' ';
        if (fixed) {
            size_t end = i;
            while (end < source_.size() && !isBlank(source_[end].text)) ++end;
            // A short table is not split over two pages.
            if (end - i <= 12) keepTogether(static_cast<int>(end - i));
            for (; i < end; ++i) put(cp437(source_[i].text, source_[i].line), source_[i].line);
            return i;
        }
        std::string text;
        const int first = source_[i].line;
        for (; i < source_.size() && !isBlank(source_[i].text) && source_[i].text[0] != '#'; ++i)
            text += (text.empty() ? "" : " ") + trimmed(source_[i].text);
        // A numbered step ("3. ...") keeps its text clear of the number.
        const size_t digits = text.find_first_not_of("0123456789");
        const size_t hang =
            digits > 0 && digits != std::string::npos && text.compare(digits, 2, ". ") == 0 ? digits + 2 : 0;
        std::vector<std::string> lines = wrap(cp437(text, first), textWidth - hang);
        for (size_t k = 1; k < lines.size(); ++k) lines[k] = std::string(hang, ' ') + lines[k];
        // A short paragraph stays whole; a long one leaves no single line behind.
        keepTogether(lines.size() <= 6 ? static_cast<int>(lines.size()) : 2);
        const size_t from = body_.size();
        for (const std::string& l : lines) put(l, first);
        if (text.back() == ':') keepWithNext(from);
        return i;
    }

    void endPage() {
        // A heading or lead-in with too little after it moves on, unless it heads the page.
        std::vector<std::string> carried;
        if (keep_ && keep_->followers < keptFollowers && keep_->from > 0 && keep_->from < body_.size()) {
            carried.assign(body_.begin() + static_cast<std::ptrdiff_t>(keep_->from), body_.end());
            body_.resize(keep_->from);
            while (!body_.empty() && body_.back().empty()) body_.pop_back();
            while (!carried.empty() && carried.front().empty()) carried.erase(carried.begin());
        }
        writePage();
        body_ = carried;
        if (carried.empty())
            keep_.reset();
        else
            keep_->from = 0;
    }

    void writePage() {
        ++pages_;
        std::vector<std::string> page(pageLines - 1);
        if (pages_ > 1) {
            const std::string number = "Seite " + std::to_string(pages_);
            std::string header = std::string(leftMargin, ' ') + std::string(headerTitle);
            // Right-aligned with the text below it.
            header += std::string(static_cast<size_t>(leftMargin + textWidth) - header.size() - number.size(), ' ');
            page[1] = header + number;
        }
        for (size_t k = 0; k < body_.size(); ++k) page[static_cast<size_t>(bodyTop - 1) + k] = body_[k];
        for (const std::string& l : page) out_.bytes += l + "\r\n";
        out_.bytes += '\f';
        body_.clear();
    }

    struct Keep {
        size_t from;    // first line of the heading or lead-in on this page
        int followers;  // lines of text put since it
    };

    const std::vector<SourceLine>& source_;
    const std::vector<Chapter>& contents_;
    Manual& out_;
    std::vector<std::string> body_;
    std::vector<Chapter> chapters_;
    std::optional<Keep> keep_;
    int pages_ = 0;
};

// Splits at LF, drops a CR before it and numbers the lines from 1. A final LF adds no empty line.
std::vector<SourceLine> readLines(std::string_view utf8) {
    std::vector<SourceLine> lines;
    size_t from = 0;
    int number = 1;
    while (from < utf8.size()) {
        size_t lf = utf8.find('\n', from);
        if (lf == std::string_view::npos) lf = utf8.size();
        std::string line(utf8.substr(from, lf - from));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back({line, number++});
        from = lf + 1;
    }
    return lines;
}

}  // namespace

Manual layoutManual(std::string_view utf8) {
    const std::vector<SourceLine> source = readLines(utf8);
    // The list of chapters needs their pages: the first pass counts the chapters, the second
    // lays out with a list of the right length, the third writes the pages the second found.
    Manual scratch;
    // Without a list the table takes no lines, so these page numbers may be too low; what counts
    // is the number of chapters.
    std::vector<Chapter> contents = Layout(source, {}, scratch).run();
    scratch = {};
    contents = Layout(source, contents, scratch).run();
    Manual second;
    // The list now has its final length, one line per chapter, so the pages no longer shift.
    // Errors are kept from this pass alone, otherwise they would appear three times.
    Layout(source, contents, second).run();
    second.pages = static_cast<int>(std::count(second.bytes.begin(), second.bytes.end(), '\f'));
    return second;
}

}  // namespace manual
