#pragma once
// The menu bar on the top row and its drop-down menus, built from ui::Menu.
#include <memory>

#include "ui/menu_data.h"
#include "ui/view.h"

namespace ui {

// A drop-down menu: a framed box of items below its title.
class MenuBox : public View {
public:
    MenuBox(const Rect& bounds, const Menu& menu, int current);
    // Size of the box for menu, placed at `at` and kept within limits.
    static Rect boundsFor(const Menu& menu, Point at, const Rect& limits);

    void draw() override;
    Palette getPalette() const override;
    // The item on a row of the box, -1 for the frame.
    int itemAt(Point local) const;

    const Menu& menu;
    int current;
};

class MenuBar : public View {
public:
    MenuBar(const Rect& bounds, Menu menu);
    ~MenuBar() override;

    Menu& menu() { return menu_; }
    const Menu& menu() const { return menu_; }

    void draw() override;
    void handleEvent(Event& event) override;
    Palette getPalette() const override;

    // Runs the menu with title `title` highlighted, its drop-down open if `open`;
    // returns the command chosen, 0 when the user left the menu.
    uint16_t runMenu(int title, bool open);

    bool active() const { return active_; }
    // Help context of the highlighted title or item while the menu is active.
    uint16_t activeHelpCtx() const;
    // Position of a title in the bar; the title index under a column, -1 if none.
    Rect titleRect(int title) const;
    int titleAt(int x) const;
    // An enabled item anywhere in the tree whose hot key is keyCode, else nullptr.
    const MenuItem* findHotKey(uint16_t keyCode) const;
    // A title or item can be chosen: not disabled and its command enabled.
    static bool itemEnabled(const MenuItem& item);

private:
    void openBox();
    void closeBox();
    void moveItem(int step);

    Menu menu_;
    bool active_ = false;
    int selected_ = -1;
    MenuBox* box_ = nullptr;
};

}  // namespace ui
