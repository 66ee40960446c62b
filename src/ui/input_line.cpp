/*
 * Edits one line of text and shows it in a view that scrolls sideways. InputText holds the bytes,
 * the cursor, the selection and the first visible position, all counted in characters; starts_
 * maps those to byte offsets and screen columns are measured separately. InputLine turns keys and
 * mouse events into calls on InputText. After a change update() scrolls, places the cursor and
 * draws, in that order; a mouse drag does its own scrolling.
 */
#include "ui/input_line.h"

#include <algorithm>
#include <array>

#include "terminal/key_codes.h"
#include "terminal/key_map.h"
#include "text/char_width.h"
#include "text/utf8.h"
#include "ui/draw_buffer.h"

namespace ui {

InputText::InputText(int maxLen, LineText kind) : kind_(kind), maxLen_(std::max(0, maxLen)) {}

// Rebuilds starts_, the byte offset of each character, and must run after every change of text_.
// In UTF-8, "e" followed by a combining accent (3 bytes) yields a single start, so both are passed
// and deleted together. An undecodable sequence stands alone and takes no marks.
void InputText::split() {
    starts_.clear();
    for (size_t i = 0; i < text_.size();) {
        starts_.push_back(i);
        if (kind_ == LineText::cp437) {
            ++i;
            continue;
        }
        // A character with the marks that follow it: the cursor never stands between them.
        utf8::Decoded d = utf8::decode(text_, i);
        i += static_cast<size_t>(d.length);
        while (d.valid && i < text_.size()) {
            const utf8::Decoded next = utf8::decode(text_, i);
            if (!next.valid || unicode::charWidth(next.ch) != 0) break;
            i += static_cast<size_t>(next.length);
        }
    }
}

// Position length() has no entry in starts_ and maps to the end of the bytes, so ranges up to the
// end need no special case.
size_t InputText::offset(int pos) const {
    return pos >= length() ? text_.size() : starts_[static_cast<size_t>(std::max(pos, 0))];
}

int InputText::columnsBetween(int from, int to) const {
    if (kind_ == LineText::cp437) return to - from;
    from = clamp(from);
    to = clamp(to);
    return from >= to ? 0 : unicode::textWidth(std::string_view(text_).substr(offset(from), offset(to) - offset(from)));
}

// Stops before a character that does not fit whole: one column into a two-column character still
// gives the position in front of it.
int InputText::positionAfterColumns(int from, int columns) const {
    if (kind_ == LineText::cp437) return clamp(from + columns);
    int pos = clamp(from);
    while (pos < length()) {
        const int w = columnsBetween(pos, pos + 1);
        if (w > columns) break;
        columns -= w;
        ++pos;
    }
    return pos;
}

int InputText::clamp(int pos) const { return std::clamp(pos, 0, length()); }

// Leaves cursor and selection alone; the caller has to bring them back into range.
void InputText::erase(int from, int to) {
    text_.erase(offset(from), offset(to) - offset(from));
    split();
}

void InputText::setText(const std::string& s) {
    text_ = s;
    split();
    // The limit counts characters, not bytes, so the cut falls between characters, and starts_ is
    // rebuilt for the shorter text.
    if (length() > maxLen_) {
        text_.resize(offset(maxLen_));
        split();
    }
    cursor_ = length();
    anchor_ = cursor_;
    firstPos_ = 0;
    clearSelection();
}

void InputText::selectAll() {
    selStart_ = 0;
    selEnd_ = length();
    // With the anchor at 0, a following extending move shrinks the selection from its end.
    anchor_ = 0;
    cursor_ = selEnd_;
}

void InputText::clearSelection() {
    selStart_ = selEnd_ = cursor_;
    anchor_ = cursor_;
}

void InputText::moveTo(int pos, bool extend) {
    pos = clamp(pos);
    if (!extend) {
        cursor_ = pos;
        clearSelection();
        return;
    }
    // The anchor is set when a selection begins and then stays. From cursor 3, extending to 5
    // selects 3 to 5; extending on to 1 selects 1 to 3.
    if (!hasSelection()) anchor_ = cursor_;
    cursor_ = pos;
    selStart_ = std::min(anchor_, cursor_);
    selEnd_ = std::max(anchor_, cursor_);
}

void InputText::deleteSelection() {
    if (!hasSelection()) return;
    erase(selStart_, selEnd_);
    // The cursor moves first, since clearSelection collapses the selection onto it.
    cursor_ = selStart_;
    clearSelection();
}

bool InputText::typeChar(char c) { return typeCharacter(std::string_view(&c, 1)); }

// Expects the bytes of one character, as the cursor advances by one. The selection goes first,
// which makes room in a full line. Overwriting replaces a whole character, whatever its byte
// count, and needs no length check; at the end of the text it inserts and the limit applies.
bool InputText::typeCharacter(std::string_view bytes) {
    deleteSelection();
    if (overwrite_ && cursor_ < length()) {
        text_.replace(offset(cursor_), offset(cursor_ + 1) - offset(cursor_), bytes);
    } else {
        if (length() >= maxLen_) return false;
        text_.insert(offset(cursor_), bytes);
    }
    split();
    ++cursor_;
    clearSelection();
    return true;
}

void InputText::backspace() {
    if (hasSelection()) {
        deleteSelection();
    } else if (cursor_ > 0) {
        --cursor_;
        erase(cursor_, cursor_ + 1);
        clearSelection();
    }
}

void InputText::deleteChar() {
    if (hasSelection()) {
        deleteSelection();
    } else if (cursor_ < length()) {
        erase(cursor_, cursor_ + 1);
    }
}

// Moves firstPos_ as little as needed to show the cursor, then back left while the rest of the
// text still fits, so deleting leaves no needless gap at the right. With 12 single-column
// characters, 10 columns and the cursor at the end, firstPos_ becomes 2.
void InputText::scrollToCursor(int columns) {
    columns = std::max(1, columns);
    // The cursor may sit one past the last visible character, so `columns` characters plus the
    // cursor fit without scrolling.
    if (cursor_ < firstPos_) firstPos_ = cursor_;
    while (columnsBetween(firstPos_, cursor_) > columns) ++firstPos_;
    while (firstPos_ > 0 && columnsBetween(firstPos_ - 1, length()) <= columns) --firstPos_;
}

// last is the smallest start from which the rest of the text fits, so scrolling stops once the end
// is in view: 2 for 12 single-column characters in 10 columns.
void InputText::scrollTo(int pos, int columns) {
    int last = length();
    while (last > 0 && columnsBetween(last - 1, length()) <= std::max(1, columns)) --last;
    firstPos_ = std::clamp(pos, 0, last);
}

// ---- word steps ----

namespace {

// Blanks alone separate words; "a,b" is one word.
bool isWordChar(char c) { return c != ' '; }

}  // namespace

bool InputText::isWordAt(int pos) const { return isWordChar(text_[offset(pos)]); }

// Skips blanks to the left, then the word before them: in "ab  cd" from position 4 it returns 0.
int InputText::prevWord() const {
    int p = cursor_;
    while (p > 0 && !isWordAt(p - 1)) --p;
    while (p > 0 && isWordAt(p - 1)) --p;
    return p;
}

// Goes to the start of the next word, or to the end when none follows: in "ab  cd" from 0 it
// returns 4.
int InputText::nextWord() const {
    const int len = length();
    int p = cursor_;
    while (p < len && isWordAt(p)) ++p;
    while (p < len && !isWordAt(p)) ++p;
    return p;
}

// ---- the view ----

namespace {

const std::array<uint8_t, 3> inputLinePalette{dcInputNormal, dcInputSelected, dcInputArrows};

constexpr uint8_t leftArrow = 0x11;
constexpr uint8_t rightArrow = 0x10;

enum class EditKey { Left, Right, Home, End, WordLeft, WordRight, Back, Del, Ins, Clear };

struct EditKeyBinding {
    uint16_t keyCode;
    EditKey action;
};

constexpr EditKeyBinding editKeys[] = {
    {term::kbLeft, EditKey::Left},   {term::kbRight, EditKey::Right},       {term::kbHome, EditKey::Home},
    {term::kbEnd, EditKey::End},     {term::kbCtrlLeft, EditKey::WordLeft}, {term::kbCtrlRight, EditKey::WordRight},
    {term::kbBack, EditKey::Back},   {term::kbDel, EditKey::Del},           {term::kbIns, EditKey::Ins},
    {term::kbCtrlY, EditKey::Clear},
};

bool shifted(uint8_t shiftState) { return shiftState & (term::kbLeftShift | term::kbRightShift); }

}  // namespace

InputLine::InputLine(const Rect& bounds, int maxLen, LineText kind) : View(bounds), edit_(maxLen, kind) {
    setInitialState(sfCursorVis);
    setOptions(ofSelectable | ofFirstClick, true);
    eventMask |= evMouseMove | evMouseAuto;
}

Palette InputLine::getPalette() const { return inputLinePalette; }

void InputLine::update() {
    // Scrolling comes first because the cursor column is measured from firstPos(). The added 1 is
    // the cell kept for the left arrow.
    edit_.scrollToCursor(columns());
    setCursor(1 + edit_.columnsBetween(edit_.firstPos(), edit_.cursor()), 0);
    drawView();
}

void InputLine::setText(const std::string& s) {
    edit_.setText(s);
    if (state() & sfSelected) edit_.selectAll();
    update();
}

void InputLine::selectAll() {
    edit_.selectAll();
    update();
}

void InputLine::draw() {
    const int w = width();
    const int cols = columns();
    const uint8_t normal = mapColor(1);
    DrawBuffer b(w);
    b.moveChar(0, ' ', normal, w);
    const int first = edit_.firstPos();
    const std::string& t = edit_.text();
    const int len = edit_.length();
    // UTF-8 text is windowed by columns, CP437 text by bytes, where position and byte index are
    // the same. The test against len keeps substr within the text.
    if (edit_.kind() == LineText::utf8)
        b.moveUtf8Window(1, cols, t, edit_.columnsBetween(0, first), normal, normal);
    else if (first < len)
        b.moveStr(1, t.substr(static_cast<size_t>(first), static_cast<size_t>(cols)), normal);
    // The selection is kept without the focus but not shown. Its ends are cut at cols to keep the
    // colour off the right arrow's cell.
    if ((state() & sfFocused) && edit_.hasSelection()) {
        const int from = std::min(edit_.columnsBetween(first, edit_.selStart()), cols);
        const int to = std::min(edit_.columnsBetween(first, edit_.selEnd()), cols);
        if (from < to) b.putAttribute(1 + from, mapColor(2), to - from);
    }
    if (first > 0) b.moveChar(0, leftArrow, mapColor(3), 1);
    if (edit_.columnsBetween(first, len) > cols && w > 1) b.moveChar(w - 1, rightArrow, mapColor(3), 1);
    writeLine(0, 0, w, height(), b);
}

void InputLine::setState(uint16_t flag, bool enable) {
    View::setState(flag, enable);
    // Reached by Tab or a click: everything selected, so typing replaces the old text; a click
    // then puts the cursor where it landed.
    if ((flag & sfSelected) && enable) edit_.selectAll();
    if (flag & (sfSelected | sfFocused | sfActive)) update();
}

// Returns true when the key is used up, which includes characters the line refuses because it is
// full or CP437 lacks them. Editing keys are looked up first, so they are never taken as text.
bool InputLine::handleKey(const KeyDownEvent& key) {
    const bool extend = shifted(key.shiftState);
    for (const EditKeyBinding& k : editKeys) {
        if (k.keyCode != key.keyCode) continue;
        switch (k.action) {
        case EditKey::Left: edit_.left(extend); break;
        case EditKey::Right: edit_.right(extend); break;
        case EditKey::Home: edit_.home(extend); break;
        case EditKey::End: edit_.end(extend); break;
        case EditKey::WordLeft: edit_.moveTo(edit_.prevWord(), extend); break;
        case EditKey::WordRight: edit_.moveTo(edit_.nextWord(), extend); break;
        case EditKey::Back: edit_.backspace(); break;
        case EditKey::Del: edit_.deleteChar(); break;
        case EditKey::Ins:
            edit_.toggleOverwrite();
            // This flag does not trigger update() in setState; handleEvent does that after the
            // key.
            setState(sfCursorIns, edit_.overwrite());
            break;
        case EditKey::Clear: edit_.setText(""); break;
        }
        return true;
    }
    // A UTF-8 line takes every typed character as its UTF-8 bytes.
    if (edit_.kind() == LineText::utf8 && key.unicode >= 0x20 && key.unicode != 0x7F &&
        key.scanCode != term::scanCode(term::kbBack)) {
        edit_.typeCharacter(utf8::encode(key.unicode));
        return true;
    }
    // A character CP437 lacks cannot go into this CP437 text: refused, the line unchanged.
    if (key.unicode && key.keyCode == term::kbNoKey) return true;
    // Typed CP437 characters; Ctrl-Backspace (0x7F with the Backspace scan code) is not one.
    if (key.charCode >= 0x20 && key.scanCode != term::scanCode(term::kbBack)) {
        edit_.typeChar(static_cast<char>(key.charCode));
        return true;
    }
    return false;
}

int InputLine::positionAt(Point global) const {
    const int x = makeLocal(global).x - 1;
    // Left of the text the result lies before firstPos(), and may be negative; moveTo clamps it.
    // With firstPos() 4, a click on the left arrow's cell gives 3.
    if (x < 0) return edit_.firstPos() + x;
    return edit_.positionAfterColumns(edit_.firstPos(), x);
}

void InputLine::trackMouse(Event& event) {
    if (event.mouse.doubleClick) {
        edit_.selectAll();
        update();
        return;
    }
    const int cols = columns();
    // Sets the anchor from which the drag below extends.
    edit_.moveTo(positionAt(event.mouse.where), false);
    update();
    // Dragging selects; held beyond an edge, the text scrolls that way.
    do {
        const int x = makeLocal(event.mouse.where).x;
        if (event.what == evMouseAuto || event.what == evMouseMove) {
            // Auto events arrive while the button is held still, so each scrolls by one character;
            // plain moves do not scroll.
            if (x < 1 && event.what == evMouseAuto) edit_.scrollTo(edit_.firstPos() - 1, cols);
            if (x > cols && event.what == evMouseAuto) edit_.scrollTo(edit_.firstPos() + 1, cols);
            edit_.moveTo(positionAt(event.mouse.where), true);
            // Done without update(), whose scrollToCursor could undo the scroll position chosen
            // above.
            setCursor(1 + edit_.columnsBetween(edit_.firstPos(), edit_.cursor()), 0);
            drawView();
        }
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
}

// Decides on the whole paste beforehand: handleKey would silently swallow the characters CP437
// lacks and leave gaps. Control characters do not count against it.
View::PasteTaking InputLine::pasteTaking(std::string_view text) const {
    if (edit_.kind() == LineText::cp437) {
        for (size_t i = 0; i < text.size();) {
            const utf8::Decoded d = utf8::decode(text, i);
            i += static_cast<size_t>(d.length);
            if (d.ch >= 0x20 && term::keyForUnicode(d.ch) == term::kbNoKey) return PasteTaking::refused;
        }
    }
    return PasteTaking::asKeys;
}

void InputLine::handleEvent(Event& event) {
    View::handleEvent(event);
    // Checked after the base class, so a click that selects the line there is also tracked here.
    if (!(state() & sfSelected)) return;
    switch (event.what) {
    case evMouseDown:
        trackMouse(event);
        clearEvent(event);
        break;
    case evKeyDown:
        // An unused key stays uncleared for other views; that is how Down gets to the history
        // arrow.
        if (handleKey(event.keyDown)) {
            update();
            clearEvent(event);
        }
        break;
    default: break;
    }
}

}  // namespace ui
