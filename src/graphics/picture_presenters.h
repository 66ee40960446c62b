#pragma once
// The presenters that show a picture in the terminal: sixel, kitty graphics, coloured
// blocks; and the choice among them, by name or by asking the terminal.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/block_picture.h"
#include "terminal/picture.h"

namespace graphics {

std::unique_ptr<term::PicturePresenter> makeSixelPresenter();
std::unique_ptr<term::PicturePresenter> makeKittyPresenter();
std::unique_ptr<term::PicturePresenter> makeBlockPresenter(BlockSet set, BlockColours colours);

enum class PresenterKind { sixel, kitty, blocks };

// What the terminal said to the kitty query and the primary device attributes request.
PresenterKind presenterFromReplies(std::string_view replies);
// The request that presenterFromReplies reads the answers of; it ends with the device
// attributes request, which every terminal answers, so the answers end with its reply.
std::string presenterQuery();
// Where the device attributes reply ends in bytes read so far (npos: not yet complete).
std::size_t repliesEnd(std::string_view bytes);
// The primary device attributes request alone.
std::string attributesQuery();

struct PresenterChoice {
    std::optional<PresenterKind> kind;  // none: ask the terminal when first needed
    BlockSet blocks = BlockSet::quadrants;
};
// The ZAK_GRAPHICS setting: "sixel", "kitty", "blocks" (quadrants), "halves", "sextants";
// unset, empty or anything else: automatic.
PresenterChoice presenterChoiceFromSetting(const char* setting);

// Sends the query through ask (which returns the replies) the first time a picture is shown,
// then presents with what the terminal can do.
using TerminalQuery = std::function<std::string(const std::string& request)>;
// First the device attributes alone (sixel or not); the kitty query only after a reply that
// leaves kitty graphics possible, and never inside a multiplexer (multiplexed).
PresenterKind choosePresenter(const TerminalQuery& ask, bool multiplexed);
// multiplexed is asked when the choice is made: the terminal may have named itself by then.
std::unique_ptr<term::PicturePresenter> makePresenter(const PresenterChoice& choice, BlockColours colours,
                                                      TerminalQuery ask, std::function<bool()> multiplexed);

}  // namespace graphics
