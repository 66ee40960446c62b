/*
 * Draws a menu bar with drop-down boxes and turns keys and mouse actions into commands.
 * MenuBar::handleEvent decides whether an event starts the menu; if so, runMenu takes over with
 * its own event loop until a command is chosen or the user leaves, and the command is then posted
 * as a new event. The open MenuBox only draws and maps points to items, while the bar moves its
 * highlight. The box belongs to the bar's owner, and box_ merely points to it, so it is opened and
 * closed through openBox and closeBox.
 */
#include "ui/menu_bar.h"

#include <algorithm>

#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/group.h"
#include "ui/hot_key.h"

namespace ui {

namespace {

constexpr uint8_t boxTopLeft = 0xDA, boxTopRight = 0xBF, boxBottomLeft = 0xC0, boxBottomRight = 0xD9;
constexpr uint8_t boxHorizontal = 0xC4, boxVertical = 0xB3, boxTeeLeft = 0xC3, boxTeeRight = 0xB4;

// The 2 extra cells are the gap between name and key text. A 4-cell name with the key text "F3"
// needs 4 + 2 + 2 = 8.
int itemTextWidth(const MenuItem& item) {
    int w = cstrLength(item.name);
    if (!item.keyText.empty()) w += static_cast<int>(item.keyText.size()) + 2;
    return w;
}

}  // namespace

// ---- MenuBox ----

MenuBox::MenuBox(const Rect& bounds, const Menu& m, int c) : View(bounds), menu(m), current(c) {
    setInitialState(sfShadow);
    // The box takes no events of its own; the loop in runMenu reads them and sets current. The
    // menu is held by reference, so it must outlive the box.
    eventMask = 0;
}

Rect MenuBox::boundsFor(const Menu& menu, Point at, const Rect& limits) {
    int widest = 0;
    for (const auto& item : menu.items) widest = std::max(widest, itemTextWidth(item));
    // A frame cell and a blank on each side. For a text width of 8 the box is 12 wide: the name
    // starts in column 2, and a 2-cell key text at 12 - 2 - 2 = 8, leaving column 10 blank before
    // the frame.
    int w = widest + 4;
    int h = static_cast<int>(menu.items.size()) + 2;
    Rect r(at.x, at.y, at.x + w, at.y + h);
    // A box that would pass the right edge moves left, but not beyond the left edge: 20 wide at
    // column 65 with limits 0 to 80 moves by 60 - 65 = -5.
    if (r.right > limits.right) r.move(std::max(limits.left, limits.right - w) - r.left, 0);
    return r;
}

Palette MenuBox::getPalette() const { return menuPalette; }

// Row 1 is item 0, as row 0 is the frame. A separator's row also gives its index, so callers test
// for separators themselves.
int MenuBox::itemAt(Point p) const {
    if (p.x < 1 || p.x >= width() - 1 || p.y < 1 || p.y > static_cast<int>(menu.items.size())) return -1;
    return p.y - 1;
}

void MenuBox::draw() {
    int w = width();
    uint8_t frame = mapColor(mcNormal);
    DrawBuffer b(w);
    b.moveChar(0, boxHorizontal, frame, w);
    b.setChar(0, boxTopLeft);
    b.setChar(w - 1, boxTopRight);
    writeLine(0, 0, w, 1, b);
    int y = 1;
    for (size_t i = 0; i < menu.items.size(); ++i, ++y) {
        const MenuItem& item = menu.items[i];
        if (item.isSeparator()) {
            b.moveChar(0, boxHorizontal, frame, w);
            b.setChar(0, boxTeeLeft);
            b.setChar(w - 1, boxTeeRight);
        } else {
            bool sel = static_cast<int>(i) == current;
            bool enabled = MenuBar::itemEnabled(item);
            // Each value holds two colours: the low byte for plain text, which the casts below
            // pick out, and the high byte for the hot letter. A disabled item has the same colour
            // in both, so its letter doesn't stand out.
            uint16_t colors =
                sel ? (enabled ? getColor(mcSelectedShortcut << 8 | mcSelected)
                               : getColor(mcSelectedDisabled << 8 | mcSelectedDisabled))
                    : (enabled ? getColor(mcShortcut << 8 | mcNormal) : getColor(mcDisabled << 8 | mcDisabled));
            b.moveChar(0, boxVertical, frame, 1);
            b.moveChar(1, ' ', static_cast<uint8_t>(colors), w - 2);
            b.moveChar(w - 1, boxVertical, frame, 1);
            b.moveCStr(2, item.name, colors);
            if (!item.keyText.empty())
                b.moveStr(w - 2 - static_cast<int>(item.keyText.size()), item.keyText, static_cast<uint8_t>(colors));
        }
        writeLine(0, y, w, 1, b);
    }
    b.moveChar(0, boxHorizontal, frame, w);
    b.setChar(0, boxBottomLeft);
    b.setChar(w - 1, boxBottomRight);
    writeLine(0, y, w, 1, b);
}

// ---- MenuBar ----

MenuBar::MenuBar(const Rect& bounds, Menu m) : View(bounds), menu_(std::move(m)) {
    setOptions(ofPreProcess, true);
    eventMask |= evBroadcast;
    growMode = gfGrowHiX;
}

MenuBar::~MenuBar() {
    if (box_) closeBox();
}

Palette MenuBar::getPalette() const { return menuPalette; }

// Command 0, as on a title that only opens a drop-down, is not looked up in the command set; such
// an entry counts as enabled unless marked disabled.
bool MenuBar::itemEnabled(const MenuItem& item) {
    return !item.disabled && (item.command == 0 || commandEnabled(item.command));
}

// Titles start in column 1 and take a blank on either side. Two titles of 4 cells cover columns 1
// to 6 and 7 to 12. An index that isn't in the menu gives an empty Rect. Drawing, hit testing and
// box placement all use this, so they agree.
Rect MenuBar::titleRect(int title) const {
    int x = 1;
    for (int i = 0; i < static_cast<int>(menu_.items.size()); ++i) {
        int l = cstrLength(menu_.items[static_cast<size_t>(i)].name);
        if (i == title) return Rect(x, 0, x + l + 2, 1);
        x += l + 2;
    }
    return Rect();
}

int MenuBar::titleAt(int x) const {
    for (int i = 0; i < static_cast<int>(menu_.items.size()); ++i)
        if (titleRect(i).contains({x, 0})) return i;
    return -1;
}

void MenuBar::draw() {
    DrawBuffer b(width());
    uint16_t normal = getColor(mcShortcut << 8 | mcNormal);
    b.moveChar(0, ' ', static_cast<uint8_t>(normal), width());
    for (int i = 0; i < static_cast<int>(menu_.items.size()); ++i) {
        const MenuItem& item = menu_.items[static_cast<size_t>(i)];
        Rect r = titleRect(i);
        // A title that doesn't fit whole is left out, along with those after it.
        if (r.right > width()) break;
        bool sel = active_ && i == selected_;
        bool enabled = itemEnabled(item);
        uint16_t colors = sel ? (enabled ? getColor(mcSelectedShortcut << 8 | mcSelected)
                                         : getColor(mcSelectedDisabled << 8 | mcSelectedDisabled))
                              : (enabled ? normal : getColor(mcDisabled << 8 | mcDisabled));
        b.moveChar(r.left, ' ', static_cast<uint8_t>(colors), r.width());
        b.moveCStr(r.left + 1, item.name, colors);
    }
    writeLine(0, 0, width(), 1, b);
}

uint16_t MenuBar::activeHelpCtx() const {
    if (!active_ || selected_ < 0) return 0;
    const MenuItem& title = menu_.items[static_cast<size_t>(selected_)];
    if (box_ && box_->current >= 0 && box_->current < static_cast<int>(box_->menu.items.size()))
        return box_->menu.items[static_cast<size_t>(box_->current)].helpCtx;
    return title.helpCtx;
}

const MenuItem* MenuBar::findHotKey(uint16_t keyCode) const {
    // Code 0 must not be searched for, as it would match an item whose keyCode is 0.
    if (keyCode == 0) return nullptr;
    for (const auto& title : menu_.items) {
        if (!title.subMenu) {
            if (title.keyCode == keyCode && itemEnabled(title) && title.command) return &title;
            continue;
        }
        for (const auto& item : title.subMenu->items)
            if (item.keyCode == keyCode && !item.isSeparator() && itemEnabled(item)) return &item;
    }
    return nullptr;
}

// Any earlier box goes first, so at most one is open. An entry without items to drop leaves box_
// null, and callers rely on that rather than on a result.
void MenuBar::openBox() {
    if (box_) closeBox();
    if (selected_ < 0 || !owner()) return;
    const MenuItem& title = menu_.items[static_cast<size_t>(selected_)];
    if (!title.subMenu || title.subMenu->items.empty()) return;
    const Menu& sub = *title.subMenu;
    Rect t = titleRect(selected_);
    Rect r = MenuBox::boundsFor(sub, {origin().x + t.left, origin().y + height()}, owner()->getExtent());
    int start = std::clamp(sub.defaultIndex, 0, static_cast<int>(sub.items.size()) - 1);
    auto box = std::make_unique<MenuBox>(r, sub, start);
    box_ = box.get();
    // moveItem works through box_, so the pointer has to be set before this call; it carries the
    // highlight from a separator to the next real item.
    if (sub.items[static_cast<size_t>(start)].isSeparator()) moveItem(1);
    owner()->insert(std::move(box));
}

// box_ is cleared before the box is destroyed, so code that runs during the destruction finds no
// open box.
void MenuBar::closeBox() {
    MenuBox* b = box_;
    box_ = nullptr;
    if (b && b->owner()) b->owner()->destroy(b);
}

void MenuBar::moveItem(int step) {
    if (!box_) return;
    int n = static_cast<int>(box_->menu.items.size());
    int i = box_->current;
    // At most n steps, so a menu of nothing but separators can't loop forever. Adding n wraps
    // backward moves: with 5 items, stepping -1 from 0 gives (-1 + 5) % 5 = 4.
    for (int k = 0; k < n; ++k) {
        i = ((i + step) % n + n) % n;
        if (!box_->menu.items[static_cast<size_t>(i)].isSeparator()) break;
    }
    box_->current = i;
    box_->drawView();
}

uint16_t MenuBar::runMenu(int title, bool open) {
    int n = static_cast<int>(menu_.items.size());
    // Also protects the lambda select, which takes a remainder by n.
    if (n == 0) return 0;
    active_ = true;
    selected_ = std::clamp(title, 0, n - 1);
    drawView();
    if (open) openBox();
    uint16_t result = 0;
    bool done = false;

    auto select = [&](int t, bool withBox) {
        selected_ = ((t % n) + n) % n;
        drawView();
        if (withBox)
            openBox();
        else
            closeBox();
    };
    auto choose = [&](int index) {
        const MenuItem& item = box_->menu.items[static_cast<size_t>(index)];
        // A disabled item leaves done unset, so the menu stays open.
        if (item.isSeparator() || !itemEnabled(item)) return;
        result = item.command;
        done = true;
    };
    // An entry on the bar itself (no drop-down) is chosen like an item.
    auto chooseOnBar = [&](int t) {
        const MenuItem& item = menu_.items[static_cast<size_t>(t)];
        // The result tells whether the entry lacks a drop-down, not whether it was chosen: a
        // disabled one also gives true, and callers then don't try to open a box.
        if (item.subMenu) return false;
        if (itemEnabled(item)) {
            result = item.command;
            done = true;
        }
        return true;
    };
    auto titleByLetter = [&](uint8_t ch) {
        // The test of ch keeps a key without a letter from matching a title that has no hot key.
        for (int i = 0; i < n; ++i)
            if (ch && hotKey(menu_.items[static_cast<size_t>(i)].name) == ch) return i;
        return -1;
    };

    while (!done) {
        Event e;
        getEvent(e);
        if (e.what == evKeyDown) {
            uint16_t key = e.keyDown.keyCode;
            // Looked up before the other keys, so Alt with a title's letter switches menus even
            // while a box is open.
            int altTitle = titleByLetter(altChar(key));
            if (altTitle >= 0) {
                if (!chooseOnBar(altTitle)) select(altTitle, true);
                continue;
            }
            switch (key) {
            // The arrows keep the drop-down state. Passing an entry without a drop-down closes the
            // box, so the next arrow moves only the highlight.
            case term::kbLeft: select(selected_ - 1, box_ != nullptr); break;
            case term::kbRight: select(selected_ + 1, box_ != nullptr); break;
            case term::kbUp:
                if (box_) moveItem(-1);
                break;
            case term::kbDown:
                if (box_)
                    moveItem(1);
                else
                    openBox();
                break;
            case term::kbHome:
                if (box_) {
                    // Starting one place before the first item lets moveItem skip leading
                    // separators; End does the same backward, wrapping from 0 to the last item.
                    box_->current = -1;
                    moveItem(1);
                }
                break;
            case term::kbEnd:
                if (box_) {
                    box_->current = 0;
                    moveItem(-1);
                }
                break;
            case term::kbEnter:
                if (box_)
                    choose(box_->current);
                else if (!chooseOnBar(selected_))
                    openBox();
                break;
            // Esc goes back one level at a time, first the box and then the menu, whereas F10
            // leaves at once.
            case term::kbEsc:
                if (box_)
                    closeBox();
                else
                    done = true;
                break;
            case term::kbF10: done = true; break;
            default: {
                uint8_t ch = upperCase(e.keyDown.charCode);
                if (!ch) break;
                if (box_) {
                    // With a box open, plain letters reach only its items. The first match is
                    // highlighted and chosen; if it is disabled, the highlight stays on it and the
                    // menu goes on.
                    for (int i = 0; i < static_cast<int>(box_->menu.items.size()); ++i)
                        if (hotKey(box_->menu.items[static_cast<size_t>(i)].name) == ch) {
                            box_->current = i;
                            box_->drawView();
                            choose(i);
                            break;
                        }
                } else if (int t = titleByLetter(ch); t >= 0) {
                    if (!chooseOnBar(t)) select(t, true);
                }
            }
            }
        } else if (e.what & evMouse) {
            Point inBar = makeLocal(e.mouse.where);
            // titleAt looks at the column alone, so the bar's extent is tested first; otherwise a
            // point far below a title would count as on it.
            int t = getExtent().contains(inBar) ? titleAt(inBar.x) : -1;
            bool inBox = box_ && box_->mouseInView(e.mouse.where);
            // Releasing on a title that has a drop-down changes nothing, so a click leaves its box
            // open. Releasing on an item chooses it, and releasing outside both bar and box ends
            // the menu.
            if (e.what == evMouseUp) {
                if (inBox) {
                    int i = box_->itemAt(box_->makeLocal(e.mouse.where));
                    if (i >= 0) choose(i);
                } else if (t >= 0) {
                    chooseOnBar(t);
                } else {
                    done = true;
                }
            } else if (t >= 0) {
                // Without this test each mouse move over the title would rebuild the box and reset
                // its highlight to the default item.
                if (t != selected_ || !box_) select(t, true);
            } else if (inBox) {
                int i = box_->itemAt(box_->makeLocal(e.mouse.where));
                if (i >= 0 && i != box_->current && !box_->menu.items[static_cast<size_t>(i)].isSeparator()) {
                    box_->current = i;
                    box_->drawView();
                }
            } else if (e.what == evMouseDown) {
                done = true;
            }
        } else if (e.what == evCommand) {
            // Another command ends the menu and is put back to be handled afterwards. cmMenu is
            // swallowed, so it closes the menu instead of opening it again.
            if (e.message.command != cmMenu) putEvent(e);
            done = true;
        }
    }
    closeBox();
    active_ = false;
    selected_ = -1;
    drawView();
    return result;
}

void MenuBar::handleEvent(Event& event) {
    View::handleEvent(event);
    // -2 means that the event doesn't start the menu; runMenu is reached only once a title index
    // has been set.
    int run = -2;
    bool open = false;
    switch (event.what) {
    case evKeyDown: {
        uint8_t ch = altChar(event.keyDown.keyCode);
        for (int i = 0; ch && i < static_cast<int>(menu_.items.size()); ++i)
            if (hotKey(menu_.items[static_cast<size_t>(i)].name) == ch) {
                run = i;
                open = true;
                break;
            }
        if (run == -2 && event.keyDown.keyCode == term::kbF10) run = 0;
        if (run == -2) {
            if (const MenuItem* item = findHotKey(event.keyDown.keyCode)) {
                // The event is rewritten in place and not cleared, so the caller goes on with a
                // command in place of the key.
                event = Event::command(item->command);
                return;
            }
        }
        break;
    }
    case evMouseDown: {
        int t = titleAt(makeLocal(event.mouse.where).x);
        if (t >= 0) {
            run = t;
            open = true;
        } else {
            clearEvent(event);
        }
        break;
    }
    case evCommand:
        if (event.message.command == cmMenu) run = 0;
        break;
    case evBroadcast:
        if (event.message.command == cmCommandSetChanged) drawView();
        break;
    default: break;
    }
    if (run < -1) return;
    // Cleared before the menu runs, since runMenu returns only after reading many further events.
    // A result of 0 means nothing was chosen, and nothing is posted.
    clearEvent(event);
    uint16_t command = runMenu(run, open);
    if (command) putEvent(Event::command(command));
}

}  // namespace ui
