#pragma once
// A view made of views: Z-order, the current child, event routing and modal loops.
#include <functional>
#include <vector>

#include "ui/view.h"

namespace ui {

class Group : public View {
public:
    enum Phase { phFocused, phPreProcess, phPostProcess };

    explicit Group(const Rect& bounds);
    ~Group() override;

    // Takes ownership and puts p in front of all children. A selectable p becomes current
    // when there is none yet or when it comes to the front on selection (a window).
    void insert(View* p);
    // Puts p just behind target (nullptr: in front of all).
    void insertBefore(View* p, View* target);
    // Gives ownership back to the caller.
    void remove(View* p);
    // Removes and deletes p.
    void destroy(View* p);

    // Children from back to front, which is also the order of insertion and of Tab.
    const std::vector<View*>& children() const { return children_; }
    View* current() const { return current_; }
    void setCurrent(View* p);
    // Moves the focus to the next (or previous) selectable child in insertion order.
    void selectNext(bool backwards);
    // The first child, from the back, for which pred holds.
    View* firstThat(const std::function<bool(View*)>& pred) const;
    Phase phase() const { return phase_; }
    // Makes the front-most selectable child current (none: no current child).
    void resetCurrent();

    // Runs p modally (inserting it for the time if it has no owner) until endModal.
    uint16_t execView(View* p);
    uint16_t execute() override;
    void endModal(uint16_t command) override;
    bool valid(uint16_t command) override;

    void handleEvent(Event& event) override;
    void draw() override;
    void changeBounds(const Rect& r) override;
    void setState(uint16_t flag, bool enable) override;
    uint16_t getHelpCtx() const override;

    size_t dataSize() const override;
    void getData(void* rec) const override;
    void setData(const void* rec) override;

    term::ScreenBuffer* screenBuffer() const override;
    // A group without owner draws into this screen (the application, a test fixture).
    void setScreen(term::ScreenBuffer* screen) { screen_ = screen; }

    uint16_t endState = 0;

private:
    friend class View;
    void handleChild(View* p, Event& event);
    int indexOf(const View* p) const;
    // index -1: front; -2: just in front of target; else that position from the back.
    void placeAt(View* p, int index, View* target = nullptr);

    std::vector<View*> children_;
    View* current_ = nullptr;
    Phase phase_ = phFocused;
    term::ScreenBuffer* screen_ = nullptr;
};

}  // namespace ui
