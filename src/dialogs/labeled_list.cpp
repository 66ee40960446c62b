/*
 * Joins a label, a list box and a scroll bar into one control that reports a choice by event. Each
 * focus change passes through focusItem, which copies the item's text; choose then posts a pointer
 * to that copy. New contents arrive through newList, called directly or by a broadcast carrying
 * newListCommand.
 */
#include "dialogs/labeled_list.h"

#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"

namespace dialogs {

namespace {
constexpr size_t maxFocusedText = 255;
}

ChoiceListBox::ChoiceListBox(const ui::Rect& bounds, ui::ScrollBar* vScrollBar) : ui::ListBox(bounds, 1, vScrollBar) {}

void ChoiceListBox::noteFocus() {
    if (range() <= 0) return;  // an empty list keeps the item focused before
    lastFocused_ = static_cast<uint16_t>(focused());
    focusedText_ = getText(focused()).substr(0, maxFocusedText);
}

void ChoiceListBox::focusItem(int item) {
    ui::ListBox::focusItem(item);
    noteFocus();
}

LabeledList::LabeledList(const ui::Rect& bounds, const std::string& labelText, std::vector<std::string> items,
                         uint16_t chooseCmd, uint16_t newListCmd)
    : ui::Group(bounds), chooseCommand(chooseCmd), newListCommand(newListCmd) {
    setOptions(ui::ofSelectable | ui::ofFirstClick | ui::ofPreProcess | ui::ofPostProcess, true);
    eventMask |= ui::evBroadcast;
    const int w = bounds.width(), h = bounds.height();
    // Creation order matters: the list box takes the scroll bar's pointer and the label takes the
    // list box's, and newList needs the finished list box.
    scrollBar_ = &insert(std::make_unique<ui::ScrollBar>(ui::Rect(w - 1, 1, w, h)));
    listBox_ = &insert(std::make_unique<ChoiceListBox>(ui::Rect(0, 1, w - 1, h), scrollBar_));
    label_ = &insert(std::make_unique<ui::Label>(ui::Rect(0, 0, w, 1), labelText, listBox_));
    newList(std::move(items));
}

void LabeledList::newList(std::vector<std::string> items) { listBox_->newList(std::move(items)); }

void LabeledList::choose() {
    // The text lives in the list box, which outlives the posted event's handling.
    const std::string* text = &listBox_->focusedText();
    // Only cmOK travels as a command; other choices are broadcast. The receiver reads the text
    // through the pointer, so a focus change before then alters what it sees.
    if (chooseCommand == ui::cmOK)
        putEvent(ui::Event::command(chooseCommand, text));
    else
        putEvent(ui::Event::broadcast(chooseCommand, text));
}

void LabeledList::handleEvent(ui::Event& event) {
    // Reached in a pre- or post-process pass, Enter belongs to the focused control.
    const ui::Group* o = owner();
    const bool focusedPhase = !o || o->phase() == ui::Group::phFocused;
    const bool enter = focusedPhase && event.what == ui::evKeyDown && event.keyDown.keyCode == term::kbEnter;
    const bool doubleClick = event.what == ui::evMouseDown && event.mouse.doubleClick && mouseInView(event.mouse.where);
    if (enter || doubleClick) {
        // The group must see the click before choose runs, or the text of the previously focused
        // item would be sent.
        if (doubleClick) ui::Group::handleEvent(event);  // the click focuses the item first
        choose();
        clearEvent(event);
        return;
    }
    ui::Group::handleEvent(event);
    if (event.what == ui::evBroadcast && newListCommand != 0 && event.message.command == newListCommand) {
        const ui::MessageInfo& info = event.message.info;
        // A broadcast without a payload empties the list.
        newList(info.isNone() ? std::vector<std::string>{} : info.texts());
        clearEvent(event);
    }
}

}  // namespace dialogs
