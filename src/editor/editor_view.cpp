// The view's side of the text model: the block it asks for, the selection and cursor it
// follows, and every text change told to the screen.
#include "editor/editor_view.h"

#include <algorithm>
#include <limits>

#include "editor/buffer_area.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"

namespace editor {

EditorView::EditorView(const ui::Rect& bounds, ui::ScrollBar* hBar, ui::ScrollBar* vBar, PositionIndicator* ind,
                       size_t initialCapacity)
    : ui::View(bounds), horizontalBar_(hBar), verticalBar_(vBar), indicator_(ind), text_(*this, TextConvention::dos) {
    growMode = ui::gfGrowHiX | ui::gfGrowHiY;
    setOptions(ui::ofSelectable, true);
    eventMask = ui::evMouseDown | ui::evMouseWheel | ui::evKeyDown | ui::evCommand | ui::evBroadcast;
    setInitialState(ui::sfCursorVis);
    initialCapacity_ = initialCapacity;
    allocateBuffer();
    if (text_.hasBuffer())
        isValid_ = true;
    else
        askEditorDialog(reqOutOfMemory);
    resetText(0);
}

EditorView::~EditorView() { releaseBuffer(); }

// ---- buffer ----

void EditorView::allocateBuffer() { text_.allocate(initialCapacity_); }

void EditorView::releaseBuffer() { text_.release(); }

bool EditorView::resizeBuffer(size_t newCapacity) { return newCapacity <= text_.capacity(); }

void EditorView::setLimits(TextLimits limits) {
    limits_ = limits;
    extent_.x = maxLineWidth;
}

// ---- text model ----

bool EditorView::isClipboard() const { return editorState().clipboardEditor == this; }

bool EditorView::cursorOnScreen() const {
    return cursorPos_.y >= scrollPos_.y && cursorPos_.y < scrollPos_.y + height();
}

int EditorView::columnOf(size_t s, size_t p) const {
    const long column = text_.columnOf(s, p);
    return static_cast<int>(std::min<long>(column, std::numeric_limits<int>::max()));
}

int EditorView::lineWidthLimit() const { return extent_.x; }

void EditorView::widenToLine(const LineStop& stop) {
    // A file window scrolls as far as the longest line it has shown (or the cursor has
    // reached); measuring only the lines drawn keeps a key in a huge text cheap.
    if (limits_ != TextLimits::memory) return;
    const long end = stop.lineEnd ? stop.column : text_.columnOf(stop.offset, lineEnd(stop.offset), stop.column);
    const int columns = static_cast<int>(std::min<long>(end, std::numeric_limits<int>::max()));
    if (columns >= extent_.x) extent_.x = columns == std::numeric_limits<int>::max() ? columns : columns + 1;
}

void EditorView::followCursor() {
    const size_t at = text_.cursor();
    cursorPos_.y = static_cast<int>(text_.cursorLine());
    topLine_ = cursorPos_.y;
    topLineOffset_ = lineStart(at);
    cursorPos_.x = columnOf(topLineOffset_, at);
    // a line of any length can be scrolled to as far as the cursor has been
    if (limits_ == TextLimits::memory && cursorPos_.x + 1 > extent_.x) extent_.x = cursorPos_.x + 1;
}

void EditorView::resetText(size_t length) {
    text_.reset(length);
    cursorPos_ = scrollPos_ = {0, 0};
    topLine_ = 0;
    topLineOffset_ = 0;
    extent_ = {maxLineWidth, static_cast<int>(text_.lineBreaks()) + 1};
    modified_ = false;
    requestUpdate(ufView);
}

void EditorView::setSelection(size_t start, size_t end, bool cursorAtStart) {
    end = std::min(end, textLength());
    start = std::min(start, end);
    uint8_t bits = ufState;
    const bool bothEmpty = !hasSelection() && start == end;
    if ((start != selectionStart() || end != selectionEnd()) && !bothEmpty) bits = ufView;
    const size_t before = text_.cursor();
    text_.setSelection(start, end, cursorAtStart);
    if (text_.cursor() != before) followCursor();
    requestUpdate(bits);
}

void EditorView::placeCursor(size_t p, uint8_t mode) {
    size_t anchor = p;
    if (mode & pmExtend) anchor = cursorOffset() == selectionStart() ? selectionEnd() : selectionStart();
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

bool EditorView::insertBlock(const uint8_t* const* holder, size_t sourceOffset, size_t length, bool allowUndo,
                             bool selectInserted) {
    blockSelecting_ = false;
    if (!hasSelection() && length == 0) return true;
    const TextChange change = text_.replaceSelection(holder, sourceOffset, length, allowUndo, selectInserted);
    if (!change.done) {
        askEditorDialog(reqOutOfMemory);
        return false;
    }
    followChange(change);
    return true;
}

void EditorView::followChange(const TextChange& change) {
    const auto removed = static_cast<int>(change.removedLines);
    const auto inserted = static_cast<int>(change.insertedLines);
    // the line the replaced selection began on
    const int startLine = static_cast<int>(text_.cursorLine()) - inserted;
    if (scrollPos_.y > startLine) scrollPos_.y = std::max(startLine, scrollPos_.y - removed);
    followCursor();
    extent_.y = static_cast<int>(text_.lineBreaks()) + 1;
    scrollPos_.y = std::max(0, std::min(scrollPos_.y, extent_.y - height()));
    if (!isClipboard()) modified_ = true;
    requestUpdate(removed == 0 && inserted == 0 ? ufLine : ufView);
}

bool EditorView::insertText(std::string_view bytes, bool selectInserted) {
    const auto* source = reinterpret_cast<const uint8_t*>(bytes.data());
    return insertBlock(&source, 0, bytes.size(), undoEnabled_, selectInserted);
}

bool EditorView::insertFromEditor(EditorView& source) {
    const EditorText& from = source.text_;
    if (from.convention() == text_.convention())
        return insertBlock(from.holder(), from.physicalOffset(from.selectionStart()),
                           from.selectionEnd() - from.selectionStart(), undoEnabled_, isClipboard());
    // Characters cross between the conventions; a DOS text takes none that CP437 lacks.
    return insertConverted(
        convertText(from.bytes(from.selectionStart(), from.selectionEnd()), from.convention(), text_), isClipboard());
}

bool EditorView::insertConverted(const std::optional<std::string>& bytes, bool selectInserted) {
    if (!bytes) {
        blockSelecting_ = false;
        askEditorDialog(reqCharacterMissing);
        return false;
    }
    const auto* source = reinterpret_cast<const uint8_t*>(bytes->data());
    return insertBlock(&source, 0, bytes->size(), undoEnabled_, selectInserted);
}

void EditorView::deleteSelection() { insertText({}, false); }

void EditorView::deleteRange(size_t start, size_t end, bool selectionFirst) {
    if (selectionFirst && hasSelection()) {
        deleteSelection();
        return;
    }
    // An edit can join a CR and an LF around the cursor; the line start then lies after
    // the cursor, and only what lies on each side of it is deleted.
    setSelection(cursorOffset(), std::max(end, cursorOffset()), true);
    deleteSelection();
    setSelection(std::min(start, cursorOffset()), cursorOffset(), false);
    deleteSelection();
}

}  // namespace editor
