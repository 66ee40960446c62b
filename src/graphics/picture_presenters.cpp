#include "graphics/picture_presenters.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "graphics/kitty_encoder.h"
#include "graphics/scaled_image.h"
#include "graphics/sixel_encoder.h"

namespace graphics {
namespace {

// Where the terminal does not say how big a cell is, small cells are assumed, so that the
// picture stays inside its area rather than running over the screen's bottom.
constexpr term::CellPixels assumedCell{6, 12};

IndexedImage viewOf(const term::Picture& picture) { return {picture.width, picture.height, picture.pixels}; }

// The terminal counts rows and columns from 1 and areas count from 0, so top 0 and left 0 give
// "1;1".
std::string cursorTo(const term::CellArea& area) {
    return "\x1b[" + std::to_string(area.top + 1) + ";" + std::to_string(area.left + 1) + "H";
}

class SixelPresenter : public term::PicturePresenter {
public:
    std::string show(const term::Picture& picture, const term::CellArea& area, const term::CellPixels& cell) override {
        // Both numbers must be positive for the reported size to count; if one is missing, both
        // are replaced, so a real width is not paired with an assumed height.
        const term::CellPixels size = cell.width > 0 && cell.height > 0 ? cell : assumedCell;
        // right and bottom lie just outside the area, so the difference is the number of cells.
        // Columns 2 to 42 with cells 6 pixels wide make 240 pixels.
        const int width = (area.right - area.left) * size.width;
        const int height = (area.bottom - area.top) * size.height;
        // image() is only a view of the pixels held here, so scaled must stay alive until
        // encodeSixel returns.
        const ScaledImage scaled(viewOf(picture), width, height);
        return cursorTo(area) + encodeSixel(scaled.image());
    }
    // Cells written over a sixel picture replace it.
    std::string remove(const term::CellArea&) override { return ""; }
};

class KittyPresenter : public term::PicturePresenter {
public:
    // The cell size is not needed: the picture goes out in its own pixel size, and the terminal
    // fits it to the columns and rows given.
    std::string show(const term::Picture& picture, const term::CellArea& area, const term::CellPixels&) override {
        return cursorTo(area) + encodeKitty(viewOf(picture), area.right - area.left, area.bottom - area.top);
    }
    // A kitty image is held apart from the text, so it takes an explicit delete. The image number
    // finds it, which is why the area is ignored.
    std::string remove(const term::CellArea&) override { return kittyDelete(); }
};

class BlockPresenter : public term::PicturePresenter {
public:
    BlockPresenter(BlockSet set, BlockColours colours) : set_(set), colours_(colours) {}
    std::string show(const term::Picture& picture, const term::CellArea& area, const term::CellPixels&) override {
        BlockPicture cells = renderBlocks(viewOf(picture), area.right - area.left, area.bottom - area.top, set_);
        // Blocks are too coarse for letters: the texts go over them as characters.
        overlayTexts(cells, picture.texts, picture.width, picture.height);
        return encodeBlocks(cells, area.left, area.top, colours_);
    }
    std::string remove(const term::CellArea&) override { return ""; }

private:
    BlockSet set_;
    BlockColours colours_;
};

// Chooses on the first picture, by asking the terminal, and keeps the choice.
class AskingPresenter : public term::PicturePresenter {
public:
    AskingPresenter(BlockSet set, BlockColours colours, TerminalQuery ask, std::function<bool()> multiplexed)
        : set_(set), colours_(colours), ask_(std::move(ask)), multiplexed_(std::move(multiplexed)) {}
    std::string show(const term::Picture& picture, const term::CellArea& area, const term::CellPixels& cell) override {
        if (!chosen_) {
            const PresenterKind kind =
                ask_ ? choosePresenter(ask_, multiplexed_ && multiplexed_()) : PresenterKind::blocks;
            chosen_ = kind == PresenterKind::sixel   ? makeSixelPresenter()
                      : kind == PresenterKind::kitty ? makeKittyPresenter()
                                                     : makeBlockPresenter(set_, colours_);
        }
        return chosen_->show(picture, area, cell);
    }
    std::string remove(const term::CellArea& area) override { return chosen_ ? chosen_->remove(area) : ""; }

private:
    BlockSet set_;
    BlockColours colours_;
    TerminalQuery ask_;
    std::function<bool()> multiplexed_;
    std::unique_ptr<term::PicturePresenter> chosen_;
};

}  // namespace

std::unique_ptr<term::PicturePresenter> makeSixelPresenter() { return std::make_unique<SixelPresenter>(); }
std::unique_ptr<term::PicturePresenter> makeKittyPresenter() { return std::make_unique<KittyPresenter>(); }
std::unique_ptr<term::PicturePresenter> makeBlockPresenter(BlockSet set, BlockColours colours) {
    return std::make_unique<BlockPresenter>(set, colours);
}

std::string presenterQuery() { return kittyQuery() + attributesQuery(); }

std::string attributesQuery() { return "\x1b[c"; }

// Returns the index just past the closing 'c', so "\x1b[?62;4c" gives 8. A start followed by
// something other than digits, semicolons and 'c' is passed over and the search goes on behind it;
// one cut off at the end of the bytes leaves npos.
std::size_t repliesEnd(std::string_view bytes) {
    // CSI ? parameters c
    for (std::size_t at = bytes.find("\x1b[?"); at != std::string_view::npos; at = bytes.find("\x1b[?", at + 1)) {
        std::size_t i = at + 3;
        while (i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) ++i;
        if (i < bytes.size() && bytes[i] == 'c') return i + 1;
    }
    return std::string_view::npos;
}

namespace {

// The parameters of the primary device attributes reply; none where there is no reply.
std::vector<std::string_view> deviceAttributes(std::string_view replies) {
    std::vector<std::string_view> out;
    const std::size_t end = repliesEnd(replies);
    if (end == std::string_view::npos) return out;
    const std::size_t start = replies.rfind("\x1b[?", end);
    std::string_view params = replies.substr(start + 3, end - 1 - (start + 3));
    for (;;) {
        const std::size_t semicolon = params.find(';');
        out.push_back(params.substr(0, semicolon));
        if (semicolon == std::string_view::npos) break;
        params.remove_prefix(semicolon + 1);
    }
    return out;
}

bool hasSixel(const std::vector<std::string_view>& attributes) {
    return std::find(attributes.begin(), attributes.end(), "4") != attributes.end();
}

// The first parameter is the terminal's class: below 62 (VT100, VT102, the Linux console,
// GNU screen) it is no terminal that has kitty graphics.
bool mayHaveKitty(const std::vector<std::string_view>& attributes) {
    if (attributes.empty()) return false;
    int level = 0;
    const std::string_view first = attributes.front();
    std::from_chars(first.data(), first.data() + first.size(), level);
    return level >= 62;
}

}  // namespace

PresenterKind presenterFromReplies(std::string_view replies) {
    // The kitty answer names the image asked about and says OK.
    const std::string kittyAnswer = "\x1b_Gi=" + std::to_string(kittyImageId + 1);
    const std::size_t kitty = replies.find(kittyAnswer);
    if (kitty != std::string_view::npos && replies.substr(kitty).find(";OK") != std::string_view::npos)
        return PresenterKind::kitty;
    // Attribute 4 in the primary device attributes: sixel graphics.
    return hasSixel(deviceAttributes(replies)) ? PresenterKind::sixel : PresenterKind::blocks;
}

PresenterKind choosePresenter(const TerminalQuery& ask, bool multiplexed) {
    const std::string reply = ask(attributesQuery());
    const std::vector<std::string_view> attributes = deviceAttributes(reply);
    if (hasSixel(attributes)) return PresenterKind::sixel;
    // A multiplexer may take the kitty query for a title or pass it to a terminal that
    // shows it; so it is sent only where it can be understood.
    if (multiplexed || !mayHaveKitty(attributes)) return PresenterKind::blocks;
    return presenterFromReplies(ask(presenterQuery()));
}

PresenterChoice presenterChoiceFromSetting(const char* setting) {
    struct Name {
        const char* name;
        PresenterChoice choice;
    };
    // Entries without a block set keep the default quadrants. Names must match whole and in lower
    // case: "Sixel" matches nothing and leaves the kind empty, which means automatic.
    const Name names[] = {
        {"sixel", {PresenterKind::sixel}},
        {"kitty", {PresenterKind::kitty}},
        {"blocks", {PresenterKind::blocks, BlockSet::quadrants}},
        {"halves", {PresenterKind::blocks, BlockSet::halves}},
        {"sextants", {PresenterKind::blocks, BlockSet::sextants}},
    };
    if (setting)
        for (const Name& n : names)
            if (std::strcmp(setting, n.name) == 0) return n.choice;
    return {};
}

std::unique_ptr<term::PicturePresenter> makePresenter(const PresenterChoice& choice, BlockColours colours,
                                                      TerminalQuery ask, std::function<bool()> multiplexed) {
    if (!choice.kind)
        return std::make_unique<AskingPresenter>(choice.blocks, colours, std::move(ask), std::move(multiplexed));
    switch (*choice.kind) {
    case PresenterKind::sixel: return makeSixelPresenter();
    case PresenterKind::kitty: return makeKittyPresenter();
    case PresenterKind::blocks: break;
    }
    return makeBlockPresenter(choice.blocks, colours);
}

}  // namespace graphics
