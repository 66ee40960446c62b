// Scrolling, batched screen updates, drawing and command states of the editor view.
#include <algorithm>
#include <array>
#include <vector>

#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/position_indicator.h"
#include "text/char_width.h"
#include "text/utf8.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/draw_buffer.h"
#include "ui/scroll_bar.h"

namespace editor {

namespace {

// Owner entries 6 (normal text) and 7 (selected text).
constexpr std::array<uint8_t, 2> editorPalette{6, 7};

}  // namespace

ui::Palette EditorView::getPalette() const { return editorPalette; }

// ---- scrolling ----

void EditorView::scrollTo(int x, int y) {
    // The outer max wins when the text is smaller than the view: 10 lines in 25 rows give -15,
    // which becomes 0. With a limit of 256 and 80 columns, x ends at 176.
    x = std::max(0, std::min(x, lineWidthLimit() - width()));
    y = std::max(0, std::min(y, extent_.y - height()));
    if (x != scrollPos_.x || y != scrollPos_.y) {
        scrollPos_ = {x, y};
        requestUpdate(ufView);
    }
}

void EditorView::keepCursorVisible(bool centre) {
    if (centre) {
        // Puts the cursor's line in the middle row and its column at the right edge; scrollTo
        // corrects values outside the text, such as column 10 in 80 columns, which gives -69.
        scrollTo(cursorPos_.x - width() + 1, cursorPos_.y - height() / 2);
        return;
    }
    scrollTo(std::max(cursorPos_.x - width() + 1, std::min(scrollPos_.x, cursorPos_.x)),
             std::max(cursorPos_.y - height() + 1, std::min(scrollPos_.y, cursorPos_.y)));
}

// Does not go through scrollTo, which asks for no redraw when the position stays the same; a new
// size needs one in any case.
void EditorView::changeBounds(const ui::Rect& bounds) {
    setBounds(bounds);
    scrollPos_.x = std::max(0, std::min(scrollPos_.x, lineWidthLimit() - width()));
    scrollPos_.y = std::max(0, std::min(scrollPos_.y, extent_.y - height()));
    requestUpdate(ufView);
}

// ---- batched updates ----

void EditorView::lockUpdates() { ++lockDepth_; }

// Locks nest, and only the outermost unlock draws. An unlock without a lock is ignored, so the
// depth cannot fall below zero.
void EditorView::unlockUpdates() {
    if (lockDepth_ == 0) return;
    if (--lockDepth_ == 0) flushUpdates();
}

// Bits collect while updates are locked, so many changes end in one redraw.
void EditorView::requestUpdate(uint8_t bits) {
    pendingUpdates_ |= bits;
    if (lockDepth_ == 0) flushUpdates();
}

void EditorView::updateBars() {
    if (horizontalBar_) horizontalBar_->setParams(scrollPos_.x, 0, lineWidthLimit() - width(), width() / 2, 1);
    if (verticalBar_) verticalBar_->setParams(scrollPos_.y, 0, extent_.y - height(), height() - 1, 1);
    if (indicator_) indicator_->setValue(cursorPos_, modified_);
}

void EditorView::flushUpdates() {
    if (pendingUpdates_ == 0) return;
    const uint8_t bits = pendingUpdates_;
    // Cleared before drawing, so that a request raised meanwhile is not wiped out afterwards.
    pendingUpdates_ = 0;
    setCursor(cursorPos_.x - scrollPos_.x, cursorPos_.y - scrollPos_.y);
    // A full redraw includes the cursor's line, so ufLine matters only without ufView. Other bits
    // still move the cursor and refresh the bars.
    if (bits & ufView)
        drawView();
    else if (bits & ufLine)
        drawLines(cursorPos_.y - scrollPos_.y, 1, lineStart(cursorOffset()));
    updateBars();
    if (state() & ui::sfActive) updateCommandStates();
}

// ---- drawing ----

void EditorView::draw() {
    // topLine_ and topLineOffset_ belong together and change together. Walking from the old top
    // makes a short scroll cheap even deep in a long text.
    if (topLine_ != scrollPos_.y) {
        topLineOffset_ = moveByLines(topLineOffset_, scrollPos_.y - topLine_);
        topLine_ = scrollPos_.y;
    }
    drawLines(0, height(), topLineOffset_);
}

void EditorView::drawLines(int row, int count, size_t offset) {
    if (!buffer() || width() <= 0 || count <= 0) return;
    frameCells_.resize(static_cast<size_t>(width()));
    // Drawing can reveal a line wider than the limit known so far; the bars are then brought up to
    // date once, after the last row.
    const int widthBefore = lineWidthLimit();
    // Each line is drawn straight into the screen where nothing covers its row.
    struct Lines final : RowSource {
        Lines(EditorView& v, size_t o, int n) : view(v), offset(o), count(n), colors(v.getColor(0x0201)) {}
        int row(int r, term::Cell* cells) override {
            // a DOS text shows no column from 256 on
            const auto shownColumns = [this] {
                return std::max(0, std::min(view.width(), view.lineWidthLimit() - view.scrollPos_.x));
            };
            // The line is drawn with the limit known so far. If widenToLine raises that limit and
            // more columns come into view, the same line is drawn a second time, from its
            // unchanged offset.
            int shown = shownColumns();
            LineStop stop = view.renderLine(cells, offset, view.scrollPos_.x, shown, colors);
            view.widenToLine(stop);
            if (shownColumns() != shown) {
                shown = shownColumns();
                stop = view.renderLine(cells, offset, view.scrollPos_.x, shown, colors);
            }
            // not past the last row: finding the next line walks the whole of a long line
            if (r + 1 < count) offset = stop.lineEnd ? view.nextChar(stop.offset) : view.nextLine(stop.offset);
            return shown;
        }
        EditorView& view;
        // Start of the line to be drawn next. Each call of row moves it on, so rows must be asked
        // for from top to bottom, once each.
        size_t offset;
        int count;
        uint16_t colors;
    } lines(*this, offset, count);
    writeRows(0, row, width(), count, lines, frameCells_.data());
    if (lineWidthLimit() != widthBefore) updateBars();
}

namespace {

// A bad byte of UTF-8 text: the text's colours with a light red letter (yellow on red).
uint8_t badByteColor(uint8_t color) {
    // The mask 0x70 ignores the top bit when looking for red. 0x1F becomes 0x1C, while 0x4F
    // becomes 0x4E because light red would hardly show on red.
    const uint8_t background = color & 0xF0;
    return static_cast<uint8_t>(background | ((background & 0x70) == 0x40 ? 0x0E : 0x0C));
}

// The cell of a character, or of one half of a wide one. A DOS byte and ASCII show as their
// CP437 glyphs, control characters included.
term::Cell cellFor(char32_t ch, bool dosByte, uint8_t color, term::CellPart part) {
    if (dosByte || ch < 0x80) return term::cp437Cell(static_cast<uint8_t>(ch), color);
    return term::Cell{unicode::displayable(ch), color, part};
}

// A combining mark rides on the cell before it; on a wide character, on its left half.
void addMark(term::Cell* cells, long at, char32_t mark) {
    // The right half of a wide character carries no marks, so the mark moves to the cell before
    // it.
    if (at > 0 && cells[at].part == term::CellPart::WideRight) --at;
    // Takes the first free slot; a mark that finds none is dropped.
    for (char32_t& m : cells[at].marks)
        if (!m) {
            m = mark;
            return;
        }
}

}  // namespace

// Draws one line from offset into count cells, starting at firstColumn. Runs of plain bytes are
// copied in one go, and anything else is handled glyph by glyph. Columns are counted from the
// start of the line even where nothing is shown, because a glyph's width can depend on its column.
// The result tells where drawing stopped and whether the line ended there.
EditorView::LineStop EditorView::renderLine(term::Cell* cells, size_t offset, int firstColumn, int count,
                                            uint16_t colors) const {
    // The low byte comes from palette entry 1, the high byte from entry 2.
    const auto normal = static_cast<uint8_t>(colors & 0xFF);
    const auto selected = static_cast<uint8_t>(colors >> 8);
    const bool dos = convention() == TextConvention::dos;
    const long last = long{firstColumn} + count;  // first column not shown
    uint8_t color = normal;
    long column = 0;
    LineStop stop{textLength(), 0};
    // the cell of a column, or none when it is not shown
    auto cellAt = [&](long c) -> term::Cell* {
        return c >= firstColumn && c < last ? cells + (c - firstColumn) : nullptr;
    };
    for (size_t p = offset; p < textLength() && column < last;) {
        // A run of one colour in one piece of the buffer: its plain bytes go straight to cells.
        size_t runEnd = text_.pieceEnd(p);
        // The run is cut at the selection's edges. With a selection from 10 to 20 and a piece
        // ending at 100, p = 5 gives the runs 5 to 10, 10 to 20 and 20 to 100.
        if (p < selectionStart()) {
            color = normal;
            runEnd = std::min(runEnd, selectionStart());
        } else if (p < selectionEnd()) {
            color = selected;
            runEnd = std::min(runEnd, selectionEnd());
        } else {
            color = normal;
        }
        const uint8_t* bytes = text_.bytesAt(p);
        const size_t n = runEnd - p;
        size_t k = 0;
        // Plain bytes left of the window take one column each, so they are only counted.
        if (column < firstColumn) {
            k = text_.plainRun(bytes, std::min(n, static_cast<size_t>(firstColumn - column)));
            column += static_cast<long>(k);
        }
        if (column >= firstColumn) {
            const size_t shown = text_.plainRun(bytes + k, std::min(n - k, static_cast<size_t>(last - column)));
            ui::putCp437(cells + (column - firstColumn), bytes + k, shown, color);
            k += shown;
            column += static_cast<long>(shown);
        }
        p += k;
        stop.offset = p;
        // With k == n the run is used up and the next pass picks a new colour or piece. Otherwise
        // p stands on a byte that is not plain and needs glyphAt.
        if (k == n || column >= last) continue;
        const EditorText::Glyph g = text_.glyphAt(p, column);
        if (g.lineEnd) {
            // The offset stays on the line end itself, so that the caller can step over it with
            // nextChar.
            stop.offset = p;
            stop.lineEnd = true;
            break;
        }
        if (g.tab) {
            for (int t = 0; t < g.columns; ++t)
                if (term::Cell* c = cellAt(column + t)) *c = term::Cell{' ', color};
        } else if (g.bad) {
            if (term::Cell* c = cellAt(column)) *c = term::Cell{utf8::replacement, badByteColor(color)};
        } else if (g.columns == 0) {
            // The column has already moved past the base character, so the mark belongs to column
            // - 1. If that lies left of the window, the mark is left out.
            if (column > firstColumn && column <= last) addMark(cells, column - 1 - firstColumn, g.ch);
        } else if (g.columns == 1) {
            if (term::Cell* c = cellAt(column)) *c = cellFor(g.ch, dos, color, term::CellPart::Whole);
        } else {
            // a wide character is shown whole or, cut by an edge, as blanks
            const bool whole = column >= firstColumn && column + 2 <= last;
            // With columns 10 to 89 shown, a wide character at 9 leaves a blank in column 10 and
            // one at 89 leaves a blank there.
            if (term::Cell* c = cellAt(column))
                *c = whole ? cellFor(g.ch, dos, color, term::CellPart::WideLeft) : term::Cell{' ', color};
            if (term::Cell* c = cellAt(column + 1))
                *c = whole ? cellFor(g.ch, dos, color, term::CellPart::WideRight) : term::Cell{' ', color};
        }
        column += g.columns;
        p += g.length;
        stop.offset = p;
    }
    // The rest of the row takes the last run's colour, so a selected line end is marked up to the
    // right edge. A line that ends left of the window blanks the whole row.
    if (column < last)
        ui::fillCells(cells + (std::max(column, long{firstColumn}) - firstColumn), cells + count,
                      term::Cell{' ', color});
    stop.column = column;
    // The end of the text counts as a line end, so a last line without a break is complete too.
    stop.lineEnd = stop.lineEnd || stop.offset >= textLength();
    return stop;
}

// ---- command states ----

void EditorView::CommandStates::set(uint16_t command, bool enable) const { commands.set(command, enable && active); }

void EditorView::updateCommandStates() {
    ui::CommandSwitch commands;
    // An inactive view switches its commands off, whatever its text would allow.
    setCommandStates(CommandStates{commands, (state() & ui::sfActive) != 0});
}

void EditorView::setCommandStates(const CommandStates& states) const {
    states.set(cmUndoEdit, undoDeleted() != 0 || undoInserted() != 0);
    const EditorView* clipboard = editorState().clipboardEditor;
    // The clipboard's own editor leaves cut, copy and paste as they are. For the others, paste
    // depends on a selection in the clipboard editor.
    if (clipboard != this) {
        states.set(cmClipCut, hasSelection());
        states.set(cmClipCopy, hasSelection());
        states.set(cmClipPaste, clipboard && clipboard->hasSelection());
    }
    states.set(cmClearSelection, hasSelection());
    states.set(cmFindText, true);
    states.set(cmReplaceText, true);
    states.set(cmRepeatSearch, true);
}

void EditorView::showHelpers(bool visible) {
    for (ui::View* v : {static_cast<ui::View*>(horizontalBar_), static_cast<ui::View*>(verticalBar_),
                        static_cast<ui::View*>(indicator_)}) {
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
    // Acts only when the state really changed, so setting the active flag again does not touch
    // bars or commands.
    if ((flag & ui::sfActive) && before != state()) {
        showHelpers(enable);
        updateCommandStates();
    }
}

}  // namespace editor
