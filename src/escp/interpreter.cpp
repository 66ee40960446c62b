#include "escp/interpreter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "escp/national_characters.h"
#include "escp/paper.h"

namespace escp {
namespace {

// Multiplies before dividing: 7 / 120 on its own would be 0 in integer arithmetic.
constexpr Units inch(int numerator, int denominator) { return unitsPerInch * numerator / denominator; }

constexpr Units picaWidth = inch(1, 10);
constexpr Units eliteWidth = inch(1, 12);
constexpr Units fifteenWidth = inch(1, 15);
constexpr Units condensedWidth = inch(7, 120);  // 17.1 characters per inch
constexpr Units condensedEliteWidth = inch(1, 20);
constexpr Units cellHeight = inch(1, 6);
constexpr Units defaultLineSpacing = inch(1, 6);
constexpr Units graphicsUnit = inch(1, 120);  // ESC SP and ESC backslash
constexpr Units absoluteUnit = inch(1, 60);   // ESC $
constexpr Units fineFeed = inch(1, 216);      // ESC 3, ESC J, ESC j
constexpr Units underlineThickness = cellHeight / 16;

// Column pitch of each bit-image density (ESC * m); 9-pin printers know 0 to 7.
constexpr std::array<Units, 8> densityPitch = {inch(1, 60), inch(1, 120), inch(1, 120), inch(1, 240),
                                               inch(1, 80), inch(1, 72),  inch(1, 90),  inch(1, 144)};

// Control codes that become printable characters under ESC I 1.
bool printableUnderControlMode(uint8_t c) {
    // Codes such as 9 to 15, 24 and 27 are left out and keep their function, so tabs, line ends
    // and ESC still work in that mode.
    return c <= 6 || c == 16 || c == 17 || (c >= 21 && c <= 23) || c == 25 || c == 26 || c >= 28;
}

// Block and box characters print upright in italic mode.
bool graphicCharacter(uint8_t c) { return c >= 176 && c <= 223; }

// Reads the job byte by byte as it comes; a code that needs more than is left is a truncated
// code. Only what a code still needs is held, so memory does not grow with the job.
class ByteReader {
public:
    explicit ByteReader(JobSource& source) : source_(source) {}
    bool atEnd() { return !fill(1); }
    // Whether n more bytes are to come (reading ahead as far as that).
    bool has(size_t n) { return fill(n); }
    uint8_t next() {
        if (!fill(1)) return 0;
        ++consumed_;
        return static_cast<uint8_t>(buffer_[pos_++]);
    }
    // Up to n bytes; valid until the next call.
    std::string_view take(size_t n) {
        fill(n);
        std::string_view part = std::string_view(buffer_).substr(pos_, n);
        pos_ += part.size();
        consumed_ += part.size();
        return part;
    }
    void skipToEnd() {
        while (fill(1)) {
            consumed_ += buffer_.size() - pos_;
            pos_ = buffer_.size();
        }
    }
    // Bytes of the job read so far.
    uint64_t consumed() const { return consumed_; }

private:
    static constexpr size_t chunk = 64 * 1024;

    bool fill(size_t n) {
        while (buffer_.size() - pos_ < n && !ended_) {
            buffer_.erase(0, pos_);
            pos_ = 0;
            const size_t had = buffer_.size();
            buffer_.resize(had + std::max(chunk, n - had));
            const size_t got = source_.read(buffer_.data() + had, buffer_.size() - had);
            buffer_.resize(had + got);
            ended_ = got == 0;
        }
        return buffer_.size() - pos_ >= n;
    }

    JobSource& source_;
    std::string buffer_;
    size_t pos_ = 0;
    uint64_t consumed_ = 0;
    bool ended_ = false;
};

class Printer {
public:
    Printer(JobSource& source, PageSink& sink, CopyStarts* starts) : in_(source), paper_(sink), starts_(starts) {}

    JobCounts run() {
        while (!paper_.stopped() && !in_.atEnd()) {
            noteCopyStarts();
            step(in_.next());
        }
        noteCopyStarts(true);
        paper_.finish();
        JobCounts counts;
        counts.unknownCodes = unknown_;
        counts.truncatedCodes = truncated_;
        counts.pages = paper_.pagesDone();
        counts.stopped = paper_.stopped();
        return counts;
    }

private:
    // Where the paper is when the job reaches a copy's first byte: known before the page
    // holding it goes to the sink.
    void noteCopyStarts(bool jobEnded = false) {
        if (!starts_) return;
        while (starts_->positions.size() < starts_->offsets.size() &&
               (jobEnded || starts_->offsets[starts_->positions.size()] <= in_.consumed()))
            starts_->positions.push_back({paper_.pagesDone(), paper_.y()});
    }

    // The state ESC @ puts back by assigning a fresh Modes, so a default here is also the reset
    // value. x_ and deselected_ lie outside and outlast a reset.
    struct Modes {
        bool elite = false, fifteen = false, condensed = false, doubleWidth = false;
        bool oneLineDoubleWidth = false, doubleHeight = false;
        bool bold = false, doubleStrike = false, italic = false, underline = false;
        bool superscript = false, subscript = false, letterQuality = false;
        bool controlCodesPrintable = false;
        int nationalSet = 0;
        Units extraSpace = 0;
        Units lineSpacing = defaultLineSpacing;
        Units leftMargin = 0;
        Units rightMargin = paperWidth;
        std::vector<Units> tabStops;                   // empty: every eight characters
        std::vector<Units> verticalTabs;               // from the top of the form
        std::array<int, 4> reassigned = {0, 1, 2, 3};  // densities of ESC K, L, Y, Z
    };

    using Handler = void (Printer::*)();
    struct EscCode {
        uint8_t code;
        Handler run;
    };
    static const EscCode escCodes[];

    // --- sizes and the modes that exclude each other ---------------------------------------
    // What a character is printed with when modes meet that the needles cannot combine. The
    // printer keeps every mode that was selected and drops one only while the other is on.
    //   Epson LX-86 User's Manual, "Master Select", p. 46 (the LX-80 User's Manual has the
    //   same list): emphasized cannot combine with condensed or elite; emphasized with elite
    //   prints elite, emphasized with condensed prints emphasized (pica), all three print
    //   condensed elite. LX-86 User's Manual p. 40: emphasized works only in draft pica and in
    //   NLQ (in elite and condensed the dots are too close to be struck twice).
    //   Epson EX-800/EX-1000 User's Manual p. 5-3: condensed elite (160 characters on an
    //   8-inch line); while NLQ is in use, double-strike is ignored (NLQ takes two passes).
    //   Epson ESC/P Reference Manual, ESC SI (p. C-136 of the edition in the Stylus Pro XL+
    //   manual): condensed is ignored while 15 cpi is selected.
    struct PrintModes {
        Units pitch = picaWidth;
        bool bold = false, doubleStrike = false;
    };
    PrintModes printModes() const {
        PrintModes p;
        const bool draft = !m_.letterQuality;
        bool condensed = m_.condensed && !m_.fifteen;
        p.bold = m_.bold;
        if (draft && m_.bold && (m_.elite || condensed)) {
            if (m_.elite)
                p.bold = false;  // elite wins over emphasized, and takes condensed along
            else
                condensed = false;  // emphasized wins over condensed alone
        }
        p.doubleStrike = m_.doubleStrike && draft;
        if (m_.elite)
            p.pitch = condensed ? condensedEliteWidth : eliteWidth;
        else if (m_.fifteen)
            p.pitch = fifteenWidth;
        else
            p.pitch = condensed ? condensedWidth : picaWidth;
        return p;
    }
    Units pitch() const { return printModes().pitch; }
    Units glyphWidth() const { return pitch() * ((m_.doubleWidth || m_.oneLineDoubleWidth) ? 2 : 1); }
    Units advance() const { return glyphWidth() + m_.extraSpace; }

    // --- parameters ---------------------------------------------------------------------
    // The next parameter byte; nullopt (and counted) when the job ends first.
    std::optional<uint8_t> param() {
        if (in_.atEnd()) {
            ++truncated_;
            return std::nullopt;
        }
        return in_.next();
    }
    static bool on(uint8_t n) { return (n & 1) != 0; }  // 0/1 and '0'/'1' both work

    // --- text -----------------------------------------------------------------------------
    void printCharacter(uint8_t c) {
        if (m_.nationalSet != 0 && c < 128) c = nationalCharacter(m_.nationalSet, c);
        // Tests the glyph without its extra space, so that space may reach past the right margin.
        // newLine() can end one-line double width, which is why the mark's width is measured after
        // it.
        if (x_ + glyphWidth() > m_.rightMargin) newLine();
        TextMark mark;
        mark.x = x_;
        mark.y = paper_.y();
        mark.width = glyphWidth();
        mark.height = cellHeight * (m_.doubleHeight ? 2 : 1);
        mark.code = c;
        mark.style = textStyle(c);
        paper_.add(mark);
        if (m_.underline) {
            // The rule spans advance(), not the glyph alone, so underlined characters with extra
            // space between them join into an unbroken line.
            paper_.add(RuleMark{x_, mark.y + mark.height - underlineThickness, advance(), underlineThickness});
        }
        x_ += advance();
    }

    uint16_t textStyle(uint8_t c) const {
        uint16_t s = 0;
        const PrintModes p = printModes();
        if (m_.letterQuality) s |= styleLetterQuality;
        if (p.bold) s |= styleBold;
        if (p.doubleStrike) s |= styleDoubleStrike;
        if (m_.italic && !graphicCharacter(c)) s |= styleItalic;
        if (m_.superscript) s |= styleSuperscript;
        if (m_.subscript) s |= styleSubscript;
        return s;
    }

    void carriageReturn() { x_ = m_.leftMargin; }
    void newLine() {
        carriageReturn();
        paper_.feed(m_.lineSpacing);
        m_.oneLineDoubleWidth = false;
    }

    void horizontalTab() {
        Units from = x_ - m_.leftMargin;
        Units to = -1;
        if (m_.tabStops.empty()) {
            Units every = 8 * advance();
            // Whole tab widths passed, plus one: in pica a tab is 8/10 inch, so 3/10 goes to 8/10
            // and exactly 8/10 goes to 16/10.
            to = (from / every + 1) * every;
        } else {
            for (Units stop : m_.tabStops)
                if (stop > from) {
                    to = stop;
                    break;
                }
        }
        if (to >= 0 && m_.leftMargin + to < m_.rightMargin) x_ = m_.leftMargin + to;
    }

    void verticalTab() {
        for (Units stop : m_.verticalTabs)
            if (stop > paper_.y()) {
                carriageReturn();
                paper_.feed(stop - paper_.y());
                return;
            }
        // With no stops set the code acts as a line feed; with stops set but none below the
        // current row, it moves to the next form.
        if (m_.verticalTabs.empty())
            newLine();
        else
            formFeed();
    }

    void formFeed() {
        carriageReturn();
        paper_.formFeed();
        m_.oneLineDoubleWidth = false;
    }

    // --- the byte loop ----------------------------------------------------------------------
    void step(uint8_t c) {
        // While deselected, bytes are dropped unread, ESC codes included, until 0x11. This stands
        // before the printable test, so 0x11 selects the printer again even under ESC I 1.
        if (deselected_) {
            if (c == 0x11) deselected_ = false;
            return;
        }
        if (c >= 32 && c != 127) return printCharacter(c);
        if (m_.controlCodesPrintable && printableUnderControlMode(c)) return printCharacter(c);
        switch (c) {
        case 0x00:
        case 0x07:
        case 0x18:
        case 0x7F: return;  // NUL, bell, cancel line, delete
        // Moves by the present character width, not that of the character last printed, and stops
        // at the left margin.
        case 0x08: x_ = std::max(m_.leftMargin, x_ - advance()); return;
        case 0x09: return horizontalTab();
        case 0x0A: return newLine();
        case 0x0B: return verticalTab();
        case 0x0C: return formFeed();
        case 0x0D: return carriageReturn();
        case 0x0E: m_.oneLineDoubleWidth = true; return;
        case 0x0F: m_.condensed = true; return;
        case 0x11: return;
        case 0x12: m_.condensed = false; return;
        case 0x13: deselected_ = true; return;
        case 0x14: m_.oneLineDoubleWidth = false; return;
        case 0x1B: return escape();
        default: ++unknown_; return;
        }
    }

    void escape() {
        auto code = param();
        if (!code) return;
        // The table ends with a null handler. An unknown code is counted and the job goes on with
        // the byte after it.
        for (const EscCode* e = escCodes; e->run; ++e)
            if (e->code == *code) return (this->*(e->run))();
        ++unknown_;
    }

    // --- ESC codes, one small handler each ------------------------------------------------
    void reset() {
        m_ = Modes{};
        // Page length and perforation skip live in the paper, so they need resetting apart from
        // the modes.
        paper_.setPageLength(defaultPageLength);
        paper_.setPerforationSkip(0);
    }
    void ignoreOne() { param(); }
    void nothing() {}

    // Condensed stays as it was: with it on, pitch() gives 7/120 inch after ESC P instead of 1/10.
    void pica() { m_.elite = m_.fifteen = false; }
    void elite() {
        m_.elite = true;
        m_.fifteen = false;
    }
    void fifteen() {
        m_.fifteen = true;
        m_.elite = false;
    }
    void condensedOn() { m_.condensed = true; }
    void oneLineWide() { m_.oneLineDoubleWidth = true; }
    void expanded() {
        if (auto n = param()) {
            m_.doubleWidth = on(*n);
            // Cleared in both cases, so ESC W 0 also ends a double width begun by 0x0E.
            m_.oneLineDoubleWidth = false;
        }
    }
    void doubleHeight() {
        if (auto n = param()) m_.doubleHeight = on(*n);
    }
    void boldOn() { m_.bold = true; }
    void boldOff() { m_.bold = false; }
    void strikeOn() { m_.doubleStrike = true; }
    void strikeOff() { m_.doubleStrike = false; }
    void italicOn() { m_.italic = true; }
    void italicOff() { m_.italic = false; }
    void underline() {
        if (auto n = param()) m_.underline = on(*n);
    }
    void letterQuality() {
        if (auto n = param()) m_.letterQuality = on(*n);
    }
    void script() {
        if (auto n = param()) {
            // An even parameter selects superscript, an odd one subscript, so the two are never on
            // together.
            m_.superscript = !on(*n);
            m_.subscript = on(*n);
        }
    }
    void scriptOff() { m_.superscript = m_.subscript = false; }
    void masterSelect() {
        auto n = param();
        if (!n) return;
        // Bits that are 0 switch their mode off, so the byte replaces the former choice. 0x21 sets
        // elite and double width, 2/12 inch per character, with bold, italic and the other modes
        // listed here off.
        m_.elite = (*n & 0x01) != 0;
        m_.fifteen = false;
        m_.condensed = (*n & 0x04) != 0;
        m_.bold = (*n & 0x08) != 0;
        m_.doubleStrike = (*n & 0x10) != 0;
        m_.doubleWidth = (*n & 0x20) != 0;
        m_.italic = (*n & 0x40) != 0;
        m_.underline = (*n & 0x80) != 0;
    }
    void characterSpace() {
        if (auto n = param()) m_.extraSpace = *n * graphicsUnit;
    }
    void nationalSet() {
        if (auto n = param()) m_.nationalSet = *n;
    }
    void controlCodes() {
        if (auto n = param()) m_.controlCodesPrintable = on(*n);
    }

    void spacingEighth() { m_.lineSpacing = inch(1, 8); }
    void spacingSevenSeventyTwo() { m_.lineSpacing = inch(7, 72); }
    void spacingSixth() { m_.lineSpacing = defaultLineSpacing; }
    void spacingFine() {
        // 36 gives 36/216 = 1/6 inch, the default spacing.
        if (auto n = param()) m_.lineSpacing = *n * fineFeed;
    }
    void spacingSeventyTwo() {
        if (auto n = param()) m_.lineSpacing = *n * dotPitch;
    }
    void feedFine() {
        if (auto n = param()) paper_.feed(*n * fineFeed);
    }
    void reverseFine() {
        if (auto n = param()) paper_.reverseFeed(*n * fineFeed);
    }

    void pageLength() {
        auto n = param();
        if (!n) return;
        // Lines are turned into a length at once: 66 at the default 1/6 inch gives 11 inches, and
        // a later spacing change does not alter it. A 0 announces a second byte in inches,
        // accepted from 1 to 22.
        if (*n != 0) return paper_.setPageLength(*n * m_.lineSpacing);
        auto inches = param();
        if (inches && *inches > 0 && *inches <= 22) paper_.setPageLength(*inches * unitsPerInch);
    }
    void skipPerforation() {
        if (auto n = param()) paper_.setPerforationSkip(*n * m_.lineSpacing);
    }
    void noPerforationSkip() { paper_.setPerforationSkip(0); }

    void leftMargin() {
        auto n = param();
        if (!n) return;
        // Counts columns of the plain pitch, without double width or extra space: 10 in pica is 1
        // inch from the paper's edge.
        Units at = *n * pitch();
        if (at < m_.rightMargin) m_.leftMargin = at;
        // A position left of the new margin moves to it, which keeps x_ from falling below the
        // left margin; one further right stays.
        x_ = std::max(x_, m_.leftMargin);
    }
    void rightMargin() {
        auto n = param();
        if (!n) return;
        Units at = *n * pitch();
        if (at > m_.leftMargin && at <= paperWidth) m_.rightMargin = at;
    }
    void absolutePosition() {
        auto lo = param();
        // The second byte is asked for only if the first one came, so a cut-off code is counted
        // once.
        auto hi = lo ? param() : std::nullopt;
        if (!hi) return;
        // 44 and 1 make 44 + 256 = 300 sixtieths, 5 inches right of the left margin. A target at
        // or beyond the right margin is ignored.
        Units at = m_.leftMargin + (*lo + 256 * *hi) * absoluteUnit;
        if (at < m_.rightMargin) x_ = at;
    }
    void relativePosition() {
        auto lo = param();
        auto hi = lo ? param() : std::nullopt;
        if (!hi) return;
        // The two bytes form a signed 16-bit number: 0xC4, 0xFF is 0xFFC4 = -60, a move of half an
        // inch to the left.
        auto steps = static_cast<int16_t>(*lo | (*hi << 8));
        Units at = x_ + steps * graphicsUnit;
        if (at >= m_.leftMargin && at < m_.rightMargin) x_ = at;
    }

    // Stops listed up to a 0 or one not above the one before; at most 32.
    std::optional<std::vector<uint8_t>> stopList() {
        std::vector<uint8_t> stops;
        for (;;) {
            auto n = param();
            if (!n) return std::nullopt;
            if (*n == 0) return stops;
            // The byte that ends the list is consumed with it: 10, 20, 5 gives the stops 10 and
            // 20, and 5 does not print. Beyond 32 stops the list is still read to its end but no
            // longer stored.
            if (!stops.empty() && *n <= stops.back()) return stops;
            if (stops.size() < 32) stops.push_back(*n);
        }
    }
    void setTabs() {
        auto stops = stopList();
        if (!stops) return;
        // Stored as distances from the left margin at the present character width, so a later
        // pitch change leaves them where they are. An empty list restores the tab every eight
        // characters.
        m_.tabStops.clear();
        for (uint8_t s : *stops) m_.tabStops.push_back(s * advance());
    }
    void setVerticalTabs() {
        auto stops = stopList();
        if (!stops) return;
        m_.verticalTabs.clear();
        for (uint8_t s : *stops) m_.verticalTabs.push_back(s * m_.lineSpacing);
    }
    void channelTabs() {
        // The channel number is read and dropped; the stops apply whatever its value.
        if (param()) setVerticalTabs();
    }
    void tabIncrement() {
        auto kind = param();
        auto n = kind ? param() : std::nullopt;
        if (!n || *n == 0) return;
        std::vector<Units>& tabs = (*kind & 1) ? m_.verticalTabs : m_.tabStops;
        Units step = (*kind & 1) ? *n * m_.lineSpacing : *n * advance();
        tabs.clear();
        for (Units at = step; tabs.size() < 32; at += step) tabs.push_back(at);
    }
    void skip() {
        auto kind = param();
        auto n = kind ? param() : std::nullopt;
        if (!n) return;
        if (*kind & 1) {
            for (int i = 0; i < *n; ++i) newLine();
        } else {
            x_ = std::min(m_.rightMargin, x_ + *n * advance());
        }
    }

    // --- bit-image graphics -------------------------------------------------------------------
    void graphicsK() { graphics(m_.reassigned[0], 1); }
    void graphicsL() { graphics(m_.reassigned[1], 1); }
    void graphicsY() { graphics(m_.reassigned[2], 1); }
    void graphicsZ() { graphics(m_.reassigned[3], 1); }
    void graphicsSelect() {
        if (auto m = param()) graphics(*m, 1);
    }
    void graphicsNineNeedles() {
        // Other densities go on as -1, so graphics() still consumes their data and counts the code
        // as unknown.
        if (auto m = param()) graphics(*m <= 1 ? *m : -1, 2);
    }
    void reassign() {
        auto which = param();
        auto density = which ? param() : std::nullopt;
        if (!density) return;
        static constexpr char letters[] = "KLYZ";
        // ESC ? K with the byte value 3 makes ESC K print at density 3, 1/240 inch per column.
        // Another letter or a density above 7 changes nothing.
        for (int i = 0; i < 4; ++i)
            if (*which == static_cast<uint8_t>(letters[i]) && *density < densityPitch.size())
                m_.reassigned[static_cast<size_t>(i)] = *density;
    }

    // Columns of one pass: bytesPerColumn 1 for eight needles, 2 for nine.
    void graphics(int density, int bytesPerColumn) {
        auto lo = param();
        auto hi = lo ? param() : std::nullopt;
        if (!hi) return;
        // The length counts columns, not bytes: 44 and 1 with two bytes per column make 300
        // columns and 600 bytes.
        size_t count = static_cast<size_t>(*lo + 256 * *hi);
        size_t length = count * static_cast<size_t>(bytesPerColumn);
        bool complete = in_.has(length);
        // Taken before the density is checked, so the data of an unknown density is not printed as
        // text. A job that ends early still draws the whole columns that came.
        std::string_view data = in_.take(length);
        if (!complete) ++truncated_;
        if (density < 0 || density >= static_cast<int>(densityPitch.size())) {
            ++unknown_;
            return;
        }
        GraphicsMark mark;
        mark.x = x_;
        mark.y = paper_.y();
        mark.pitch = densityPitch[static_cast<size_t>(density)];
        mark.dotWidth = std::min(mark.pitch, dotPitch);
        mark.needles = bytesPerColumn == 2 ? 9 : 8;
        size_t columns = data.size() / static_cast<size_t>(bytesPerColumn);
        for (size_t i = 0; i < columns; ++i) {
            if (x_ + mark.pitch > m_.rightMargin) break;  // beyond the margin nothing prints
            auto first = static_cast<uint8_t>(data[i * static_cast<size_t>(bytesPerColumn)]);
            uint16_t column = first;
            if (bytesPerColumn == 2) {
                auto second = static_cast<uint8_t>(data[i * 2 + 1]);
                // The second byte gives just its top bit, for the ninth needle: 0x81 and 0x80 make
                // 0x102 | 1 = 0x103.
                column = static_cast<uint16_t>((first << 1) | (second >> 7));
            }
            mark.columns.push_back(column);
            x_ += mark.pitch;
        }
        if (!mark.columns.empty()) paper_.add(std::move(mark));
    }

    // --- codes that carry data this printer does not draw -----------------------------------------
    // ESC & 0 n m: the characters n to m, each an attribute byte and 11 columns.
    void defineCharacters() {
        auto zero = param();
        auto first = zero ? param() : std::nullopt;
        auto last = first ? param() : std::nullopt;
        if (!last) return;
        // 'A' to 'C' gives (67 - 65 + 1) * 12 = 36 bytes; a reversed range carries none.
        size_t length = *last >= *first ? (size_t{*last} - *first + 1) * 12 : 0;
        if (!in_.has(length)) {
            ++truncated_;
            // What is left is a fragment of the definition, so it is dropped instead of printed.
            in_.skipToEnd();
            return;
        }
        in_.take(length);
    }
    void copyCharacters() {
        // Tests whether a byte came, not its value, so a 0 does not cut the three parameters
        // short.
        if (param() && param()) param();
    }
    // ESC ( c with a two-byte length: the newer printers' extended codes, not this printer's.
    void extendedCode() {
        auto c = param();
        auto lo = c ? param() : std::nullopt;
        auto hi = lo ? param() : std::nullopt;
        if (!hi) return;
        size_t length = size_t{*lo} + 256 * size_t{*hi};
        if (!in_.has(length)) {
            ++truncated_;
            in_.skipToEnd();
            return;
        }
        in_.take(length);
        ++unknown_;
    }

    ByteReader in_;
    Paper paper_;
    CopyStarts* starts_;
    Modes m_;
    Units x_ = 0;
    bool deselected_ = false;
    int unknown_ = 0;
    int truncated_ = 0;
};

// escape() walks this table to the entry with the null handler, so that one must stay last and no
// real entry may have a null handler.
const Printer::EscCode Printer::escCodes[] = {
    {'@', &Printer::reset},
    {'P', &Printer::pica},
    {'M', &Printer::elite},
    {'g', &Printer::fifteen},
    {0x0F, &Printer::condensedOn},
    {0x0E, &Printer::oneLineWide},
    {'W', &Printer::expanded},
    {'w', &Printer::doubleHeight},
    {'E', &Printer::boldOn},
    {'F', &Printer::boldOff},
    {'G', &Printer::strikeOn},
    {'H', &Printer::strikeOff},
    {'4', &Printer::italicOn},
    {'5', &Printer::italicOff},
    {'-', &Printer::underline},
    {'x', &Printer::letterQuality},
    {'S', &Printer::script},
    {'T', &Printer::scriptOff},
    {'!', &Printer::masterSelect},
    {' ', &Printer::characterSpace},
    {'R', &Printer::nationalSet},
    {'I', &Printer::controlCodes},
    {'0', &Printer::spacingEighth},
    {'1', &Printer::spacingSevenSeventyTwo},
    {'2', &Printer::spacingSixth},
    {'3', &Printer::spacingFine},
    {'A', &Printer::spacingSeventyTwo},
    {'J', &Printer::feedFine},
    {'j', &Printer::reverseFine},
    {'C', &Printer::pageLength},
    {'N', &Printer::skipPerforation},
    {'O', &Printer::noPerforationSkip},
    {'l', &Printer::leftMargin},
    {'Q', &Printer::rightMargin},
    {'$', &Printer::absolutePosition},
    {'\\', &Printer::relativePosition},
    {'D', &Printer::setTabs},
    {'B', &Printer::setVerticalTabs},
    {'b', &Printer::channelTabs},
    {'e', &Printer::tabIncrement},
    {'f', &Printer::skip},
    {'K', &Printer::graphicsK},
    {'L', &Printer::graphicsL},
    {'Y', &Printer::graphicsY},
    {'Z', &Printer::graphicsZ},
    {'*', &Printer::graphicsSelect},
    {'^', &Printer::graphicsNineNeedles},
    {'?', &Printer::reassign},
    {'&', &Printer::defineCharacters},
    {':', &Printer::copyCharacters},
    {'(', &Printer::extendedCode},
    // Accepted without a change to the picture: print direction, speed, paper-end sensor,
    // typeface, proportional and justified print, character table, colour, immediate print,
    // the sheet feeder, the vertical-tab channel, user-defined characters, upper control codes.
    {'U', &Printer::ignoreOne},
    {'s', &Printer::ignoreOne},
    {'<', &Printer::nothing},
    {'8', &Printer::nothing},
    {'9', &Printer::nothing},
    {'k', &Printer::ignoreOne},
    {'p', &Printer::ignoreOne},
    {'a', &Printer::ignoreOne},
    {'t', &Printer::ignoreOne},
    {'r', &Printer::ignoreOne},
    {'i', &Printer::ignoreOne},
    {0x19, &Printer::ignoreOne},
    {'/', &Printer::ignoreOne},
    {'%', &Printer::ignoreOne},
    {'m', &Printer::ignoreOne},
    {'6', &Printer::nothing},
    {'7', &Printer::nothing},
    {0, nullptr},
};

}  // namespace

JobCounts interpretJob(JobSource& source, PageSink& pages, CopyStarts* starts) {
    return Printer(source, pages, starts).run();
}

PrintedJob interpretJob(std::string_view bytes) {
    StringSource source(bytes);
    PageCollector collector;
    const JobCounts counts = interpretJob(source, collector);
    PrintedJob job;
    job.pages = std::move(collector.pages);
    job.unknownCodes = counts.unknownCodes;
    job.truncatedCodes = counts.truncatedCodes;
    return job;
}

size_t StringSource::read(char* buffer, size_t size) {
    const size_t n = std::min(size, bytes_.size());
    std::copy_n(bytes_.data(), n, buffer);
    bytes_.remove_prefix(n);
    return n;
}

}  // namespace escp
