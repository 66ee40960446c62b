/*
 * Builds a modal dialog from a text and a word of option bits and runs it on the desktop. The
 * calls feed one another: the stock form supplies the English texts, the centred form works out
 * the rectangle, and messageBoxRect builds the box and hands it to the desktop, whose result is
 * the answer. With no running application or no desktop nothing is built and the answer is
 * cmCancel.
 */
#include "ui/message_box.h"

#include "ui/application.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/static_text.h"

namespace ui {

namespace {

struct ButtonKind {
    uint16_t flag;
    uint16_t command;
};

// The order here is the order on screen from left to right, and it must match
// MessageBoxTexts::buttons, because one index reads both.
constexpr std::array<ButtonKind, 4> buttonKinds{{
    {mfYesButton, cmYes},
    {mfNoButton, cmNo},
    {mfOKButton, cmOK},
    {mfCancelButton, cmCancel},
}};

}  // namespace

const MessageBoxTexts& standardMessageBoxTexts() {
    static const MessageBoxTexts texts{{"Warning", "Error", "Information", "Confirm"},
                                       {"~Y~es", "~N~o", "O~K~", "Cancel"}};
    return texts;
}

std::unique_ptr<Dialog> makeMessageBox(const Rect& r, const std::string& text, uint16_t options,
                                       const MessageBoxTexts& texts) {
    // The mask keeps the index within the four titles whatever button bits are set.
    auto box = std::make_unique<Dialog>(r, texts.titles[options & 0x03]);
    const int w = r.width(), h = r.height();
    auto& shown = box->insert(std::make_unique<StaticText>(Rect(3, 2, w - 2, h - 3), text));
    shown.utf8 = (options & mfUtf8Text) != 0;

    int count = 0;
    for (const ButtonKind& kind : buttonKinds)
        if (options & kind.flag) ++count;
    // Two buttons take 2 * 11 + 2 = 24 columns, so in a box 40 wide the first one starts at column
    // (40 - 24) / 2 = 8.
    const int groupWidth = count * messageButtonWidth + (count > 0 ? (count - 1) * messageButtonGap : 0);
    int x = (w - groupWidth) / 2;
    View* first = nullptr;
    for (size_t i = 0; i < buttonKinds.size(); ++i) {
        if (!(options & buttonKinds[i].flag)) continue;
        View& b = box->insert(std::make_unique<Button>(Rect(x, h - 3, x + messageButtonWidth, h - 1), texts.buttons[i],
                                                       buttonKinds[i].command, bfNormal));
        if (!first) first = &b;
        x += messageButtonWidth + messageButtonGap;
    }
    if (first) first->select();
    return box;
}

uint16_t messageBoxRect(const Rect& r, const std::string& text, uint16_t options, const MessageBoxTexts& texts) {
    Application* app = Application::current();
    if (!app || !app->desktop()) return cmCancel;
    return app->desktop()->execAndDestroy(makeMessageBox(r, text, options, texts));
}

uint16_t centredMessageBox(const std::string& text, uint16_t options, const MessageBoxTexts& texts) {
    Application* app = Application::current();
    if (!app || !app->desktop()) return cmCancel;
    const Rect area = app->desktop()->getExtent();
    // A desktop 80 columns wide gives x = 20; one narrower than the box gives a negative x.
    const int x = (area.width() - messageBoxWidth) / 2;
    const int y = (area.height() - messageBoxHeight) / 2;
    return messageBoxRect(Rect(x, y, x + messageBoxWidth, y + messageBoxHeight), text, options, texts);
}

uint16_t standardMessageBox(const std::string& text, uint16_t options) {
    return centredMessageBox(text, options, standardMessageBoxTexts());
}

}  // namespace ui
