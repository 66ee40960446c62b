/*
 * Checks how a way of showing pictures is picked and what bytes each one sends. The choice comes
 * from a setting or from the terminal's replies: the attributes request goes first, and the kitty
 * query follows only when that answer leaves it open. Lambdas play the terminal, recording each
 * request and returning a fixed reply. Areas are given in cells as left, top, right, bottom,
 * counted from 0 with the last two exclusive, while the escape sequences count from 1.
 */
#include "graphics/picture_presenters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/kitty_encoder.h"

namespace {

using namespace graphics;

TEST(PresenterChoice, FromTheTerminalsAnswers) {
    const std::string kittyOk = "\x1b_Gi=" + std::to_string(kittyImageId + 1) + ";OK\x1b\\";
    const std::string kittyNo = "\x1b_Gi=" + std::to_string(kittyImageId + 1) + ";ENOTSUPPORTED:no\x1b\\";
    struct Case {
        std::string replies;
        PresenterKind kind;
    };
    // The reply ending in c lists the terminal's attributes, and a 4 among them means sixel, even
    // in first place. Numbers are compared whole, and a list without its closing c counts for
    // nothing. An OK from kitty wins; a refusal leaves the attributes to decide.
    const Case cases[] = {
        {kittyOk + "\x1b[?62;22c", PresenterKind::kitty},
        {kittyNo + "\x1b[?62;4;22c", PresenterKind::sixel},
        {"\x1b[?64;1;2;4;6c", PresenterKind::sixel},
        {"\x1b[?4c", PresenterKind::sixel},
        {"\x1b[?62;22c", PresenterKind::blocks},
        {"\x1b[?1;2c", PresenterKind::blocks},
        {"\x1b[?14;44c", PresenterKind::blocks},  // 14 and 44 are not 4
        {"", PresenterKind::blocks},              // no answer at all
        {"\x1b[?62;4", PresenterKind::blocks},    // cut off
    };
    for (const Case& k : cases) EXPECT_EQ(presenterFromReplies(k.replies), k.kind) << k.replies.substr(1);
    // The end is the index just past the closing c: 2 letters and 8 bytes of reply make 10, and
    // xyz is not part of it.
    EXPECT_EQ(repliesEnd("ab\x1b[?62;4cxyz"), 10u);
    EXPECT_EQ(repliesEnd(kittyOk + "\x1b[?62"), std::string::npos);
    // The attributes reply marks the end of the answers, so the reply to anything asked after it
    // could be missed.
    EXPECT_TRUE(presenterQuery().ends_with("\x1b[c")) << "the attributes request comes last";
}

TEST(PresenterChoice, FromTheSetting) {
    struct Case {
        const char* setting;
        std::optional<PresenterKind> kind;
        BlockSet blocks;
    };
    // Names match exactly, so Sixel with a capital counts as no setting, the same as an empty or
    // null one. The kind then stays empty and the block set is quadrants.
    const Case cases[] = {
        {"sixel", PresenterKind::sixel, BlockSet::quadrants},
        {"kitty", PresenterKind::kitty, BlockSet::quadrants},
        {"blocks", PresenterKind::blocks, BlockSet::quadrants},
        {"halves", PresenterKind::blocks, BlockSet::halves},
        {"sextants", PresenterKind::blocks, BlockSet::sextants},
        {"", std::nullopt, BlockSet::quadrants},
        {"Sixel", std::nullopt, BlockSet::quadrants},
        {nullptr, std::nullopt, BlockSet::quadrants},
    };
    for (const Case& k : cases) {
        const PresenterChoice choice = presenterChoiceFromSetting(k.setting);
        EXPECT_EQ(choice.kind, k.kind) << (k.setting ? k.setting : "unset");
        EXPECT_EQ(choice.blocks, k.blocks) << (k.setting ? k.setting : "unset");
    }
}

TEST(PicturePresenters, TheTerminalIsAskedOnceWhenTheFirstPictureIsShown) {
    std::vector<std::string> asked;
    auto presenter = makePresenter(
        {}, BlockColours::ansi16,
        [&](const std::string& request) {
            asked.push_back(request);
            return std::string("\x1b[?62;4c");
        },
        [] { return false; });
    EXPECT_TRUE(asked.empty()) << "nothing is asked before a picture is shown";
    const term::Picture picture(64, 35, 4);
    EXPECT_TRUE(presenter->show(picture, {0, 0, 8, 4}, {8, 16}).starts_with("\x1b[1;1H\x1bP"));
    presenter->show(picture, {0, 0, 8, 4}, {8, 16});
    // Two pictures, one request: the first answer is kept. Since it already offers sixel, the
    // kitty query is not sent.
    EXPECT_EQ(asked, std::vector<std::string>{attributesQuery()});
}

TEST(PicturePresenters, AMultiplexerNamedAfterSetupStillKeepsTheKittyQueryBack) {
    std::vector<std::string> asked;
    // Captured by reference and changed after makePresenter, so the test passes only if the
    // presenter looks at it when the picture is shown.
    bool multiplexed = false;
    auto presenter = makePresenter(
        {}, BlockColours::ansi16,
        [&](const std::string& request) {
            asked.push_back(request);
            return std::string("\x1b[?62;c");  // a class that leaves kitty graphics possible
        },
        [&] { return multiplexed; });
    multiplexed = true;  // the terminal has named itself since
    presenter->show(term::Picture(64, 35, 4), {0, 0, 8, 4}, {8, 16});
    EXPECT_EQ(asked, std::vector<std::string>{attributesQuery()});
}

TEST(PresenterChoice, TheKittyQueryOnlyWhereNoMultiplexerAndTheAttributesAllowIt) {
    const std::string kittyOk = "\x1b_Gi=" + std::to_string(kittyImageId + 1) + ";OK\x1b\\";
    // Where the kitty query must not be sent, the second reply often says OK, so asking anyway
    // would also give the wrong kind. Class 62 leads to the query; 1 and 6 do not, and a
    // multiplexer rules it out even with class 65.
    struct Case {
        const char* what;
        bool multiplexed;
        std::string attributes;  // the answer to the attributes request alone
        std::string both;        // the answer to the kitty query and the attributes request
        PresenterKind kind;
        bool kittyAsked;
    } cases[] = {
        {"kitty", false, "\x1b[?62;c", kittyOk + "\x1b[?62;c", PresenterKind::kitty, true},
        {"VT220 class, no kitty", false, "\x1b[?62;22c", "\x1b[?62;22c", PresenterKind::blocks, true},
        {"sixel", false, "\x1b[?63;1;4c", "", PresenterKind::sixel, false},
        {"VT100 class", false, "\x1b[?1;2c", kittyOk + "\x1b[?1;2c", PresenterKind::blocks, false},
        {"Linux console", false, "\x1b[?6c", kittyOk + "\x1b[?6c", PresenterKind::blocks, false},
        {"no answer", false, "", kittyOk, PresenterKind::blocks, false},
        {"tmux", true, "\x1b[?1;2c", kittyOk + "\x1b[?1;2c", PresenterKind::blocks, false},
        {"tmux with a newer class", true, "\x1b[?65;1;9c", kittyOk + "\x1b[?65;1;9c", PresenterKind::blocks, false},
        {"tmux with sixel", true, "\x1b[?61;4c", "", PresenterKind::sixel, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> asked;
        const PresenterKind kind = choosePresenter(
            [&](const std::string& request) {
                asked.push_back(request);
                return request == attributesQuery() ? c.attributes : c.both;
            },
            c.multiplexed);
        EXPECT_EQ(kind, c.kind) << c.what;
        const bool kittyAsked = std::find(asked.begin(), asked.end(), presenterQuery()) != asked.end();
        EXPECT_EQ(kittyAsked, c.kittyAsked) << c.what;
        EXPECT_EQ(asked.front(), attributesQuery()) << c.what;
    }
}

TEST(PicturePresenters, SixelFillsTheAreaInPixelsOfItsCells) {
    const term::Picture picture(640, 350, 1);
    auto sixel = makeSixelPresenter();
    // 12 - 2 = 10 columns of 8 pixels and 8 - 3 = 5 rows of 16 make 80 x 80. The corner at column
    // 2, row 3 becomes 4;3, row first.
    const std::string known = sixel->show(picture, {2, 3, 12, 8}, {8, 16});
    EXPECT_TRUE(known.starts_with("\x1b[4;3H\x1bP0;1;0q\"1;1;80;80#")) << known.substr(0, 40);
    // Cells of unknown size: small ones are assumed, so the picture stays in its area.
    const std::string unknown = sixel->show(picture, {0, 0, 10, 5}, {});
    EXPECT_NE(unknown.find("\"1;1;60;60#"), std::string::npos);
    EXPECT_EQ(sixel->remove({0, 0, 10, 5}), "");
}

TEST(PicturePresenters, KittyPlacesThePictureOverItsCellsAndDeletesIt) {
    const term::Picture picture(640, 350, 1);
    auto kitty = makeKittyPresenter();
    // The size goes out in cells, 80 columns by 24 rows, and the terminal does the scaling, so an
    // unknown cell size does not matter.
    const std::string shown = kitty->show(picture, {1, 2, 81, 26}, {});
    EXPECT_TRUE(shown.starts_with("\x1b[3;2H\x1b_G"));
    EXPECT_NE(shown.find(",c=80,r=24"), std::string::npos);
    EXPECT_EQ(kitty->remove({1, 2, 81, 26}), kittyDelete());
}

TEST(PicturePresenters, BlocksStartEachRowOfTheAreaAtItsLeftColumn) {
    const term::Picture picture(640, 350, 2);
    auto blocks = makeBlockPresenter(BlockSet::halves, BlockColours::ansi16);
    const std::string shown = blocks->show(picture, {5, 1, 9, 4}, {});
    for (const char* row : {"\x1b[2;6H", "\x1b[3;6H", "\x1b[4;6H"})
        EXPECT_NE(shown.find(row), std::string::npos) << row + 1;
    EXPECT_EQ(shown.find("\x1b[5;6H"), std::string::npos);
    EXPECT_NE(shown.find("\x1b[42m    "), std::string::npos) << "four green cells";
}

}  // namespace
