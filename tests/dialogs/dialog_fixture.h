#pragma once
// The headless application at 80x25 with helpers for running one dialog on its desktop.
// The desktop starts on screen row 1, so a view at desktop row y is drawn on screen row y + 1.
#include <string>

#include "ui/app_fixture.h"
#include "ui/desktop.h"
#include "ui/view.h"

namespace dialogstest {

class DialogFixture : public uitest::AppFixture {
protected:
    ui::Desktop& desktop() { return *app->desktop(); }
    // Screen text of a view's cells, from local column x on local row y, w cells.
    std::string textAt(const ui::View& v, int x, int y, int w) {
        const ui::Point g = v.makeGlobal({x, y});
        return row(g.y).substr(static_cast<size_t>(g.x), static_cast<size_t>(w));
    }
    ui::Point screenPoint(const ui::View& v, int x, int y) { return v.makeGlobal({x, y}); }
};

}  // namespace dialogstest
