#pragma once
// Gives the real terminal its picture presenter: the one ZAK_GRAPHICS names, else the one
// the terminal's answers call for, asked the first time a picture is shown.
namespace term {
class RealTerminal;
}

namespace graphics {

void installPicturePresenter(term::RealTerminal& terminal);

}  // namespace graphics
