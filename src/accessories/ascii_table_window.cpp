#include "accessories/ascii_table_window.h"

#include "accessories/frame_divider.h"

namespace accessories {

AsciiTableWindow::AsciiTableWindow() : Window(ui::Rect(0, 0, 34, 12), "ASCII Tabelle", ui::wnNoNumber) {
    flags &= static_cast<uint8_t>(~(ui::wfZoom | ui::wfGrow));
    palette = ui::wpGrayWindow;
    grid_ = new CharacterGrid(ui::Rect(1, 1, 33, 9));
    report_ = new CharacterReport(ui::Rect(1, 10, 33, 11));
    // the line between the two framed views
    insert(new FrameDivider(width(), 9));
    insert(report_);
    insert(grid_);
}

}  // namespace accessories
