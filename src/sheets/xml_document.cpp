/*
 * Builds the tree of elements in one forward pass over the text. Each step handles one piece of
 * markup or one run of text at the current position; started elements wait on a stack until their
 * end tag moves them into their parent or, with the stack empty, into the root. The first failure
 * is kept and stops the loop, so a tree is handed out only after the whole text has been read
 * without one.
 */
#include "sheets/xml_document.h"

#include <cstdint>
#include <optional>

namespace sheets {
namespace {

// Deeper nesting is refused: the tree is freed recursively, and no template nests beyond a few.
constexpr size_t deepestNesting = 200;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Bytes from 0x80 up count as name characters, so names with UTF-8 letters pass without being
// decoded.
bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Splits the code into groups of six bits behind a lead byte: 0xE4 gives 0xC0 | 3 and 0x80 | 0x24,
// the bytes C3 A4. The caller must pass no more than 0x10FFFF, which characterReference sees to.
void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Takes what stands between "&#" and ";": "65" and "x41" both give 65. Only a small x marks
// hexadecimal.
std::optional<uint32_t> characterReference(std::string_view digits) {
    int base = 10;
    if (!digits.empty() && digits[0] == 'x') {
        base = 16;
        digits.remove_prefix(1);
    }
    // Eight digits at most keep the sum within 32 bits: the largest is 0xFFFFFFFF, so the range
    // check below sees the true value and not a wrapped one.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    uint32_t code = 0;
    for (char c : digits) {
        int value = c >= '0' && c <= '9'                 ? c - '0'
                    : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                         : -1;
        if (value < 0) return std::nullopt;
        code = code * base + value;
    }
    // Zero and the UTF-16 surrogates D800 to DFFF are no characters in XML, and Unicode ends at
    // 10FFFF.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return code;
}

struct NamedEntity {
    std::string_view name;
    char value;
};
constexpr NamedEntity namedEntities[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {
        // A UTF-8 byte order mark is stepped over, as it would otherwise count as text outside the
        // root element.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    // Can be called once only, as the root is moved out. An unclosed element is reported before a
    // missing root, because the root is set only when its end tag has been read.
    std::variant<XmlElement, XmlError> read() {
        while (!failed() && pos_ < text_.size()) step();
        if (failed()) return *error_;
        if (!open_.empty())
            return XmlError{lineAt(text_.size()), "the document ends inside <" + open_.back().name + "> of line " +
                                                      std::to_string(open_.back().line)};
        if (!root_) return XmlError{lineAt(text_.size()), "the document has no element"};
        return std::move(*root_);
    }

private:
    bool failed() const { return error_.has_value(); }
    // Later failures are dropped, so the message names the cause and not what followed from it.
    void fail(size_t at, std::string message) {
        if (!error_) error_ = XmlError{lineAt(at), std::move(message)};
    }
    bool startsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }

    // Lines are counted as the reader moves on, so asking is cheap.
    int lineAt(size_t at) {
        if (at < countedTo_) {
            countedTo_ = 0;
            line_ = 1;
        }
        for (; countedTo_ < at && countedTo_ < text_.size(); ++countedTo_)
            if (text_[countedTo_] == '\n') ++line_;
        return line_;
    }

    // Needs pos_ inside the text. Every branch either moves pos_ on or records a failure, which is
    // what lets the loop in read() end. Whatever matches no earlier test goes to startTag, so a
    // stray "<!" is refused there for lack of a name.
    void step() {
        if (text_[pos_] != '<') return characterData();
        if (startsWith("<!--")) return skipPast("-->", "a comment is not closed");
        if (startsWith("<?")) return skipPast("?>", "a processing instruction is not closed");
        if (startsWith("<![CDATA[")) {
            if (open_.empty()) return fail(pos_, "a CDATA section outside the root element");
            return skipPast("]]>", "a CDATA section is not closed");
        }
        if (startsWith("<!DOCTYPE")) return documentType();
        if (startsWith("</")) return endTag();
        startTag();
    }

    // The text is not kept. Outside the root it may only be white space; inside, it is decoded
    // into a string that is thrown away, just so a bad reference is still a fault.
    void characterData() {
        size_t start = pos_;
        size_t end = text_.find('<', pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view data = text_.substr(start, end - start);
        if (open_.empty()) {
            for (size_t i = 0; i < data.size(); ++i)
                if (!isSpace(data[i])) return fail(start + i, "text outside the root element");
        } else {
            std::string ignored;
            if (!decode(data, start, ignored)) return;
        }
        pos_ = end;
    }

    // A missing end is reported at the opening, not at the end of the text where the search gave
    // up.
    void skipPast(std::string_view end, const char* unclosed) {
        size_t found = text_.find(end, pos_ + 2);
        if (found == std::string_view::npos) return fail(pos_, unclosed);
        pos_ = found + end.size();
    }

    // Passes over the declaration without using it; entities declared there stay unknown to
    // reference(). A '>' ends it only outside quotes and brackets: in <!DOCTYPE a [<!ENTITY b
    // "]>">]> the first is quoted, the second is at depth 1, and the last one closes it.
    void documentType() {
        if (root_ || !open_.empty()) return fail(pos_, "a document type inside the document");
        size_t at = pos_;
        int depth = 0;
        char quote = 0;
        for (size_t i = pos_ + 2; i < text_.size(); ++i) {
            char c = text_[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == '>' && depth <= 0) {
                pos_ = i + 1;
                return;
            }
        }
        fail(at, "the document type is not closed");
    }

    // Moves pos_ past the name, or leaves it where it was when no name starts there.
    std::optional<std::string> name() {
        size_t start = pos_;
        if (pos_ >= text_.size() || !isNameStart(text_[pos_])) return std::nullopt;
        while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    void skipSpaces() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    }

    void endTag() {
        size_t at = pos_;
        pos_ += 2;
        std::optional<std::string> tag = name();
        if (!tag) return fail(at, "an end tag without a name");
        skipSpaces();
        if (pos_ >= text_.size() || text_[pos_] != '>') return fail(at, "the end tag </" + *tag + "> is not closed");
        ++pos_;
        if (open_.empty()) return fail(at, "</" + *tag + "> closes nothing");
        if (open_.back().name != *tag)
            return fail(at, "</" + *tag + "> where <" + open_.back().name + "> of line " +
                                std::to_string(open_.back().line) + " should be closed");
        // Taken off the stack before close() runs, because close() looks for the parent at the top
        // of it.
        XmlElement done = std::move(open_.back());
        open_.pop_back();
        close(std::move(done));
    }

    // Also serves empty elements, which were never on the stack. Once root_ is set, startTag
    // refuses any further element.
    void close(XmlElement element) {
        if (open_.empty())
            root_ = std::move(element);
        else
            open_.back().children.push_back(std::move(element));
    }

    void startTag() {
        size_t at = pos_;
        ++pos_;
        if (root_) return fail(at, "a second root element");
        XmlElement element;
        // Taken before the attributes are read, so a tag spread over several lines carries the
        // line of its '<'.
        element.line = lineAt(at);
        std::optional<std::string> tag = name();
        if (!tag) return fail(at, "'<' that starts no tag");
        element.name = std::move(*tag);
        for (;;) {
            size_t before = pos_;
            skipSpaces();
            if (pos_ >= text_.size()) return fail(at, "the tag <" + element.name + "> is not closed");
            if (text_[pos_] == '>' || startsWith("/>")) break;
            // White space must come before each attribute: <a b="1"c="2"> fails at c.
            if (pos_ == before) return fail(pos_, "no space before an attribute of <" + element.name + ">");
            if (!attribute(element)) return;
        }
        bool empty = text_[pos_] == '/';
        pos_ += empty ? 2 : 1;
        if (empty) return close(std::move(element));
        // An empty element has already returned above, so the limit counts only elements that stay
        // open.
        if (open_.size() >= deepestNesting) return fail(at, "elements nested too deeply");
        open_.push_back(std::move(element));
    }

    // Starts with pos_ on the first character of the name and leaves it just behind the closing
    // quote. When it returns false, a failure has been recorded.
    bool attribute(XmlElement& element) {
        size_t at = pos_;
        std::optional<std::string> key = name();
        if (!key) {
            fail(at, "a stray character in <" + element.name + ">");
            return false;
        }
        if (element.attribute(*key)) {
            fail(at, "the attribute " + *key + " twice in <" + element.name + ">");
            return false;
        }
        skipSpaces();
        if (pos_ >= text_.size() || text_[pos_] != '=') {
            fail(at, "the attribute " + *key + " has no value");
            return false;
        }
        ++pos_;
        skipSpaces();
        if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) {
            fail(at, "the value of " + *key + " is not quoted");
            return false;
        }
        char quote = text_[pos_++];
        // Only the quote that opened the value closes it, so the other kind may stand inside.
        size_t end = text_.find(quote, pos_);
        if (end == std::string_view::npos) {
            fail(at, "the value of " + *key + " is not closed");
            return false;
        }
        std::string_view raw = text_.substr(pos_, end - pos_);
        if (raw.find('<') != std::string_view::npos) {
            fail(at, "'<' in the value of " + *key);
            return false;
        }
        std::string value;
        // The offset lets a bad reference be reported on its own line when the value runs over
        // several.
        if (!decode(raw, pos_, value)) return false;
        pos_ = end + 1;
        element.attributes.emplace_back(std::move(*key), std::move(value));
        return true;
    }

    // Resolves the references in raw, which starts at offset.
    bool decode(std::string_view raw, size_t offset, std::string& out) {
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            size_t semicolon = raw.find(';', i);
            if (semicolon == std::string_view::npos) {
                fail(offset + i, "'&' that starts no reference");
                return false;
            }
            std::string_view ref = raw.substr(i + 1, semicolon - i - 1);
            if (!reference(ref, out)) {
                // The semicolon may be far away, so the message quotes at most 20 characters.
                fail(offset + i, "the reference &" + std::string(ref.substr(0, 20)) + "; is unknown");
                return false;
            }
            // The loop's own step then passes the semicolon: in "a&lt;b" i goes from 1 to 4 and on
            // to the b at 5. Resolved text is not scanned again, so "&amp;lt;" yields "&lt;".
            i = semicolon;
        }
        return true;
    }

    static bool reference(std::string_view ref, std::string& out) {
        if (!ref.empty() && ref[0] == '#') {
            std::optional<uint32_t> code = characterReference(ref.substr(1));
            if (!code) return false;
            appendUtf8(out, *code);
            return true;
        }
        for (const NamedEntity& e : namedEntities)
            if (ref == e.name) {
                out += e.value;
                return true;
            }
        return false;
    }

    // Only a view: the text must outlive the reader. The elements hold strings of their own.
    std::string_view text_;
    size_t pos_ = 0;
    // line_ is the line number at this position; the two change together in lineAt.
    size_t countedTo_ = 0;
    int line_ = 1;
    // Elements whose end tag is still to come, outermost first.
    std::vector<XmlElement> open_;
    std::optional<XmlElement> root_;
    std::optional<XmlError> error_;
};

}  // namespace

// Names are compared with their letter case. The pointer leads into this element and holds only
// while its attributes stay unchanged.
const std::string* XmlElement::attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return &v;
    return nullptr;
}

std::variant<XmlElement, XmlError> parseXml(std::string_view text) { return Reader(text).read(); }

}  // namespace sheets
