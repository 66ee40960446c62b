/*
 * Shows the keys that apply to the current help context and turns a click or key press into the
 * command of the matching item. Drawing, hit tests and keys all look the definition up through
 * currentDef, which asks the application for the context each time. pressed_ and shown_ point into
 * defs_, which is filled at construction and not changed afterwards. The chosen command is not
 * carried out here: the event is rewritten into it for others to handle.
 */
#include "ui/status_line.h"

#include "ui/application.h"
#include "ui/commands.h"
#include "ui/hot_key.h"

namespace ui {

StatusLine::StatusLine(const Rect& bounds, std::vector<StatusDef> defs) : View(bounds), defs_(std::move(defs)) {
    setOptions(ofPreProcess, true);
    // Broadcasts are needed to hear that the set of enabled commands changed, which alters the
    // colours.
    eventMask |= evBroadcast;
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
}

Palette StatusLine::getPalette() const { return menuPalette; }

uint16_t StatusLine::helpContext() const {
    Application* app = Application::current();
    return app ? app->getHelpCtx() : 0;
}

const StatusDef* StatusLine::currentDef() const {
    uint16_t ctx = helpContext();
    // The first match wins, so a narrow range must stand before a wide one; a definition with the
    // default limits hides all that follow it.
    for (const auto& d : defs_)
        if (ctx >= d.minCtx && ctx <= d.maxCtx) return &d;
    return nullptr;
}

const StatusItem* StatusLine::itemAt(int x) const {
    const StatusDef* d = currentDef();
    if (!d) return nullptr;
    int i = 0;
    for (const auto& item : d->items) {
        if (item.text.empty()) continue;
        int l = cstrLength(item.text);
        // An item owns its text and one blank on each side: texts of 6 and 4 columns cover columns
        // 0-7 and 8-13. draw advances by the same amounts, and the two must stay alike or clicks
        // hit the wrong item.
        if (x >= i && x < i + l + 2) return &item;
        i += l + 2;
    }
    return nullptr;
}

void StatusLine::draw() {
    DrawBuffer b(width());
    uint16_t normal = getColor(mcShortcut << 8 | mcNormal);
    b.moveChar(0, ' ', static_cast<uint8_t>(normal), width());
    const StatusDef* d = currentDef();
    // Remembered so that update can tell by pointer whether the definition has changed.
    shown_ = d;
    if (d) {
        int i = 0;
        for (const auto& item : d->items) {
            if (item.text.empty()) continue;
            int l = cstrLength(item.text);
            // The last column of the text, i + l, must lie inside the row. Once an item fails
            // this, those after it fail too, because i keeps growing.
            if (i + l < width()) {
                uint16_t color = normal;
                if (&item == pressed_)
                    color = getColor(commandEnabled(item.command) ? (mcSelectedShortcut << 8 | mcSelected)
                                                                  : (mcSelectedDisabled << 8 | mcSelectedDisabled));
                else if (!commandEnabled(item.command))
                    color = getColor(mcDisabled << 8 | mcDisabled);
                b.moveChar(i, ' ', static_cast<uint8_t>(color), 1);
                b.moveCStr(i + 1, item.text, color);
                b.moveChar(i + l + 1, ' ', static_cast<uint8_t>(color), 1);
            }
            i += l + 2;
        }
    }
    writeLine(0, 0, width(), 1, b);
}

void StatusLine::update() {
    if (currentDef() != shown_) drawView();
}

void StatusLine::handleEvent(Event& event) {
    View::handleEvent(event);
    switch (event.what) {
    case evMouseDown: {
        do {
            Point p = makeLocal(event.mouse.where);
            const StatusItem* now = getExtent().contains(p) ? itemAt(p.x) : nullptr;
            // Redraws only when the pointer crosses to another item or off the row.
            if (now != pressed_) {
                pressed_ = now;
                drawView();
            }
        } while (mouseEvent(event, evMouseMove));
        // The place of release decides, so sliding off an item before letting go cancels it.
        const Point up = makeLocal(event.mouse.where);
        const StatusItem* hit = getExtent().contains(up) ? itemAt(up.x) : nullptr;
        pressed_ = nullptr;
        drawView();
        if (hit && commandEnabled(hit->command)) {
            // The event leaves as a command and must not be cleared, or the command would be lost.
            event = Event::command(hit->command);
            return;
        }
        clearEvent(event);
        break;
    }
    case evKeyDown: {
        const StatusDef* d = currentDef();
        if (!d) break;
        for (const auto& item : d->items)
            if (item.keyCode != 0 && item.keyCode == event.keyDown.keyCode && commandEnabled(item.command)) {
                event = Event::command(item.command);
                return;
            }
        break;
    }
    case evBroadcast:
        if (event.message.command == cmCommandSetChanged) drawView();
        break;
    default: break;
    }
}

}  // namespace ui
