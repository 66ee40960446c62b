#pragma once
// The graphic preview of a label layout: the text interface stands still while the picture
// is shown; keys redraw it, "l" shows the information box, Esc returns to the desktop.
#include <string>

namespace preview {

// layout 1-13, as in the layout list. Returns after Esc, the desktop restored.
void showPreview(int layout);

// The smallest screen the picture is shown on (below it graphics cannot start).
inline constexpr int minimumColumns = 40;
inline constexpr int minimumRows = 13;

// F2 in the preview writes the picture here, in the current directory.
std::string pictureFileName(int layout);

}  // namespace preview
