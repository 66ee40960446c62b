#include "editorapp/mur_message_box.h"

#include <array>

#include "text/cp437_literal.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/static_text.h"

namespace editorapp {

namespace {

using namespace cp437::literals;

constexpr std::array<const char*, 4> titles{"Warnung", "Fehler", "Information", "Bestätigung"_cp.data()};

struct ButtonKind {
    uint16_t option;
    const char* title;
    uint16_t command;
};
constexpr std::array<ButtonKind, 4> buttonKinds{{
    {mfYesButton, "~J~a", ui::cmYes},
    {mfNoButton, "~N~ein", ui::cmNo},
    {mfOKButton, "O~K~", ui::cmOK},
    {mfCancelButton, "Abbruch", ui::cmCancel},
}};

constexpr int buttonWidth = 11;
constexpr int buttonHeight = 2;
constexpr int buttonGap = 2;

}  // namespace

std::string formatMessage(std::string_view text, const std::vector<std::string>& parameters) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
            if (next < parameters.size()) out += parameters[next];
            ++next;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

const char* messageBoxTitle(uint16_t options) { return titles[options & 0x3]; }

std::unique_ptr<ui::Dialog> makeMessageBox(const ui::Rect& bounds, std::string_view text,
                                           const std::vector<std::string>& parameters, uint16_t options) {
    auto box = std::make_unique<ui::Dialog>(bounds, messageBoxTitle(options));
    const int w = box->width(), h = box->height();
    box->insert(std::make_unique<ui::StaticText>(ui::Rect(3, 2, w - 2, h - 3), formatMessage(text, parameters)));
    std::vector<const ButtonKind*> chosen;
    for (const ButtonKind& kind : buttonKinds)
        if (options & kind.option) chosen.push_back(&kind);
    const int n = static_cast<int>(chosen.size());
    const int groupWidth = n * buttonWidth + (n > 0 ? (n - 1) * buttonGap : 0);
    int x = (w - groupWidth) / 2;
    for (const ButtonKind* kind : chosen) {
        box->insert(std::make_unique<ui::Button>(ui::Rect(x, h - 3, x + buttonWidth, h - 3 + buttonHeight), kind->title,
                                                 kind->command, ui::bfNormal));
        x += buttonWidth + buttonGap;
    }
    return box;
}

uint16_t messageBox(std::string_view text, const std::vector<std::string>& parameters, uint16_t options) {
    ui::Application* app = ui::Application::current();
    ui::Rect area(0, 0, messageBoxWidth, messageBoxHeight);
    if (app && app->desktop()) {
        const ui::Rect d = app->desktop()->getExtent();
        const int left = (d.width() - messageBoxWidth) / 2, top = (d.height() - messageBoxHeight) / 2;
        area = ui::Rect(left, top, left + messageBoxWidth, top + messageBoxHeight);
    }
    return messageBoxInRect(area, text, parameters, options);
}

uint16_t messageBoxInRect(const ui::Rect& bounds, std::string_view text, const std::vector<std::string>& parameters,
                          uint16_t options) {
    ui::Application* app = ui::Application::current();
    if (!app || !app->desktop()) return ui::cmCancel;
    return app->desktop()->execAndDestroy(makeMessageBox(bounds, text, parameters, options));
}

}  // namespace editorapp
