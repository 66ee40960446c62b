// Scrolling, batched screen updates, drawing and command states of the editor view.
#include <algorithm>
#include <array>

#include "editor/editor_host.h"
#include "editor/editor_view.h"
#include "editor/position_indicator.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/scroll_bar.h"

namespace editor {

namespace {

constexpr uint8_t CR = 13;
// Owner entries 6 (normal text) and 7 (selected text).
constexpr std::array<uint8_t, 2> editorPalette{6, 7};

// The framework's command set, told through the application when there is one so that
// menus and status keys follow.
void setCommandEnabled(uint16_t command, bool enabled) {
    if (ui::Application* app = ui::Application::current()) {
        if (enabled)
            app->enableCommand(command);
        else
            app->disableCommand(command);
    } else if (enabled) {
        ui::View::commands().enable(command);
    } else {
        ui::View::commands().disable(command);
    }
}

}  // namespace

ui::Palette EditorView::getPalette() const { return editorPalette; }

// ---- scrolling ----

void EditorView::scrollTo(int x, int y) {
    x = std::max(0, std::min(x, maxLineWidth - width()));
    y = std::max(0, std::min(y, extent.y - height()));
    if (x != scrollPos.x || y != scrollPos.y) {
        scrollPos = {x, y};
        requestUpdate(ufView);
    }
}

void EditorView::keepCursorVisible(bool centre) {
    if (centre) {
        scrollTo(cursorPos.x - width() + 1, cursorPos.y - height() / 2);
        return;
    }
    scrollTo(std::max(cursorPos.x - width() + 1, std::min(scrollPos.x, cursorPos.x)),
             std::max(cursorPos.y - height() + 1, std::min(scrollPos.y, cursorPos.y)));
}

void EditorView::changeBounds(const ui::Rect& bounds) {
    setBounds(bounds);
    scrollPos.x = std::max(0, std::min(scrollPos.x, maxLineWidth - width()));
    scrollPos.y = std::max(0, std::min(scrollPos.y, extent.y - height()));
    requestUpdate(ufView);
}

// ---- batched updates ----

void EditorView::lockUpdates() { ++lockDepth; }

void EditorView::unlockUpdates() {
    if (lockDepth == 0) return;
    if (--lockDepth == 0) flushUpdates();
}

void EditorView::requestUpdate(uint8_t bits) {
    pendingUpdates |= bits;
    if (lockDepth == 0) flushUpdates();
}

void EditorView::updateBars() {
    if (horizontalBar) horizontalBar->setParams(scrollPos.x, 0, maxLineWidth - width(), width() / 2, 1);
    if (verticalBar) verticalBar->setParams(scrollPos.y, 0, extent.y - height(), height() - 1, 1);
    if (indicator) indicator->setValue(cursorPos, modified);
}

void EditorView::flushUpdates() {
    if (pendingUpdates == 0) return;
    const uint8_t bits = pendingUpdates;
    pendingUpdates = 0;
    setCursor(cursorPos.x - scrollPos.x, cursorPos.y - scrollPos.y);
    if (bits & ufView)
        drawView();
    else if (bits & ufLine)
        drawLines(cursorPos.y - scrollPos.y, 1, lineStart(cursorOffset));
    updateBars();
    if (state() & ui::sfActive) updateCommandStates();
}

// ---- drawing ----

void EditorView::draw() {
    if (topLine != scrollPos.y) {
        topLineOffset = moveByLines(topLineOffset, scrollPos.y - topLine);
        topLine = scrollPos.y;
    }
    drawLines(0, height(), topLineOffset);
}

void EditorView::drawLines(int row, int count, uint32_t offset) {
    if (!buffer || width() <= 0) return;
    const uint16_t colors = getColor(0x0201);
    std::array<term::Cell, maxLineWidth> cells;
    const int lineWidth = std::min(maxLineWidth, scrollPos.x + width());
    for (int r = row; r < row + count; ++r) {
        renderLine(cells.data(), offset, lineWidth, colors);
        writeBuf(0, r, std::min(width(), lineWidth - scrollPos.x), 1, cells.data() + scrollPos.x);
        // not past the last row: finding the next line walks the whole of a long line
        if (r + 1 < row + count) offset = nextLine(offset);
    }
}

void EditorView::renderLine(term::Cell* cells, uint32_t offset, int lineWidth, uint16_t colors) const {
    const auto normal = static_cast<uint8_t>(colors & 0xFF);
    const auto selected = static_cast<uint8_t>(colors >> 8);
    uint8_t color = normal;
    int column = 0;
    for (uint32_t p = offset; p < textLength && column < lineWidth; ++p) {
        color = (p >= selectionStart && p < selectionEnd) ? selected : normal;
        const uint8_t ch = bufferChar(p);
        if (ch == CR) break;
        if (ch == '\t') {
            do cells[column++] = term::Cell{' ', color};
            while (column % 8 != 0 && column < maxLineWidth);
        } else {
            cells[column++] = term::cp437Cell(ch, color);
        }
    }
    for (; column < lineWidth; ++column) cells[column] = term::Cell{' ', color};
}

// ---- command states ----

void EditorView::setCommandState(uint16_t command, bool enable) {
    setCommandEnabled(command, enable && (state() & ui::sfActive));
}

void EditorView::updateCommandStates() {
    setCommandState(cmUndoEdit, undoDeleted != 0 || undoInserted != 0);
    if (!isClipboard()) {
        setCommandState(cmClipCut, hasSelection());
        setCommandState(cmClipCopy, hasSelection());
        setCommandState(cmClipPaste, clipboardEditor && clipboardEditor->hasSelection());
    }
    setCommandState(cmClearSelection, hasSelection());
    setCommandState(cmFindText, true);
    setCommandState(cmReplaceText, true);
    setCommandState(cmRepeatSearch, true);
}

void EditorView::showHelpers(bool visible) {
    for (ui::View* v : {static_cast<ui::View*>(horizontalBar), static_cast<ui::View*>(verticalBar),
                        static_cast<ui::View*>(indicator)}) {
        if (!v) continue;
        if (visible)
            v->show();
        else
            v->hide();
    }
}

void EditorView::setState(uint16_t flag, bool enable) {
    const uint16_t before = state();
    ui::View::setState(flag, enable);
    if ((flag & ui::sfActive) && before != state()) {
        showHelpers(enable);
        updateCommandStates();
    }
}

}  // namespace editor
