// The text model: the gap buffer, the selection and the one primitive that changes text.
#include "editor/editor_view.h"

#include <algorithm>
#include <cstring>

#include "editor/buffer_area.h"
#include "editor/editor_host.h"

namespace editor {

namespace {
constexpr uint8_t CR = 13;
}  // namespace

EditorView::EditorView(const ui::Rect& bounds, ui::ScrollBar* hBar, ui::ScrollBar* vBar, PositionIndicator* ind,
                       uint32_t initialCapacity)
    : ui::View(bounds), horizontalBar(hBar), verticalBar(vBar), indicator(ind) {
    growMode = ui::gfGrowHiX | ui::gfGrowHiY;
    setOptions(ui::ofSelectable, true);
    eventMask = ui::evMouseDown | ui::evMouseWheel | ui::evKeyDown | ui::evCommand | ui::evBroadcast;
    setInitialState(ui::sfCursorVis);
    capacity = initialCapacity;
    allocateBuffer();
    if (buffer) {
        isValid = true;
    } else {
        askEditorDialog(reqOutOfMemory);
        capacity = 0;
    }
    resetText(0);
}

EditorView::~EditorView() { releaseBuffer(); }

// ---- buffer ----

void EditorView::allocateBuffer() {
    BufferArea& area = editorBufferArea();
    if (!area.allocate(&buffer)) return;
    if (!area.resize(&buffer, capacity)) area.release(&buffer);
}

void EditorView::releaseBuffer() {
    if (buffer) editorBufferArea().release(&buffer);
}

bool EditorView::resizeBuffer(uint32_t newCapacity) { return newCapacity <= capacity; }

bool EditorView::changeCapacity(uint32_t n) {
    if (n == capacity) return true;
    if (!buffer) return false;
    BufferArea& area = editorBufferArea();
    if (n > capacity && !area.resize(&buffer, n)) return false;
    const uint32_t tail = textLength - cursorOffset + undoDeleted;
    std::memmove(buffer + n - tail, buffer + capacity - tail, tail);
    if (n < capacity) area.resize(&buffer, n);
    capacity = n;
    gapLength = n - textLength;
    return true;
}

// ---- text model ----

std::string EditorView::text() const {
    std::string s;
    s.reserve(textLength);
    if (!buffer) return s;
    s.append(reinterpret_cast<const char*>(buffer), cursorOffset);
    s.append(reinterpret_cast<const char*>(buffer + cursorOffset + gapLength), textLength - cursorOffset);
    return s;
}

uint32_t EditorView::countLineBreaks(uint32_t physicalStart, uint32_t length) const {
    if (length == 0) return 0;
    return static_cast<uint32_t>(std::count(buffer + physicalStart, buffer + physicalStart + length, CR));
}

bool EditorView::isClipboard() const { return clipboardEditor == this; }

bool EditorView::cursorOnScreen() const { return cursorPos.y >= scrollPos.y && cursorPos.y < scrollPos.y + height(); }

void EditorView::resetText(uint32_t length) {
    textLength = length;
    gapLength = capacity - length;
    selectionStart = selectionEnd = cursorOffset = 0;
    cursorPos = scrollPos = {0, 0};
    topLine = 0;
    topLineOffset = 0;
    undoDeleted = undoInserted = 0;
    extent = {maxLineWidth, static_cast<int>(countLineBreaks(gapLength, length)) + 1};
    modified = false;
    requestUpdate(ufView);
}

void EditorView::moveGapTo(uint32_t p) {
    if (p > cursorOffset) {
        const uint32_t n = p - cursorOffset;
        cursorPos.y += static_cast<int>(countLineBreaks(cursorOffset + gapLength, n));
        std::memmove(buffer + cursorOffset, buffer + cursorOffset + gapLength, n);
    } else {
        const uint32_t n = cursorOffset - p;
        cursorPos.y -= static_cast<int>(countLineBreaks(p, n));
        std::memmove(buffer + p + gapLength, buffer + p, n);
    }
    cursorOffset = p;
    topLine = cursorPos.y;
    topLineOffset = lineStart(p);
    cursorPos.x = columnOf(topLineOffset, p);
    // the text deleted at the old place no longer belongs to any edit
    undoDeleted = undoInserted = 0;
    resizeBuffer(textLength);
}

void EditorView::setSelection(uint32_t start, uint32_t end, bool cursorAtStart) {
    end = std::min(end, textLength);
    start = std::min(start, end);
    const uint32_t p = cursorAtStart ? start : end;
    uint8_t bits = ufState;
    const bool bothEmpty = selectionStart == selectionEnd && start == end;
    if ((start != selectionStart || end != selectionEnd) && !bothEmpty) bits = ufView;
    if (p != cursorOffset) moveGapTo(p);
    selectionStart = start;
    selectionEnd = end;
    requestUpdate(bits);
}

void EditorView::placeCursor(uint32_t p, uint8_t mode) {
    uint32_t anchor = p;
    if (mode & pmExtend) anchor = cursorOffset == selectionStart ? selectionEnd : selectionStart;
    if (p < anchor) {
        if (mode & pmWholeLines) {
            p = prevLine(nextLine(p));
            anchor = nextLine(prevLine(anchor));
        }
        setSelection(p, anchor, true);
    } else {
        if (mode & pmWholeLines) {
            p = nextLine(p);
            anchor = prevLine(nextLine(anchor));
        }
        setSelection(anchor, p, false);
    }
}

bool EditorView::insertBlock(uint8_t* const* holder, uint32_t sourceOffset, uint32_t length, bool allowUndo,
                             bool selectInserted) {
    blockSelecting = false;
    const uint32_t selLen = selectionEnd - selectionStart;
    if (selLen == 0 && length == 0) return true;
    const bool cursorAtEnd = cursorOffset == selectionEnd && selLen > 0;

    uint32_t keep = 0;
    if (allowUndo) {
        if (!cursorAtEnd)
            keep = selLen;
        else
            keep = selLen > undoInserted ? selLen - undoInserted : 0;
    }

    const uint64_t newSize = uint64_t{textLength} + undoDeleted - selLen + keep + length;
    // Only real growth resizes here: a shrink at this point would move the tail away from
    // the undo bytes an undo is about to copy back.
    if (newSize > capacity) {
        if (newSize > maxTextLength || !resizeBuffer(static_cast<uint32_t>(newSize))) {
            askEditorDialog(reqOutOfMemory);
            return false;
        }
    }

    const uint32_t selLines =
        cursorAtEnd ? countLineBreaks(selectionStart, selLen) : countLineBreaks(cursorOffset + gapLength, selLen);
    if (cursorAtEnd) {
        if (allowUndo) {
            std::memmove(buffer + cursorOffset + gapLength - undoDeleted - keep, buffer + selectionStart, keep);
            undoInserted -= selLen - keep;
        }
        cursorOffset = selectionStart;
        cursorPos.y -= static_cast<int>(selLines);
    }
    if (scrollPos.y > cursorPos.y) scrollPos.y = std::max(cursorPos.y, scrollPos.y - static_cast<int>(selLines));

    uint32_t lines = 0;
    if (length > 0) {
        std::memmove(buffer + cursorOffset, *holder + sourceOffset, length);
        lines = countLineBreaks(cursorOffset, length);
    }
    cursorOffset += length;
    // the length first: finding the line start reads the bytes behind the gap
    textLength = textLength + length - selLen;
    gapLength = capacity - textLength;
    cursorPos.y += static_cast<int>(lines);
    topLine = cursorPos.y;
    topLineOffset = lineStart(cursorOffset);
    cursorPos.x = columnOf(topLineOffset, cursorOffset);
    if (!selectInserted)
        selectionStart = cursorOffset;
    else
        selectionStart = cursorOffset - length;
    selectionEnd = cursorOffset;

    if (allowUndo) {
        undoDeleted += keep;
        undoInserted += length;
    }
    extent.y += static_cast<int>(lines) - static_cast<int>(selLines);
    scrollPos.y = std::max(0, std::min(scrollPos.y, extent.y - height()));
    if (!isClipboard()) modified = true;
    resizeBuffer(textLength + undoDeleted);
    requestUpdate(selLines == 0 && lines == 0 ? ufLine : ufView);
    return true;
}

bool EditorView::insertText(std::string_view bytes, bool selectInserted) {
    uint8_t* source = reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.data()));
    return insertBlock(&source, 0, static_cast<uint32_t>(bytes.size()), undoEnabled, selectInserted);
}

bool EditorView::insertFromEditor(EditorView& source) {
    return insertBlock(&source.buffer, source.physicalOffset(source.selectionStart),
                       source.selectionEnd - source.selectionStart, undoEnabled, isClipboard());
}

void EditorView::deleteSelection() { insertText({}, false); }

void EditorView::deleteRange(uint32_t start, uint32_t end, bool selectionFirst) {
    if (selectionFirst && hasSelection()) {
        deleteSelection();
        return;
    }
    // An edit can join a CR and an LF around the cursor; the line start then lies after
    // the cursor, and only what lies on each side of it is deleted.
    setSelection(cursorOffset, std::max(end, cursorOffset), true);
    deleteSelection();
    setSelection(std::min(start, cursorOffset), cursorOffset, false);
    deleteSelection();
}

}  // namespace editor
