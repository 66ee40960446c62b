// The gap buffer: its block, the selection, and the one primitive that changes text.
#include "editor/editor_text.h"

#include <algorithm>
#include <cstring>

#include "editor/buffer_area.h"
#include "text/byte_count.h"

namespace editor {

EditorText::EditorText(TextBlockSizer& sizer, TextConvention convention) : sizer_(sizer), convention_(convention) {}

EditorText::~EditorText() { release(); }

// The area gets the address of buffer_, not its value, so resizing can move the block. On failure
// the block is given back and capacity_ stays as it was.
bool EditorText::allocate(size_t capacity) {
    BufferArea& area = editorBufferArea();
    if (!area.allocate(&buffer_)) return false;
    if (!area.resize(&buffer_, capacity)) {
        area.release(&buffer_);
        return false;
    }
    capacity_ = capacity;
    return true;
}

void EditorText::release() {
    if (buffer_) editorBufferArea().release(&buffer_);
}

// Resizes the block and keeps the tail, meaning the undo bytes and the text after the cursor, at
// its end. n must hold the text and the undo bytes.
bool EditorText::changeCapacity(size_t n) {
    if (n == capacity_) return true;
    if (!buffer_) return false;
    BufferArea& area = editorBufferArea();
    // Growth comes before the move and shrinking after it, so the tail always lies inside the
    // block. With length 10, cursor 4, 2 undo bytes and capacity 20 growing to 30, 8 bytes move
    // from offset 12 to 22.
    if (n > capacity_ && !area.resize(&buffer_, n)) return false;
    const size_t tail = length_ - cursor_ + undoDeleted_;
    std::memmove(buffer_ + n - tail, buffer_ + capacity_ - tail, tail);
    if (n < capacity_) area.resize(&buffer_, n);
    capacity_ = n;
    return true;
}

std::string EditorText::bytes() const { return bytes(0, length_); }

// Joins the parts on both sides of the gap: with the cursor at 4, bytes 2 to 7 are two from before
// it and three from behind. end is not clamped and must not exceed the text length.
std::string EditorText::bytes(size_t start, size_t end) const {
    std::string s;
    if (!buffer_ || start >= end) return s;
    s.reserve(end - start);
    if (start < cursor_) s.append(reinterpret_cast<const char*>(buffer_) + start, std::min(end, cursor_) - start);
    if (end > cursor_) {
        const size_t from = std::max(start, cursor_);
        s.append(reinterpret_cast<const char*>(buffer_) + physicalOffset(from), end - from);
    }
    return s;
}

TextSpans EditorText::spans() const {
    if (!buffer_) return {};
    return TextSpans{buffer_, cursor_, afterCursor(), length_ - cursor_};
}

// The deleted bytes sit at the end of the gap, right before the text after the cursor. The view
// points into the block, so a change of the text can invalidate it.
std::string_view EditorText::undoBytes() const {
    if (!buffer_) return {};
    return {reinterpret_cast<const char*>(afterCursor()) - undoDeleted_, undoDeleted_};
}

// Takes an offset in the block, not in the text, and the range must not run across the gap. A DOS
// line end, CR LF, counts once by its CR.
size_t EditorText::countLineBreaks(size_t physicalStart, size_t n) const {
    if (n == 0) return 0;
    const uint8_t lineByte = convention_ == TextConvention::dos ? '\r' : '\n';
    return text::countByte(buffer_ + physicalStart, n, lineByte);
}

// Expects the text already at the end of the block, since a cursor at 0 puts the whole gap in
// front. length_ is set first because gapLength depends on it.
void EditorText::reset(size_t length) {
    length_ = length;
    selectionStart_ = selectionEnd_ = cursor_ = 0;
    undoDeleted_ = undoInserted_ = 0;
    cursorLine_ = 0;
    lineBreaks_ = buffer_ ? countLineBreaks(gapLength(), length) : 0;
}

void EditorText::moveGapTo(size_t p) {
    // The line ends passed are counted on the shorter side of p: to the end of a large text
    // (or back to its start) none are.
    if (p > cursor_) {
        const size_t n = p - cursor_;
        const size_t rest = length_ - p;
        // Counted before the bytes move. In a text of 1000 bytes, going from 100 to 990 scans the
        // last 10 bytes and subtracts from the total, instead of scanning 890.
        cursorLine_ = n <= rest ? cursorLine_ + countLineBreaks(cursor_ + gapLength(), n)
                                : lineBreaks_ - countLineBreaks(p + gapLength(), rest);
        std::memmove(buffer_ + cursor_, buffer_ + cursor_ + gapLength(), n);
    } else {
        const size_t n = cursor_ - p;
        cursorLine_ = n <= p ? cursorLine_ - countLineBreaks(p, n) : countLineBreaks(0, p);
        std::memmove(buffer_ + p + gapLength(), buffer_ + p, n);
    }
    cursor_ = p;
    // the text deleted at the old place no longer belongs to any edit
    undoDeleted_ = undoInserted_ = 0;
    sizer_.resizeBuffer(length_);
}

// Leaves the cursor at one end of the selection, which replaceSelection relies on. If the cursor
// is already there the gap stays, and so does the undo.
void EditorText::setSelection(size_t start, size_t end, bool cursorAtStart) {
    end = std::min(end, length_);
    start = std::min(start, end);
    const size_t p = cursorAtStart ? start : end;
    if (p != cursor_) moveGapTo(p);
    selectionStart_ = start;
    selectionEnd_ = end;
}

// source is a pointer to a pointer because the resize may move the block, and undo passes buffer_
// itself. A failed resize returns before any text has changed.
TextChange EditorText::replaceSelection(const uint8_t* const* source, size_t sourceOffset, size_t length,
                                        bool allowUndo, bool selectInserted) {
    const size_t selLen = selectionEnd_ - selectionStart_;
    if (selLen == 0 && length == 0) return {true, 0, 0};
    const bool cursorAtEnd = cursor_ == selectionEnd_ && selLen > 0;

    size_t keep = 0;
    // Bytes inserted since the last gap move need no undo copy. Deleting 5 bytes back from the
    // cursor when 3 of them are new keeps 2.
    if (allowUndo) keep = !cursorAtEnd ? selLen : (selLen > undoInserted_ ? selLen - undoInserted_ : 0);

    const size_t newSize = length_ + undoDeleted_ - selLen + keep + length;
    // Only real growth resizes here: a shrink at this point would move the tail away from
    // the undo bytes an undo is about to copy back.
    if (newSize > capacity_ && !sizer_.resizeBuffer(newSize)) return {};

    // Must be counted before the insertion below can overwrite the selected bytes.
    const size_t selLines =
        cursorAtEnd ? countLineBreaks(selectionStart_, selLen) : countLineBreaks(cursor_ + gapLength(), selLen);
    // Selected bytes before the cursor are copied in front of the older undo bytes, which keeps
    // text order. Those after the cursor already border on them and join the gap once length_
    // drops.
    if (cursorAtEnd) {
        if (allowUndo) {
            std::memmove(buffer_ + cursor_ + gapLength() - undoDeleted_ - keep, buffer_ + selectionStart_, keep);
            undoInserted_ -= selLen - keep;
        }
        cursor_ = selectionStart_;
        cursorLine_ -= selLines;
    }
    size_t lines = 0;
    if (length > 0) {
        // memmove, because during an undo source and target lie in the same block and may overlap.
        std::memmove(buffer_ + cursor_, *source + sourceOffset, length);
        lines = countLineBreaks(cursor_, length);
    }
    cursor_ += length;
    length_ = length_ + length - selLen;
    cursorLine_ += lines;
    selectionStart_ = selectInserted ? cursor_ - length : cursor_;
    selectionEnd_ = cursor_;
    if (allowUndo) {
        undoDeleted_ += keep;
        undoInserted_ += length;
    }
    lineBreaks_ = lineBreaks_ + lines - selLines;
    sizer_.resizeBuffer(length_ + undoDeleted_);
    return {true, selLines, lines};
}

TextChange EditorText::replaceSelection(std::string_view bytes, bool allowUndo, bool selectInserted) {
    const auto* source = reinterpret_cast<const uint8_t*>(bytes.data());
    return replaceSelection(&source, 0, bytes.size(), allowUndo, selectInserted);
}

// Selects what was inserted and replaces it with the deleted bytes, which end up selected. The
// counters are cleared and the replacement records none, so a second call in a row does nothing.
TextChange EditorText::undo() {
    if (undoDeleted_ == 0 && undoInserted_ == 0) return {};
    selectionStart_ = cursor_ - undoInserted_;
    selectionEnd_ = cursor_;
    const size_t n = undoDeleted_;
    undoDeleted_ = undoInserted_ = 0;
    return replaceSelection(&buffer_, cursor_ + gapLength() - n, n, false, true);
}

}  // namespace editor
