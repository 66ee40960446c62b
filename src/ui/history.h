#pragma once
// Earlier entries of input lines, kept per history id, and the arrow beside an input line
// that offers them in a drop-down list.
#include <cstdint>
#include <string>

#include "ui/view.h"
#include "ui/window.h"

namespace ui {

class InputLine;
class ListBox;

// The entries of one id, newest first; an entry typed again moves to the front.
void historyAdd(uint8_t id, const std::string& text);
int historyCount(uint8_t id);
std::string historyStr(uint8_t id, int index);  // empty past the end
void historyClear();

inline constexpr int historyMaxEntries = 20;

// Three cells "▐↓▌" right of its input line. A click on it, or Down while the line has the
// focus, records the line's text and opens the list below the line; the entry chosen there
// (Enter or a double click) replaces the text. A cmRecordHistory broadcast records it too.
// Colour numbers: 1 arrow, 2 sides (a dialog's entries 22 and 23).
class History : public View {
public:
    History(const Rect& bounds, InputLine* link, uint8_t historyId);

    uint8_t historyId() const { return historyId_; }
    InputLine* link() const { return link_; }

    void draw() override;
    void handleEvent(Event& event) override;
    Palette getPalette() const override;

    // Records the line's text and runs the list; true when an entry was taken.
    bool openList();

private:
    InputLine* link_;
    uint8_t historyId_;
};

// The drop-down list: a framed window with the entries and a scroll bar, in the history
// colours of a dialog. Ends with cmOK when an entry is chosen, cmCancel on Esc or a click
// outside.
class HistoryWindow : public Window {
public:
    HistoryWindow(const Rect& bounds, uint8_t historyId);

    std::string selection() const;
    ListBox* list() const { return list_; }
    void handleEvent(Event& event) override;
    Palette getPalette() const override;

private:
    ListBox* list_;
};

}  // namespace ui
