// The editing commands built on the one text primitive: clipboard exchange, undo, line
// breaks, the switches, typing, date and weekday.
#include <string>

#include "editor/editor_date.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "text/cp437.h"

namespace editor {

bool EditorView::copyToClipboard() {
    EditorView* clipboard = editorState().clipboardEditor;
    if (!clipboard || clipboard == this) return false;
    const bool ok = clipboard->insertFromEditor(*this);
    blockSelecting_ = false;
    requestUpdate(ufState);
    return ok;
}

void EditorView::cutToClipboard() {
    if (copyToClipboard()) deleteSelection();
}

void EditorView::pasteFromClipboard() {
    EditorView* clipboard = editorState().clipboardEditor;
    if (clipboard && clipboard != this) insertFromEditor(*clipboard);
}

void EditorView::pasteText(std::string_view utf8) {
    keyPrefix_ = 0;  // a paste completes no Ctrl-K or Ctrl-Q key
    // Each line end of the paste becomes this text's line break, as a typed Enter would.
    std::string bytes;
    const std::string lineBreak = text_.lineBreakBytes();
    bytes.reserve(utf8.size());
    for (const char c : utf8) {
        if (c == '\n')
            bytes += lineBreak;
        else
            bytes += c;
    }
    insertConverted(convertText(bytes, TextConvention::utf8, text_), false);
}

void EditorView::undoLastEdit() {
    if (undoDeleted() == 0 && undoInserted() == 0) return;
    blockSelecting_ = false;
    // the undo copies the text's own bytes back: no growth, so it cannot fail
    followChange(text_.undo());
}

void EditorView::breakLine() {
    const size_t p = lineStart(cursorOffset());
    size_t i = p;
    while (i < cursorOffset() && (bufferChar(i) == ' ' || bufferChar(i) == '\t')) ++i;
    // Taken before the break: a selection replaced by it may have held these very bytes.
    const std::string indentation = text_.bytes(p, i);
    insertText(text_.lineBreakBytes(), false);
    if (autoIndent_) insertText(indentation, false);
}

void EditorView::toggleOverwrite() {
    overwriteMode_ = !overwriteMode_;
    setState(ui::sfCursorIns, overwriteMode_);
}

void EditorView::hideSelection() {
    blockSelecting_ = false;
    setSelection(cursorOffset(), cursorOffset(), false);
}

void EditorView::beginBlockSelection() {
    hideSelection();
    blockSelecting_ = true;
}

void EditorView::insertDate() {
    dateText_ = formatEditorDate(host::clock().now());
    insertText(dateText_, false);
}

void EditorView::insertWeekday() {
    weekdayText_ = weekdayName(host::clock().now().weekday);
    insertText(weekdayText_, false);
}

bool EditorView::insertTyped(std::string_view bytes) {
    const bool centre = !cursorOnScreen();
    lockUpdates();
    if (overwriteMode_ && !hasSelection() && cursorOffset() != lineEnd(cursorOffset()))
        text_.extendSelectionTo(nextChar(cursorOffset()));
    const bool ok = insertText(bytes, false);
    keepCursorVisible(centre);
    unlockUpdates();
    return ok;
}

void EditorView::typeCharacter(uint8_t ch) {
    if (convention() == TextConvention::dos || ch < 0x80) {
        const char c = static_cast<char>(ch);
        insertTyped(std::string_view(&c, 1));
        return;
    }
    typeUnicode(cp437::toUnicode(ch));
}

void EditorView::typeUnicode(char32_t ch) {
    if (auto bytes = text_.charBytes(ch)) insertTyped(*bytes);
}

}  // namespace editor
