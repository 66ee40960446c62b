/*
 * Joins the presenter choice to the real terminal: the environment setting and the colour mode are
 * read at once, while the questions to the terminal are passed on as callbacks.
 */
#include "graphics/presenter_setup.h"

#include <cstdlib>

#include "graphics/picture_presenters.h"
#include "terminal/real_terminal.h"

namespace graphics {
namespace {

// Long enough for a terminal at the other end of a network link.
constexpr int answerTimeoutMs = 1000;

BlockColours blockColoursFor(term::ColourMode mode) {
    switch (mode) {
    case term::ColourMode::TrueColour: return BlockColours::trueColour;
    case term::ColourMode::Palette256: return BlockColours::palette256;
    case term::ColourMode::Ansi16: break;
    }
    return BlockColours::ansi16;
}

}  // namespace

void installPicturePresenter(term::RealTerminal& terminal) {
    const PresenterChoice choice = presenterChoiceFromSetting(std::getenv("ZAK_GRAPHICS"));
    // The callbacks may run long after this function has returned, so the terminal they refer to
    // must still exist then.
    terminal.setPicturePresenter(makePresenter(
        choice, blockColoursFor(terminal.caps().colourMode),
        [&terminal](const std::string& request) { return terminal.query(request, repliesEnd, answerTimeoutMs); },
        [&terminal] { return terminal.caps().multiplexer; }));
}

}  // namespace graphics
