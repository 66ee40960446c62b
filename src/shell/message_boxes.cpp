/*
 * Builds the program's message, question, text and list boxes and runs them on the desktop. The
 * make functions size a dialog, fill it and return it without running it; the show and ask
 * functions run it modally and read the answer from its controls before it is destroyed. The wait
 * box is different: it is inserted and stays while the caller works, remembered by a pointer in
 * the program state until closeWaitBox. Without an application or desktop nothing appears, and
 * questions answer as if cancelled.
 */
#include "shell/message_boxes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/file_chooser.h"
#include "dialogs/labeled_list.h"
#include "host/program_state.h"
#include "text/char_width.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/input_line.h"
#include "ui/label.h"
#include "ui/static_text.h"

namespace shell {

namespace {

constexpr char lineBreak = '\r';
constexpr int buttonWidth = 10;

struct SizingRule {
    // Least width of the text area; boxBounds adds four columns for frame and margins.
    int minWidth;
    int extraHeight;  // added to the number of line breaks
};

// Indexed by BoxKind.
constexpr std::array<SizingRule, 4> sizingRules{{
    {10, 8},   // info
    {10, 5},   // wait
    {26, 8},   // yesNo
    {26, 11},  // text
}};

// Cuts by bytes, which in CP437 are characters.
std::string_view limited(std::string_view text) { return text.substr(0, std::min(text.size(), boxTextMax)); }

// As limited, never within a UTF-8 character.
std::string_view limited(std::string_view text, BoxText form) {
    return form == BoxText::utf8 ? unicode::prefixWithin(text, boxTextMax) : limited(text);
}

// A dialog of the sizing rule with its centred text from the second row inside the frame.
std::unique_ptr<ui::Dialog> makeSizedBox(BoxKind kind, std::string_view text, std::string_view title,
                                         BoxText form = BoxText::cp437) {
    // Cut before measuring, so the size fits the text that is really shown. The centre marks are
    // added afterwards and do not count towards the limit.
    text = limited(text, form);
    ui::Rect r = boxBounds(kind, text, form);
    // Only the wait box needs its own class, which turns the close command away.
    std::unique_ptr<ui::Dialog> d = kind == BoxKind::wait ? std::make_unique<WaitBoxDialog>(r, std::string(title))
                                                          : std::make_unique<ui::Dialog>(r, std::string(title));
    d->setOptions(ui::ofCentered, true);
    auto& shown =
        d->insert(std::make_unique<ui::StaticText>(ui::Rect(1, 2, r.right - 1, r.bottom - 1), centredBoxText(text)));
    shown.utf8 = form == BoxText::utf8;
    return d;
}

struct ButtonSpec {
    const char* title;
    uint16_t command;
    uint8_t flags;
};

// Two buttons side by side with two columns between them, centred on the bottom rows.
std::array<ui::Button*, 2> insertButtonPair(ui::Dialog& d, const ButtonSpec& first, const ButtonSpec& second) {
    const int w = d.width(), h = d.height();
    // In a box 30 wide, left is (30 - 22) / 2 = 4: the buttons cover columns 4 to 13 and 16 to 25,
    // with four columns free on either side.
    const int left = (w - (2 * buttonWidth + 2)) / 2;
    std::array<ui::Button*, 2> out{};
    const ButtonSpec* specs[] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        const int x = left + i * (buttonWidth + 2);
        out[static_cast<size_t>(i)] = &d.insert(std::make_unique<ui::Button>(
            ui::Rect(x, h - 3, x + buttonWidth, h - 1), specs[i]->title, specs[i]->command, specs[i]->flags));
    }
    return out;
}

// Runs the box and destroys it; read sees it first with the command that ended it.
uint16_t runOnDesktop(std::unique_ptr<ui::Dialog> d, const std::function<void(ui::Dialog&, uint16_t)>& read = {}) {
    ui::Application* app = ui::Application::current();
    // No desktop counts as a cancelled box; read is not called then.
    if (!app || !app->desktop()) return ui::cmCancel;
    return app->desktop()->execAndDestroy(std::move(d), read);
}

struct WaitBox {
    ui::Dialog* shown = nullptr;
};

// Gives a reference to the pointer itself, so the callers can set and clear it. Null means that no
// wait box is open.
ui::Dialog*& shownWaitBox() { return host::programState().part<WaitBox>().shown; }

}  // namespace

BoxTextMeasure measureBoxText(std::string_view text, BoxText form) {
    BoxTextMeasure m;
    size_t start = 0;
    // Runs one step past the end so that the last line, which has no break after it, is measured
    // too. "Ja\rNein" gives a widest line of 4 and one break; an empty text gives 0 and 0.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == lineBreak) {
            const std::string_view line = text.substr(start, i - start);
            const int width = form == BoxText::utf8 ? unicode::textWidth(line) : static_cast<int>(line.size());
            m.widestLine = std::max(m.widestLine, width);
            if (i < text.size()) ++m.lineBreaks;
            start = i + 1;
        }
    }
    return m;
}

// Example: a yes/no text with a widest line of 27 and one break exceeds the minimum of 26, is
// rounded up to 28, and gives a box 32 wide and 1 + 8 = 9 high.
ui::Rect boxBounds(BoxKind kind, std::string_view text, BoxText form) {
    const SizingRule& rule = sizingRules[static_cast<size_t>(kind)];
    const BoxTextMeasure m = measureBoxText(limited(text, form), form);
    int w = std::max(m.widestLine, rule.minWidth);
    // The buttons take an even number of columns, so an even width lets them be centred exactly.
    if (w % 2) ++w;
    return ui::Rect(0, 0, w + 4, m.lineBreaks + rule.extraHeight);
}

// Every line gets its own mark, the first one and each one after a break, including empty lines.
std::string centredBoxText(std::string_view text) {
    std::string out(1, ui::centreMark);
    for (char c : text) {
        out.push_back(c);
        if (c == lineBreak) out.push_back(ui::centreMark);
    }
    return out;
}

int boxLineMax() {
    const ui::Application* app = ui::Application::current();
    // Without a desktop 80 columns are assumed, which leaves 76 for a line; 81 columns also leave
    // 76.
    const int columns = app && app->desktop() ? app->desktop()->width() : 80;
    // Frame and margins take 4; the sizing rule makes the width even.
    return std::max(sizingRules[0].minWidth, (columns - 4) & ~1);
}

// Shortens a path from the front, keeping the file name and as many whole folders as fit.
// "/home/user/texte/brief.txt" within 20 keeps 7 characters of the folder, "r/texte", cuts them to
// "/texte" and gives ".../texte/brief.txt", 19 long. The width counts bytes.
std::string pathWithin(std::string_view path, size_t width) {
    if (path.size() <= width) return std::string(path);
    constexpr std::string_view cutMark = "...";
    const size_t slash = path.rfind('/');
    // Without a slash there is no folder to drop, so the text comes back whole and longer than
    // width. A file name too long for the width is likewise kept whole below.
    if (slash == std::string_view::npos) return std::string(path);
    const std::string_view name = path.substr(slash);
    if (name.size() + cutMark.size() >= width) return std::string(cutMark) + std::string(name);
    std::string_view folder = path.substr(0, path.size() - name.size());
    // Neither subtraction can go below zero: the check above leaves room for mark and name, and
    // the path is longer than width, so the folder is longer than the room left for it.
    folder.remove_prefix(folder.size() - (width - cutMark.size() - name.size()));
    // Drops a folder name that was cut in the middle; a remainder without a slash stays as it is.
    if (const size_t whole = folder.find('/'); whole != std::string_view::npos) folder.remove_prefix(whole);
    return std::string(cutMark) + std::string(folder) + std::string(name);
}

std::string pathForBox(std::string_view path) { return pathWithin(path, static_cast<size_t>(boxLineMax())); }

std::unique_ptr<ui::Dialog> makeInfoBox(std::string_view text, std::string_view title, BoxText form) {
    auto d = makeSizedBox(BoxKind::info, text, title, form);
    const int w = d->width(), h = d->height(), left = (w - buttonWidth) / 2;
    // select() gives the only button the focus when the box opens.
    d->insert(std::make_unique<ui::Button>(ui::Rect(left, h - 3, w - left, h - 1), "~O~K", ui::cmOK, ui::bfDefault))
        .select();
    return d;
}

std::unique_ptr<ui::Dialog> makeYesNoBox(std::string_view text, std::string_view title) {
    auto d = makeSizedBox(BoxKind::yesNo, text, title);
    auto buttons = insertButtonPair(*d, {"~J~a", ui::cmOK, ui::bfNormal}, {"~N~ein", ui::cmCancel, ui::bfDefault});
    // A focused button takes Enter; the safe answer has it.
    buttons[1]->select();
    return d;
}

std::unique_ptr<ui::Dialog> makeTextBox(std::string_view text, std::string_view defaultValue, std::string_view title,
                                        std::string_view labelText, ui::LineText kind) {
    auto d = makeSizedBox(BoxKind::text, text, title);
    const int w = d->width(), h = d->height();
    // The limit is the box's width, wider than the line itself: the line scrolls.
    auto line = std::make_unique<ui::InputLine>(ui::Rect(2, h - 6, w - 2, h - 5), w, kind);
    // The label needs the input line's address, so it is made while line still holds the object;
    // the move below hands over ownership without changing that address.
    d->insert(std::make_unique<ui::Label>(ui::Rect(2, h - 7, w - 2, h - 6), std::string(labelText), line.get()));
    auto& input = d->insert(std::move(line));
    insertButtonPair(*d, {"~S~ichern", ui::cmOK, ui::bfDefault}, {"~A~bbruch", ui::cmCancel, ui::bfNormal});
    input.select();
    input.setText(std::string(limited(defaultValue)));
    return d;
}

// Clearing the event keeps it from ui::Dialog, so the box stays until closeWaitBox removes it.
void WaitBoxDialog::handleEvent(ui::Event& event) {
    if (event.what == ui::evCommand && event.message.command == ui::cmClose) {
        clearEvent(event);
        return;
    }
    ui::Dialog::handleEvent(event);
}

// Refuses the close command even when it is asked about directly and not sent as an event; other
// commands are left to ui::Dialog.
bool WaitBoxDialog::valid(uint16_t command) { return command != ui::cmClose && ui::Dialog::valid(command); }

void showInfo(std::string_view text, std::string_view title, BoxText form) {
    runOnDesktop(makeInfoBox(text, title, form));
}

void showWaitBox(std::string_view text, std::string_view title, BoxText form) {
    ui::Application* app = ui::Application::current();
    // While one wait box is open a second call does nothing, so the first text stays.
    if (shownWaitBox() || !app || !app->desktop()) return;
    shownWaitBox() = &app->desktop()->insert(makeSizedBox(BoxKind::wait, text, title, form));
    // The caller works on without reading events: show the box now.
    app->flushScreen();
}

void closeWaitBox() {
    if (!shownWaitBox()) return;
    ui::Dialog* box = shownWaitBox();
    // Forgotten before it is destroyed, so no dangling pointer remains and waitBoxOpen() already
    // says no during the destruction.
    shownWaitBox() = nullptr;
    if (ui::Group* owner = box->owner()) owner->destroy(box);
}

bool waitBoxOpen() { return shownWaitBox() != nullptr; }

bool askYesNo(std::string_view text, std::string_view title) {
    // Any command but cmCancel counts as yes; the two buttons send cmOK and cmCancel.
    return runOnDesktop(makeYesNoBox(text, title)) != ui::cmCancel;
}

bool askYesNoFresh(std::string_view text, std::string_view title) {
    ui::Application* app = ui::Application::current();
    // Has to be requested before askYesNo, which does not return until the box has been answered.
    if (app && app->desktop()) app->dropTypedAheadAtNextEvent();
    return askYesNo(text, title);
}

std::string askText(std::string_view text, std::string_view defaultValue, std::string_view title,
                    std::string_view labelText, ui::LineText line) {
    std::string result;
    runOnDesktop(makeTextBox(text, defaultValue, title, labelText, line), [&](ui::Dialog& d, uint16_t command) {
        // Leaves the result empty, so the caller cannot tell a cancelled box from an empty entry.
        if (command == ui::cmCancel) return;
        for (ui::View* v : d.children())
            if (auto* input = dynamic_cast<ui::InputLine*>(v)) result = input->text();
    });
    const BoxText form = line == ui::LineText::utf8 ? BoxText::utf8 : BoxText::cp437;
    // The line accepts as many characters as the box is wide, so the result is held to the box
    // text limit separately.
    return std::string(limited(result, form));
}

// Calls item with 1, 2, 3 and so on until it returns an empty text, which is not added. An empty
// entry therefore cannot stand in the middle of a list.
std::vector<std::string> collectItems(const ItemFunction& item) {
    // A function that never ends its list still gives a list a box can hold.
    constexpr int itemLimit = 0x7FFF;
    std::vector<std::string> items;
    items.reserve(20);
    for (int n = 1; n <= itemLimit; ++n) {
        std::string text = item(n);
        if (text.empty()) break;
        items.push_back(std::move(text));
    }
    return items;
}

// All columns follow from n, the longest item in bytes. With n = 12 the dialog is 33 wide, the
// list starts at column 3 and ends before 18, and the buttons run from 20 up to 30. n has to be
// found before the items are moved into the list.
std::unique_ptr<ui::Dialog> makeListBox(std::string_view text, std::string_view title, std::string_view labelText,
                                        std::vector<std::string> items) {
    int n = 0;
    for (const std::string& s : items) n = std::max(n, static_cast<int>(s.size()));
    auto d = std::make_unique<ui::Dialog>(ui::Rect(0, 0, n + 21, 14), std::string(title));
    d->setOptions(ui::ofCentered, true);
    d->insert(std::make_unique<ui::StaticText>(ui::Rect(1, 2, n + 20, 13), centredBoxText(limited(text))));
    auto& list = d->insert(std::make_unique<dialogs::LabeledList>(ui::Rect(3, 4, n + 6, 12), std::string(labelText),
                                                                  std::move(items), ui::cmOK, 0));
    d->insert(std::make_unique<ui::Button>(ui::Rect(n + 8, 6, n + 18, 8), "~O~K", ui::cmOK, ui::bfDefault));
    d->insert(std::make_unique<ui::Button>(ui::Rect(n + 8, 9, n + 18, 11), "~A~bbruch", ui::cmCancel, ui::bfNormal));
    list.select();
    return d;
}

// Returns the number with which item produced the chosen entry: the focused index counts from 0,
// so the first entry gives 1. 0 means cancelled or an empty list.
int chooseFromList(std::string_view text, std::string_view title, std::string_view labelText,
                   const ItemFunction& item) {
    int chosen = 0;
    runOnDesktop(makeListBox(text, title, labelText, collectItems(item)), [&](ui::Dialog& d, uint16_t command) {
        if (command == ui::cmCancel) return;
        for (ui::View* v : d.children())
            if (auto* list = dynamic_cast<dialogs::LabeledList*>(v))
                chosen = list->items().empty() ? 0 : list->listBox().focused() + 1;
    });
    return chosen;
}

std::string askFileToLoad(std::string_view pattern, std::string_view title) {
    ui::Application* app = ui::Application::current();
    // The chooser takes the desktop by reference, so this is checked here and not left to
    // runOnDesktop.
    if (!app || !app->desktop()) return {};
    return dialogs::runFileChooser(*app->desktop(),
                                   std::string(pattern.substr(0, std::min(pattern.size(), patternMax))),
                                   std::string(limited(title)));
}

}  // namespace shell
