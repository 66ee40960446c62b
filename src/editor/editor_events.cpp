// Keys, mouse, commands and scroll-bar news reaching the editor view.
#include <algorithm>

#include "editor/editor_host.h"
#include "editor/editor_key_maps.h"
#include "editor/editor_view.h"
#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/scroll_bar.h"

namespace editor {

namespace {

// The Shift keys held with a key, or with the button of a mouse event (Shift-click extends).
bool shiftHeld(const ui::Event& event) {
    // A command falls to the key record too, where translateKey leaves the Shift state of the key
    // it was made from.
    const uint8_t state = (event.what & ui::evMouse) ? event.mouse.shiftState : event.keyDown.shiftState;
    return (state & (term::kbLeftShift | term::kbRightShift)) != 0;
}

// PC scan codes from Home (0x47) to PgDn (0x51); Ins (0x52) and Del (0x53) lie outside, so they
// keep their character codes in translateKey.
bool isKeypadCursorKey(uint8_t scanCode) { return scanCode >= 0x47 && scanCode <= 0x51; }

}  // namespace

// Turns a key-down into a command when the table for the pending prefix has an entry for it. A
// prefix key is swallowed and only remembered; a key without an entry stays a key-down, which
// handleEvent may type.
void EditorView::translateKey(ui::Event& event) {
    if (event.what != ui::evKeyDown) return;
    ui::KeyDownEvent& key = event.keyDown;
    if (shiftHeld(event) && isKeypadCursorKey(key.scanCode)) {
        // Shift-Left arriving as scan code 0x4B with the character '4' becomes 0x4B00, so it is
        // looked up as a cursor key and not as a digit.
        key.charCode = 0;
        key.keyCode = static_cast<uint16_t>(key.scanCode << 8);
    }
    uint8_t ch = key.charCode;
    // After a prefix, Ctrl and letter case make no difference: Ctrl-S (0x13) and 's' (0x73) both
    // become 'S' (0x53). Only the local ch changes, so a letter without an entry keeps its own
    // character code.
    if (keyPrefix_ != 0) {
        if (ch >= 1 && ch <= 26)
            ch = static_cast<uint8_t>(ch + 0x40);
        else if (ch >= 'a' && ch <= 'z')
            ch = static_cast<uint8_t>(ch - 0x20);
    }
    const uint16_t code = static_cast<uint16_t>((key.scanCode << 8) | ch);
    const auto result = lookUpKey(keyMapFor(keyPrefix_), code);
    // Cleared before the result is tested, so a prefix lasts for one key-down, whether that key is
    // found or not.
    keyPrefix_ = 0;
    if (!result) return;
    if (*result == switchToQuickKeys || *result == switchToBlockKeys) {
        keyPrefix_ = *result == switchToQuickKeys ? 1 : 2;
        clearEvent(event);
        return;
    }
    // key refers into event, so this must be read before event is overwritten.
    const uint8_t shift = key.shiftState;
    event = ui::Event::command(*result);
    // the extend test below still sees the Shift key of the original key
    event.keyDown.shiftState = shift;
}

// Returns false for a command not listed here, and handleEvent then leaves the event uncleared.
// Moves start from the cursor as it was on entry and hand mode to placeCursor, which decides there
// whether the selection grows.
bool EditorView::performCommand(uint16_t command, uint8_t mode) {
    const size_t cur = cursorOffset();
    switch (command) {
    case cmClipCut: cutToClipboard(); break;
    case cmClipCopy: copyToClipboard(); break;
    case cmClipPaste: pasteFromClipboard(); break;
    case cmUndoEdit: undoLastEdit(); break;
    case cmClearSelection: deleteSelection(); break;
    case cmMoveCharLeft: placeCursor(prevChar(cur), mode); break;
    case cmMoveCharRight: placeCursor(nextChar(cur), mode); break;
    case cmMoveWordLeft: placeCursor(prevWord(cur), mode); break;
    case cmMoveWordRight: placeCursor(nextWord(cur), mode); break;
    case cmMoveLineStart: placeCursor(lineStart(cur), mode); break;
    case cmMoveLineEnd: placeCursor(lineEnd(cur), mode); break;
    case cmMoveLineUp: placeCursor(moveByLines(cur, -1), mode); break;
    case cmMoveLineDown: placeCursor(moveByLines(cur, 1), mode); break;
    // A page is one line less than the view: with a height of 25 the cursor moves 24 lines.
    case cmMovePageUp: placeCursor(moveByLines(cur, -(height() - 1)), mode); break;
    case cmMovePageDown: placeCursor(moveByLines(cur, height() - 1), mode); break;
    case cmMoveTextStart: placeCursor(0, mode); break;
    case cmMoveTextEnd: placeCursor(textLength(), mode); break;
    case cmBreakLine: breakLine(); break;
    case cmDeleteBack: deleteRange(prevChar(cur), cur, true); break;
    case cmDeleteForward: deleteRange(cur, nextChar(cur), true); break;
    case cmDeleteWordForward: deleteRange(cur, nextWord(cur), false); break;
    case cmDeleteToLineStart: deleteRange(lineStart(cur), cur, false); break;
    case cmDeleteToLineEnd: deleteRange(cur, lineEnd(cur), false); break;
    case cmDeleteWholeLine: deleteRange(lineStart(cur), nextLine(cur), false); break;
    case cmToggleInsert: toggleOverwrite(); break;
    case cmBeginSelection: beginBlockSelection(); break;
    case cmHideSelection: hideSelection(); break;
    case cmToggleAutoIndent: autoIndent_ = !autoIndent_; break;
    case cmInsertDate: insertDate(); break;
    case cmInsertWeekday: insertWeekday(); break;
    default: return false;
    }
    return true;
}

// Follows the mouse until mouseEvent returns false. The first pass places the cursor with the
// caller's mode; later passes extend from there.
void EditorView::trackMouse(ui::Event& event, uint8_t mode) {
    if (event.mouse.doubleClick) mode |= pmWholeLines;
    do {
        lockUpdates();
        // Auto events repeat while the mouse rests, so holding it outside the view keeps
        // scrolling, one column or line per event.
        if (event.what == ui::evMouseAuto) {
            const ui::Point local = makeLocal(event.mouse.where);
            int dx = 0, dy = 0;
            if (local.x < 0)
                dx = -1;
            else if (local.x >= width())
                dx = 1;
            if (local.y < 0)
                dy = -1;
            else if (local.y >= height())
                dy = 1;
            if (dx != 0 || dy != 0) scrollTo(scrollPos_.x + dx, scrollPos_.y + dy);
        }
        placeCursor(offsetAtPoint(event.mouse.where), mode);
        // Set only after the first placement, otherwise a plain click would extend the old
        // selection.
        mode |= pmExtend;
        unlockUpdates();
    } while (mouseEvent(event, ui::evMouseMove | ui::evMouseAuto));
}

size_t EditorView::offsetAtPoint(ui::Point mouse) const {
    ui::Point local = makeLocal(mouse);
    // The inner max keeps the upper bound at 0 or more, as std::clamp requires, even when the view
    // has no width or height.
    local.x = std::clamp(local.x, 0, std::max(0, width() - 1));
    local.y = std::clamp(local.y, 0, std::max(0, height() - 1));
    // Lines are counted from topLineOffset_, which belongs to line topLine_, and the scroll
    // position may differ from that. With topLine_ 98, scrollPos_.y 100 and local.y 3, the start
    // lies 5 lines further down.
    const size_t start = moveByLines(topLineOffset_, local.y + scrollPos_.y - topLine_);
    return offsetAtColumn(start, local.x + scrollPos_.x);
}

// A terminal paste is one insertion, as the clipboard's: one undo step, refused whole.
ui::View::PasteTaking EditorView::pasteTaking(std::string_view) const { return PasteTaking::whole; }

// An event that is used ends at clearEvent; the early returns leave it uncleared for others.
// translateKey must run before the switch, since it can turn a key-down into a command.
void EditorView::handleEvent(ui::Event& event) {
    ui::View::handleEvent(event);
    translateKey(event);
    // Taken before anything moves: keepCursorVisible needs to know whether the cursor was off the
    // screen when the event came.
    const bool centre = !cursorOnScreen();
    const bool extend =
        blockSelecting_ || ((event.what & (ui::evKeyDown | ui::evCommand | ui::evMouseDown)) && shiftHeld(event));
    uint8_t mode = extend ? pmExtend : 0;

    switch (event.what) {
    case ui::evMouseDown: trackMouse(event, mode); break;
    case ui::evMouseWheel:
        // The view moves, the cursor stays where it is in the text.
        lockUpdates();
        scrollTo(scrollPos_.x, scrollPos_.y + event.mouse.wheel * ui::wheelLines);
        unlockUpdates();
        break;
    case ui::evKeyDown: {
        const ui::KeyDownEvent& key = event.keyDown;
        const uint8_t ch = key.charCode;
        // a character CP437 lacks comes without a character code: a UTF-8 text takes it, a
        // DOS text none
        const bool beyondCp437 = ch == 0 && key.unicode >= 0x20;
        // Control characters other than Tab are not text and go back unhandled.
        if (ch != '\t' && ch < 32 && !beyondCp437) return;
        // In a DOS text a character beyond CP437 meets neither branch: nothing is typed, yet the
        // event is cleared.
        if (convention() == TextConvention::utf8 && key.unicode >= 0x20 && key.unicode != 0x7F)
            typeUnicode(key.unicode);
        else if (!beyondCp437)
            typeCharacter(ch);
        break;
    }
    case ui::evCommand: {
        const uint16_t command = event.message.command;
        // The search commands stay outside the lock below; runSearchReplace takes its own and
        // flushes it before each question.
        if (command == cmFindText)
            askFind();
        else if (command == cmReplaceText)
            askReplace();
        else if (command == cmRepeatSearch)
            runSearchReplace();
        else {
            lockUpdates();
            bool known = true;
            if (command == ui::cmPasteText)
                pasteText(event.message.info.text());
            else
                known = performCommand(command, mode);
            if (known) keepCursorVisible(centre);
            unlockUpdates();
            if (!known) return;
        }
        break;
    }
    case ui::evBroadcast: {
        if (event.message.command != ui::cmScrollBarChanged) return;
        auto* bar = static_cast<ui::ScrollBar*>(event.message.info.view());
        // The pointer is used as a scroll bar only once it equals one of this view's own bars;
        // news of other bars is left alone.
        if (!bar || (bar != horizontalBar_ && bar != verticalBar_)) return;
        int& position = bar == horizontalBar_ ? scrollPos_.x : scrollPos_.y;
        // An unchanged value needs no redraw.
        if (bar->value() != position) {
            position = bar->value();
            requestUpdate(ufView);
        }
        break;
    }
    default: return;
    }
    clearEvent(event);
}

}  // namespace editor
