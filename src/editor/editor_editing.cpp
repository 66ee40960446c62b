// The editing commands built on the one text primitive: clipboard exchange, undo, line
// breaks, the switches, typing, date and weekday.
#include <string>

#include "editor/editor_date.h"
#include "editor/editor_host.h"
#include "editor/editor_view.h"

namespace editor {

// The copy is an insertion into the clipboard editor: it replaces what is selected there and is
// left selected, ready for pasteFromClipboard. False comes back when there is no clipboard, when
// this editor is the clipboard, or when the insertion fails, and cutToClipboard then deletes
// nothing.
bool EditorView::copyToClipboard() {
    if (!clipboardEditor || clipboardEditor == this) return false;
    const bool ok = clipboardEditor->insertFromEditor(*this);
    blockSelecting = false;
    requestUpdate(ufState);
    return ok;
}

void EditorView::cutToClipboard() {
    if (copyToClipboard()) deleteSelection();
}

void EditorView::pasteFromClipboard() {
    if (clipboardEditor && clipboardEditor != this) insertFromEditor(*clipboardEditor);
}

// The inserted text ends at the cursor and the deleted bytes sit at the end of the gap. After 3
// bytes at offset 10 were replaced by 2, the cursor is at 12: offsets 10 to 12 are selected and
// the 3 saved bytes replace them.
void EditorView::undoLastEdit() {
    if (undoDeleted == 0 && undoInserted == 0) return;
    selectionStart = cursorOffset - undoInserted;
    selectionEnd = cursorOffset;
    const uint32_t n = undoDeleted;
    undoDeleted = undoInserted = 0;
    insertBlock(&buffer, cursorOffset + gapLength - n, n, false, true);
}

void EditorView::breakLine() {
    const uint32_t p = lineStart(cursorOffset);
    uint32_t i = p;
    while (i < cursorOffset && (bufferChar(i) == ' ' || bufferChar(i) == '\t')) ++i;
    // Taken before the break: a selection replaced by it may have held these very bytes.
    const std::string indentation(reinterpret_cast<const char*>(buffer) + p, i - p);
    insertText("\r\n", false);
    if (autoIndent) insertText(indentation, false);
}

void EditorView::toggleOverwrite() {
    overwriteMode = !overwriteMode;
    setState(ui::sfCursorIns, overwriteMode);
}

void EditorView::hideSelection() {
    blockSelecting = false;
    setSelection(cursorOffset, cursorOffset, false);
}

// hideSelection must come first: it clears the flag, and it leaves the cursor as the anchor from
// which later moves extend.
void EditorView::beginBlockSelection() {
    hideSelection();
    blockSelecting = true;
}

void EditorView::insertDate() {
    dateText = formatEditorDate(host::clock().now());
    insertText(dateText, false);
}

void EditorView::insertWeekday() {
    weekdayText = weekdayName(host::clock().now().weekday);
    insertText(weekdayText, false);
}

void EditorView::typeCharacter(uint8_t ch) {
    const bool centre = !cursorOnScreen();
    lockUpdates();
    // Selecting the next character makes the insertion replace it. At a line end nothing is
    // selected, so typing there lengthens the line and keeps its break.
    if (overwriteMode && !hasSelection() && cursorOffset != lineEnd(cursorOffset))
        selectionEnd = nextChar(cursorOffset);
    const char c = static_cast<char>(ch);
    insertText(std::string_view(&c, 1), false);
    keepCursorVisible(centre);
    unlockUpdates();
}

}  // namespace editor
