/*
 * Turns the help source into topics and the topics into the bytes of a help file. The source is
 * cut into lines, body lines are gathered until the next .topic, and each finished body becomes
 * paragraphs in CP437 with its cross references noted by position. Targets are looked up after the
 * last line, so a topic may refer to a later one. Faults are collected with their line numbers and
 * do not stop the run. The writer does not look at them, so its caller has to make sure there are
 * none.
 */
#include "help_source.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "text/cp437.h"

namespace helpc {

namespace {

using accessories::HelpCrossRef;
using accessories::HelpParagraph;
using namespace accessories::helpformat;

// A cross reference whose target is still text. Topic and reference are kept as indices because
// the vectors holding them go on growing, which would leave pointers dangling.
struct PendingRef {
    size_t topic;
    size_t ref;
    std::string target;
    int line;
};

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t from = 0;
    // The comparison includes the end of the text, so a final LF yields one more, empty line. That
    // one is dropped after the loop: "a\r\nb\n" gives "a" and "b", and an empty text gives no
    // lines.
    while (from <= text.size()) {
        size_t lf = text.find('\n', from);
        std::string line(text.substr(from, lf == std::string_view::npos ? std::string_view::npos : lf - from));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (lf == std::string_view::npos) break;
        from = lf + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Only spaces count as blank, so a line holding a tab is text.
bool isBlank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Accepts a number only if it fills the whole string: "12x", "-1", an empty string and 65536 all
// give nullopt.
std::optional<uint16_t> parseContext(std::string_view s) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value > 0xFFFF) return std::nullopt;
    return static_cast<uint16_t>(value);
}

// Holds the state of one compilation. run() moves the result out at the end, so an object serves
// for a single source.
class Compiler {
public:
    CompiledHelp run(std::string_view utf8) {
        const std::vector<std::string> lines = splitLines(utf8);
        for (size_t i = 0; i < lines.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            const std::string& line = lines[i];
            // Comment lines vanish before paragraphs are formed. One in the middle of a paragraph
            // therefore does not split it, whereas a blank line would.
            if (!line.empty() && line[0] == ';') continue;
            if (line.rfind(".topic", 0) == 0) {
                finishTopic();
                startTopic(line, number);
            } else if (out_.topics.empty()) {
                if (!isBlank(line)) error(number, "text before the first .topic");
            } else {
                body_.push_back({line, number});
            }
        }
        // The last topic has no following .topic line to close it.
        finishTopic();
        resolveRefs();
        return std::move(out_);
    }

private:
    struct BodyLine {
        std::string text;
        int line;
    };

    void error(int line, std::string message) { out_.errors.push_back({line, std::move(message)}); }

    // For ".topic 12 Move a window" the context is 12 and the name "Move a window", inner blanks
    // included. A faulty topic is still added, so that the lines after it have a place to go and
    // their own errors are found in the same run.
    void startTopic(const std::string& line, int number) {
        std::string rest = trimmed(line.substr(6));
        const size_t blank = rest.find(' ');
        const std::string numberText = rest.substr(0, blank);
        const std::string name = blank == std::string::npos ? "" : trimmed(rest.substr(blank));
        SourceTopic t;
        t.line = number;
        t.name = name;
        if (auto ctx = parseContext(numberText)) {
            t.context = *ctx;
        } else {
            error(number, "no context number 0 ... 65535 after .topic");
        }
        // Looked up before the topic is added, otherwise it would find itself.
        if (out_.find(t.context)) error(number, "context " + numberText + " has a topic already");
        if (!name.empty() && names_.count(name)) error(number, "the name " + name + " is taken");
        if (!name.empty()) names_[name] = t.context;
        out_.topics.push_back(std::move(t));
    }

    // Cuts the gathered lines into paragraphs for the newest topic. Blank lines at the end are
    // dropped, while each one before that becomes an empty paragraph of its own.
    void finishTopic() {
        if (out_.topics.empty()) return;
        while (!body_.empty() && isBlank(body_.back().text)) body_.pop_back();
        textLength_ = 0;
        for (size_t i = 0; i < body_.size();) {
            if (isBlank(body_[i].text)) {
                addParagraph(false, "", body_[i].line);
                ++i;
                continue;
            }
            // The first line decides for the whole paragraph: with a leading blank the line ends
            // and indents are kept, otherwise the lines are trimmed and joined by single blanks.
            // "Move" followed by "  it" thus becomes "Move it".
            const bool fixed = body_[i].text[0] == ' ';
            std::string text;
            const int first = body_[i].line;
            for (bool start = true; i < body_.size() && !isBlank(body_[i].text); ++i, start = false) {
                if (fixed) {
                    std::string l = body_[i].text;
                    l.erase(l.find_last_not_of(' ') + 1);
                    text += (start ? "" : "\n") + l;
                } else {
                    text += (start ? "" : " ") + trimmed(body_[i].text);
                }
            }
            addParagraph(!fixed, text, first);
        }
        body_.clear();
    }

    // Takes the braces out of a paragraph, noting the references, and converts it.
    void addParagraph(bool wrap, const std::string& source, int line) {
        SourceTopic& topic = out_.topics.back();
        std::string text;
        size_t i = 0;
        // Line by line: the line ends of a fixed paragraph stay LF.
        auto appendCp437 = [&](std::string_view piece) {
            for (size_t from = 0;;) {
                const size_t lf = piece.find('\n', from);
                const std::string_view part = piece.substr(from, lf == std::string_view::npos ? lf : lf - from);
                std::string cp;
                if (!cp437::fromUtf8Exact(part, cp))
                    error(line, "a character without a CP437 form in: " + std::string(part));
                text += cp;
                if (lf == std::string_view::npos) break;
                text += '\n';
                from = lf + 1;
            }
        };
        while (i < source.size()) {
            const size_t brace = source.find_first_of("{}", i);
            if (brace == std::string::npos) {
                appendCp437(std::string_view(source).substr(i));
                break;
            }
            appendCp437(std::string_view(source).substr(i, brace - i));
            // Doubled braces stand for one literal brace. This has to be tested first, or "{{"
            // would be taken for the start of a reference.
            if (brace + 1 < source.size() && source[brace + 1] == source[brace]) {
                text += source[brace];
                i = brace + 2;
                continue;
            }
            if (source[brace] == '}') {
                error(line, "a } without its {");
                i = brace + 1;
                continue;
            }
            const size_t close = source.find('}', brace);
            // The last colon before the closing brace separates the two parts, so the shown text
            // may contain colons itself: "{Note: keys:12}" shows "Note: keys" and leads to 12.
            const size_t colon = source.rfind(':', close);
            if (close == std::string::npos || colon == std::string::npos || colon < brace) {
                error(line, "a cross reference needs {text:target}");
                break;
            }
            const std::string shown = source.substr(brace + 1, colon - brace - 1);
            const std::string target = trimmed(source.substr(colon + 1, close - colon - 1));
            if (shown.find('\n') != std::string::npos)
                error(line, "a cross reference in a fixed paragraph stays on one line");
            // Positions count CP437 bytes from the start of the topic, with nothing added between
            // paragraphs. After a first paragraph "Hello", the reference in "See {Zoom:2}" is at 5
            // + 4 = 9 with length 4.
            const size_t at = textLength_ + text.size();
            appendCp437(shown);
            const size_t length = textLength_ + text.size() - at;
            if (length == 0 || length > maxCrossRefLength)
                error(line, "a cross reference shows 1 ... 255 characters");
            else if (at + length <= maxTopicText) {
                // The length and end tests above keep both values within their narrow fields. The
                // target 0 is a placeholder until resolveRefs() fills it in.
                topic.topic.crossRefs.push_back({static_cast<uint16_t>(at), static_cast<uint8_t>(length), 0});
                pending_.push_back({out_.topics.size() - 1, topic.topic.crossRefs.size() - 1, target, line});
            }
            i = close + 1;
        }
        // Must come before the text is moved into the paragraph, since its size is needed here.
        textLength_ += text.size();
        if (textLength_ > maxTopicText) error(line, "the topic is longer than 65535 bytes");
        if (topic.topic.paragraphs.size() >= 0xFFFF) error(line, "too many paragraphs in one topic");
        topic.topic.paragraphs.push_back(HelpParagraph{wrap, std::move(text)});
    }

    // Names go before numbers, so a topic named "12" wins over the topic with context 12. A number
    // counts only if some topic has it.
    void resolveRefs() {
        for (const PendingRef& p : pending_) {
            std::optional<uint16_t> target;
            if (auto byName = names_.find(p.target); byName != names_.end())
                target = byName->second;
            else if (auto byNumber = parseContext(p.target); byNumber && out_.find(*byNumber))
                target = byNumber;
            if (!target) {
                error(p.line, "a cross reference to " + p.target + ", which is no topic");
                continue;
            }
            out_.topics[p.topic].topic.crossRefs[p.ref].target = *target;
        }
    }

    CompiledHelp out_;
    std::vector<BodyLine> body_;
    std::vector<PendingRef> pending_;
    std::map<std::string, uint16_t> names_;
    size_t textLength_ = 0;
};

// Low byte first: 0x1234 is written as 34 12.
void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Overwrites four bytes that are already in the string; it does not extend it.
void set32(std::string& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

// The pointer leads into the topics vector and is good until that vector changes; it is null when
// no topic has the context.
const SourceTopic* CompiledHelp::find(uint16_t context) const {
    for (const SourceTopic& t : topics)
        if (t.context == context) return &t;
    return nullptr;
}

CompiledHelp compileHelpSource(std::string_view utf8) { return Compiler().run(utf8); }

std::string writeHelpFile(const std::vector<SourceTopic>& topics) {
    std::string out(signature);
    // Room for the index position and the file length, which are known only after the topics are
    // written and are patched in further down.
    put32(out, 0);
    put32(out, 0);
    size_t contexts = 0;
    // Widened before adding 1, because context 65535 would wrap to 0 in 16 bits.
    for (const SourceTopic& t : topics) contexts = std::max<size_t>(contexts, size_t{t.context} + 1);
    // A 0 marks a context without a topic; it cannot be a real position, as the header comes
    // first. Contexts 1 and 4 give five entries, of which 0, 2 and 3 stay 0.
    std::vector<uint32_t> index(contexts, 0);
    for (const SourceTopic& t : topics) {
        index[t.context] = static_cast<uint32_t>(out.size());
        put16(out, static_cast<uint16_t>(t.topic.paragraphs.size()));
        for (const HelpParagraph& p : t.topic.paragraphs) {
            out += static_cast<char>(p.wrap ? wrappedParagraph : fixedParagraph);
            put16(out, static_cast<uint16_t>(p.text.size()));
            out += p.text;
        }
        put16(out, static_cast<uint16_t>(t.topic.crossRefs.size()));
        for (const HelpCrossRef& r : t.topic.crossRefs) {
            put16(out, r.position);
            out += static_cast<char>(r.length);
            put16(out, r.target);
        }
    }
    // Taken before the index is appended, so the current size is the place where the index begins.
    // The file length is set last for the same reason.
    set32(out, indexPositionOffset, static_cast<uint32_t>(out.size()));
    put32(out, static_cast<uint32_t>(index.size()));
    for (uint32_t p : index) put32(out, p);
    set32(out, lengthOffset, static_cast<uint32_t>(out.size()));
    return out;
}

}  // namespace helpc
