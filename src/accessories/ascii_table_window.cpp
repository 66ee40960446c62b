/*
 * Lays out the character table: the grid broadcasts its focused character through the window, and
 * the report shows it.
 */
#include "accessories/ascii_table_window.h"

#include "accessories/frame_divider.h"

namespace accessories {

AsciiTableWindow::AsciiTableWindow() : Window(ui::Rect(0, 0, 34, 12), "ASCII Tabelle", ui::wnNoNumber) {
    flags &= static_cast<uint8_t>(~(ui::wfZoom | ui::wfGrow));
    palette = ui::wpGrayWindow;
    // the line between the two framed views
    insert(std::make_unique<FrameDivider>(width(), 9));
    report_ = &insert(std::make_unique<CharacterReport>(ui::Rect(1, 10, 33, 11)));
    // 32 columns by 8 rows, exactly the grid's own size.
    grid_ = &insert(std::make_unique<CharacterGrid>(ui::Rect(1, 1, 33, 9)));
}

}  // namespace accessories
