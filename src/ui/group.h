#pragma once
// A view made of views: Z-order, the current child, event routing and modal loops.
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "ui/view.h"

namespace ui {

class Group : public View {
public:
    enum Phase { phFocused, phPreProcess, phPostProcess };

    explicit Group(const Rect& bounds);
    ~Group() override;

    // Takes ownership and puts p in front of all children; returns the view, typed as given:
    //   auto& ok = dialog.insert(std::make_unique<Button>(r, "~O~K", cmOK, bfDefault));
    // A selectable p becomes current when there is none yet or when it comes to the front
    // on selection (a window).
    View& insert(std::unique_ptr<View> p);
    template <std::derived_from<View> T>
    T& insert(std::unique_ptr<T> p) {
        return static_cast<T&>(insert(std::unique_ptr<View>(std::move(p))));
    }
    // Puts p just behind target (nullptr: in front of all).
    View& insertBefore(std::unique_ptr<View> p, View* target);
    // Takes p out and gives ownership back to the caller (nullptr when p is not a child).
    std::unique_ptr<View> remove(View* p);
    // Removes and deletes p.
    void destroy(View* p);

    // Children from back to front, which is also the order of insertion and of Tab; a copy,
    // so a loop over it may insert or destroy children.
    std::vector<View*> children() const;
    View* current() const { return current_; }
    View* focusedChild() const override { return current_; }
    void setCurrent(View* p);
    // Moves the focus to the next (or previous) selectable child in insertion order.
    void selectNext(bool backwards);
    Phase phase() const { return phase_; }
    // Makes the front-most selectable child current (none: no current child).
    void resetCurrent();

    // Runs p, which a group owns already, modally until endModal; returns the command.
    uint16_t execView(View* p);
    // Runs view modally in this group and destroys it; before it goes, `read` (when given)
    // sees it with the command that ended the run. Returns that command:
    //   desktop.execAndDestroy(std::make_unique<EntryDialog>(spec),
    //                          [&](EntryDialog& d, uint16_t cmd) { if (cmd != cmCancel) ... });
    template <std::derived_from<View> T>
    uint16_t execAndDestroy(std::unique_ptr<T> view,
                            const std::type_identity_t<std::function<void(T&, uint16_t)>>& read = {}) {
        return execAndDestroyView(std::unique_ptr<View>(std::move(view)), [&read](View& v, uint16_t command) {
            if (read) read(static_cast<T&>(v), command);
        });
    }
    uint16_t execute() override;
    void endModal(uint16_t command) override;
    bool valid(uint16_t command) override;

    void handleEvent(Event& event) override;
    void draw() override;
    void changeBounds(const Rect& r) override;
    void setState(uint16_t flag, bool enable) override;
    uint16_t getHelpCtx() const override;

    term::ScreenBuffer* screenBuffer() const override;
    // A group without owner draws into this screen (the application, a test fixture).
    void setScreen(term::ScreenBuffer* screen) { screen_ = screen; }

    uint16_t endState = 0;

private:
    friend class View;
    uint16_t execAndDestroyView(std::unique_ptr<View> view, const std::function<void(View&, uint16_t)>& read);
    uint16_t runModal(View& p);
    void restoreCurrent(View* saved);
    // A child being destroyed on its own gives up its place (no second delete).
    void forget(View* p);
    void handleChild(View* p, Event& event);
    int indexOf(const View* p) const;
    // index -1: front; -2: just in front of target; else that position from the back.
    void placeAt(View* p, int index, View* target = nullptr);

    std::vector<std::unique_ptr<View>> children_;
    View* current_ = nullptr;
    Phase phase_ = phFocused;
    term::ScreenBuffer* screen_ = nullptr;
    // Of the outermost group: the part of the screen drawn again, while that is going on.
    std::optional<Rect> redrawArea_;
};

}  // namespace ui
