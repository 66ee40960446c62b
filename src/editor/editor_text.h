#pragma once
// An editor's text without any view: a gap buffer in the program's buffer area with its
// selection, the undo area at the top of the gap, and every way of walking it (characters,
// lines, words, columns) and searching it. Two conventions:
//   DOS text: CP437 bytes, a CR ends a line (CR LF counts as one character), a lone LF is a
//             glyph, tabs to multiples of eight;
//   UTF-8 text: the bytes of a Linux file as they are, an LF ends a line (a CR before it
//             belongs to the line end), a UTF-8 sequence is one character of its width, a byte
//             that is no part of valid UTF-8 one character of one column.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

enum class TextConvention : uint8_t { dos, utf8 };

// How large a text may grow, and how its block is sized: the holder of the text decides.
class TextBlockSizer {
public:
    // Makes room for at least n bytes (text and undo area); false when that is refused.
    virtual bool resizeBuffer(size_t n) = 0;

protected:
    ~TextBlockSizer() = default;
};

// What one replacement of the selection did, for the view to follow it.
struct TextChange {
    bool done = false;         // false: it did not fit, nothing changed
    size_t removedLines = 0;   // line ends in the replaced selection
    size_t insertedLines = 0;  // line ends in the inserted bytes
};

// The raw bytes as they stand: the text before the gap, then the text after it. Plain
// pointers, so that a signal handler can write them with write(2).
struct TextSpans {
    const uint8_t* before = nullptr;
    size_t beforeLength = 0;
    const uint8_t* after = nullptr;
    size_t afterLength = 0;
};

class EditorText {
public:
    EditorText(TextBlockSizer& sizer, TextConvention convention);
    ~EditorText();
    EditorText(const EditorText&) = delete;
    EditorText& operator=(const EditorText&) = delete;

    // ---- the block ----
    // A block of the given capacity in the buffer area; false when the area refuses.
    bool allocate(size_t capacity);
    void release();
    bool hasBuffer() const { return buffer_ != nullptr; }
    // Sets the block to exactly n bytes, keeping the text after the gap and the undo area at
    // its end; false leaves everything as it was.
    bool changeCapacity(size_t n);
    // The variable the buffer area keeps up to date; a block is reached through it only.
    uint8_t* const* holder() const { return &buffer_; }
    const uint8_t* buffer() const { return buffer_; }

    // ---- the bytes ----
    TextConvention convention() const { return convention_; }
    void setConvention(TextConvention c) { convention_ = c; }
    size_t length() const { return length_; }
    size_t capacity() const { return capacity_; }
    size_t gapLength() const { return capacity_ - length_; }
    size_t cursor() const { return cursor_; }
    size_t selectionStart() const { return selectionStart_; }
    size_t selectionEnd() const { return selectionEnd_; }
    bool hasSelection() const { return selectionStart_ != selectionEnd_; }
    size_t undoDeleted() const { return undoDeleted_; }
    size_t undoInserted() const { return undoInserted_; }
    size_t lineBreaks() const { return lineBreaks_; }  // line ends in the whole text
    size_t cursorLine() const { return cursorLine_; }  // line ends before the cursor

    size_t physicalOffset(size_t p) const { return p < cursor_ ? p : p + gapLength(); }
    uint8_t byteAt(size_t p) const { return buffer_[physicalOffset(p)]; }
    std::string bytes() const;
    std::string bytes(size_t start, size_t end) const;
    TextSpans spans() const;
    // The text from the cursor on lies in one piece.
    const uint8_t* afterCursor() const { return buffer_ + cursor_ + gapLength(); }
    // The bytes from p to pieceEnd(p) lie in one piece, from bytesAt(p) on.
    const uint8_t* bytesAt(size_t p) const { return buffer_ + physicalOffset(p); }
    size_t pieceEnd(size_t p) const { return p < cursor_ ? cursor_ : length_; }
    // How many of the n bytes from `bytes` on are plain, counted from the first. A plain byte
    // is a whole character of one column by itself, neither tab nor line end: walks take runs
    // of these without decoding them.
    size_t plainRun(const uint8_t* bytes, size_t n) const;
    // The undo bytes, at the top of the gap, in text order.
    std::string_view undoBytes() const;

    // The text of length bytes is expected at the end of the block: cursor and selection at 0,
    // no undo.
    void reset(size_t length);
    // Moves the gap to the new cursor (start or end); moving it gives up the undo area.
    void setSelection(size_t start, size_t end, bool cursorAtStart);
    // The single primitive that changes text: the selection is replaced by length bytes from
    // the block *source at offset, reached only after this block may have been resized.
    TextChange replaceSelection(const uint8_t* const* source, size_t offset, size_t length, bool allowUndo,
                                bool selectInserted);
    TextChange replaceSelection(std::string_view bytes, bool allowUndo, bool selectInserted);
    // Typed text removed and deleted text back, selected; nothing to undo: not done.
    TextChange undo();
    // The selection the next replacement takes, without moving the gap (the cursor stays).
    void extendSelectionTo(size_t end) { selectionEnd_ = end; }

    // ---- walking ----
    size_t lineStart(size_t p) const;
    size_t lineEnd(size_t p) const;
    size_t nextChar(size_t p) const;
    size_t prevChar(size_t p) const;
    size_t nextLine(size_t p) const { return nextChar(lineEnd(p)); }
    size_t prevLine(size_t p) const { return lineStart(prevChar(p)); }
    size_t nextWord(size_t p) const;
    size_t prevWord(size_t p) const;
    size_t moveByLines(size_t p, long count) const;
    // Columns from a line start: tabs to multiples of eight, a character its width. With a
    // column given, the walk starts at `from` standing in that column.
    long columnOf(size_t lineStartOffset, size_t p, long column = 0) const;
    size_t offsetAtColumn(size_t lineStartOffset, long column) const;
    bool isWordAt(size_t p) const;  // the character at p is a word character
    bool isLineEndAt(size_t p) const;

    // One character from p for display: its code (Unicode; for DOS text the byte), its
    // bytes, its columns at the given column, and whether it is a bad byte of UTF-8 text.
    struct Glyph {
        char32_t ch = 0;
        size_t length = 1;
        int columns = 1;
        bool bad = false;
        bool tab = false;
        bool lineEnd = false;
    };
    Glyph glyphAt(size_t p, long column) const;

    // ---- searching ----
    // The first hit at or after `from`: exact bytes, or with case folded (DOS: a-z only;
    // UTF-8: by Unicode); with wholeWords no word character directly before or after.
    struct Hit {
        size_t start;
        size_t end;
    };
    std::optional<Hit> find(std::string_view pattern, size_t from, bool caseSensitive, bool wholeWords) const;

    // ---- conventions ----
    // The bytes a line break inserts: CR LF in DOS text; in UTF-8 text the line end the text
    // already uses (CR LF when its first one is, else LF).
    std::string lineBreakBytes() const;
    // A typed character as this text's bytes; nothing when the convention cannot hold it.
    std::optional<std::string> charBytes(char32_t ch) const;

private:
    static const std::array<std::array<bool, 256>, 2> plainBytes;  // by convention

    size_t countLineBreaks(size_t physicalStart, size_t n) const;
    std::optional<size_t> lastByteBefore(size_t p, uint8_t byte) const;
    void moveGapTo(size_t p);
    char32_t charAt(size_t p, size_t* length, bool* bad) const;

    TextBlockSizer& sizer_;
    TextConvention convention_;
    uint8_t* buffer_ = nullptr;
    size_t capacity_ = 0;
    size_t length_ = 0;
    size_t cursor_ = 0;
    size_t selectionStart_ = 0;
    size_t selectionEnd_ = 0;
    size_t undoDeleted_ = 0;
    size_t undoInserted_ = 0;
    size_t lineBreaks_ = 0;
    size_t cursorLine_ = 0;
};

// The index of the first full occurrence of pattern in block[0, size); none for an empty
// pattern or block.
std::optional<size_t> scanExact(const uint8_t* block, size_t size, std::string_view pattern);
// The same with a ... z matched to A ... Z; every other byte must match exactly.
std::optional<size_t> scanIgnoreCase(const uint8_t* block, size_t size, std::string_view pattern);

// Bytes that form words in DOS text: digits, ASCII letters and the underscore; no umlaut is one.
extern const std::array<bool, 256> wordChars;
inline bool isWordChar(uint8_t ch) { return wordChars[ch]; }

// Bytes of one convention as the other's: DOS to UTF-8 takes each CP437 letter's character
// and a line end as the target's; UTF-8 to DOS needs a CP437 letter for every character and
// gives nothing when one has none (or a byte is no UTF-8).
std::optional<std::string> convertText(std::string_view bytes, TextConvention from, const EditorText& to);

}  // namespace editor
