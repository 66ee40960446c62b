/*
 * Keeps earlier texts of input lines in lists shared through uiState(), one per id, and lets the
 * user pick one again. A click or Down reaches History::handleEvent, which makes sure the line has
 * the focus and calls openList. That records the current text, builds a HistoryWindow from the
 * stored entries and runs it modally in the owner. The window ends itself with cmOK or cmCancel,
 * and its selection is copied out before it is destroyed, then put into the line.
 */
#include "ui/history.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/draw_buffer.h"
#include "ui/group.h"
#include "ui/input_line.h"
#include "ui/list_box.h"
#include "ui/scroll_bar.h"
#include "ui/ui_state.h"

namespace ui {

// ---- the store ----

namespace {

std::map<uint8_t, std::vector<std::string>>& store() { return uiState().histories; }

}  // namespace

// Erasing the text before inserting it in front keeps each entry unique: b, a, c with a added
// again becomes a, b, c. The cut at historyMaxEntries drops from the back, so the oldest entry
// goes.
void historyAdd(uint8_t id, const std::string& text) {
    if (text.empty()) return;
    auto& list = store()[id];
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
    list.insert(list.begin(), text);
    if (static_cast<int>(list.size()) > historyMaxEntries) list.resize(historyMaxEntries);
}

int historyCount(uint8_t id) {
    // find, unlike operator[], leaves no empty list behind for an id that is merely asked about.
    auto it = store().find(id);
    return it == store().end() ? 0 : static_cast<int>(it->second.size());
}

std::string historyStr(uint8_t id, int index) {
    if (index < 0 || index >= historyCount(id)) return {};
    return store()[id][static_cast<size_t>(index)];
}

void historyClear() { store().clear(); }

// ---- the arrow ----

namespace {

const std::array<uint8_t, 2> historyPalette{dcHistoryArrow, dcHistorySides};

// The window's own roles taken from a dialog's history entries; every other number passes
// through unchanged, so the list inside keeps the dialog's list colours.
constexpr std::array<uint8_t, 32> historyWindowRoles() {
    std::array<uint8_t, 32> p{};
    // Colour numbers count from 1, so slot i holds i + 1 to pass through, and a role is stored at
    // its number minus 1.
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i + 1);
    p[wcFramePassive - 1] = dcHistorySides;
    p[wcFrameActive - 1] = dcHistorySides;
    p[wcFrameIcons - 1] = dcHistoryArrow;
    p[wcScrollBarPage - 1] = dcHistoryScrollBarPage;
    p[wcScrollBarControls - 1] = dcHistoryScrollBarControls;
    return p;
}

const std::array<uint8_t, 32> historyWindowPalette = historyWindowRoles();

constexpr int listRowsShown = 7;

}  // namespace

History::History(const Rect& bounds, InputLine* link, uint8_t historyId)
    : View(bounds), link_(link), historyId_(historyId) {
    // The line keeps the focus, so the arrow sees Down in the post-process phase, after the line
    // has left it unused.
    setOptions(ofPostProcess, true);
    eventMask |= evBroadcast;
}

Palette History::getPalette() const { return historyPalette; }

void History::draw() {
    DrawBuffer b(width());
    b.moveChar(0, 0xDE, mapColor(2), width());
    if (width() > 1) b.moveChar(1, 0x19, mapColor(1), 1);
    if (width() > 2) b.moveChar(width() - 1, 0xDD, mapColor(2), 1);
    writeLine(0, 0, width(), height(), b);
}

bool History::openList() {
    if (!link_ || !owner()) return false;
    historyAdd(historyId_, link_->text());
    // Below the line, as wide as line and arrow, inside the owner.
    Rect r = link_->getBounds().unite(getBounds());
    r.left -= 1;
    r.right += 1;
    // Must be worked out while r.top is still the line's row. With the line at row 5 and 3
    // entries, bottom is 10; the shift by one gives rows 6 to 10, three entries plus the frame. An
    // empty history still gets one row.
    r.bottom = r.top + 2 + std::max(1, std::min(historyCount(historyId_), listRowsShown));
    r.top += 1;
    r.bottom += 1;
    const Rect area = owner()->getExtent();
    // A list that would hang below the owner moves up, even over the line, before anything is
    // clipped.
    if (r.bottom > area.bottom) r.move(0, area.bottom - r.bottom);
    r = r.intersect(area);
    if (r.empty()) return false;

    std::string text;
    auto window = std::make_unique<HistoryWindow>(r, historyId_);
    window->list()->setUtf8Text(link_->kind() == LineText::utf8);
    owner()->execAndDestroy(std::move(window), [&](HistoryWindow& w, uint16_t command) {
        if (command == cmOK) text = w.selection();
    });
    // Empty after a cancel or an empty list; the line then keeps its text.
    if (text.empty()) return false;
    link_->setText(text);
    link_->selectAll();
    return true;
}

void History::handleEvent(Event& event) {
    View::handleEvent(event);
    if (!link_) return;
    const bool downInLine =
        event.what == evKeyDown && event.keyDown.keyCode == term::kbDown && (link_->state() & sfFocused);
    if (event.what == evMouseDown || downInLine) {
        // A line that refuses the focus keeps the list shut, yet the event is used up.
        if (!(link_->state() & sfFocused) && !link_->focus()) {
            clearEvent(event);
            return;
        }
        openList();
        clearEvent(event);
    } else if (event.what == evBroadcast && event.message.command == cmRecordHistory) {
        // The broadcast is not cleared, so other arrows can record their lines too.
        historyAdd(historyId_, link_->text());
    }
}

// ---- the drop-down list ----

HistoryWindow::HistoryWindow(const Rect& bounds, uint8_t historyId) : Window(bounds, "", wnNoNumber) {
    flags = wfClose;
    Rect inner = getExtent();
    inner.grow(-1, -1);
    auto bar = std::make_unique<ScrollBar>(Rect(inner.right, inner.top, inner.right + 1, inner.bottom));
    // The list needs the bar's address, so it is built before the bar's ownership moves into the
    // window.
    auto list = std::make_unique<ListBox>(inner, 1, bar.get());
    std::vector<std::string> entries;
    for (int i = 0; i < historyCount(historyId); ++i) entries.push_back(historyStr(historyId, i));
    insert(std::move(bar));
    list_ = &insert(std::move(list));
    list_->newList(std::move(entries));
    list_->select();
}

Palette HistoryWindow::getPalette() const { return historyWindowPalette; }

std::string HistoryWindow::selection() const {
    return list_->range() > 0 ? list_->getText(list_->focused()) : std::string();
}

void HistoryWindow::handleEvent(Event& event) {
    // Tested before the base class, so a click outside closes the list and goes no further.
    if (event.what == evMouseDown && !mouseInView(event.mouse.where)) {
        endModal(cmCancel);
        clearEvent(event);
        return;
    }
    Window::handleEvent(event);
    if (event.what == evKeyDown && event.keyDown.keyCode == term::kbEsc) {
        endModal(cmCancel);
        clearEvent(event);
    } else if (event.what == evBroadcast && event.message.command == cmListItemSelected) {
        endModal(cmOK);
        clearEvent(event);
    } else if (event.what == evCommand && event.message.command == cmCancel) {
        endModal(cmCancel);
        clearEvent(event);
    }
}

}  // namespace ui
