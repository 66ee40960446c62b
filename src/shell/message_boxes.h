#pragma once
// Every message, question and prompt of the program: boxes sized to their text, every line
// centred, built when needed, centred on the desktop and destroyed when done.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog.h"
#include "ui/input_line.h"

namespace shell {

inline constexpr size_t boxTextMax = 255;

// Kinds that share the sizing rule.
enum class BoxKind { info, wait, yesNo, text };
// A box's text is CP437 like every text of the program, or UTF-8 where it names a host file
// CP437 cannot spell.
enum class BoxText { cp437, utf8 };

struct BoxTextMeasure {
    int lineBreaks = 0;  // carriage returns
    int widestLine = 0;  // longest line; the whole text when there is no carriage return
};
// Widths in columns: a UTF-8 text's characters by their widths.
BoxTextMeasure measureBoxText(std::string_view text, BoxText form = BoxText::cp437);
// (0, 0, W, H): W = widest line raised to the kind's minimum, made even, plus 4.
ui::Rect boxBounds(BoxKind kind, std::string_view text, BoxText form = BoxText::cp437);
// A centring mark at the start and after every carriage return.
std::string centredBoxText(std::string_view text);

// The widest line a box shows whole on the desktop as it is now (80 columns: 76).
int boxLineMax();
// A path as one line of at most width characters: the file's own name (after the last '/')
// whole, the folder before it shortened at its front, from a whole folder name on where one
// fits (".../etiketten/druck-0001.pdf"). A name too long for width is shown whole all the same.
std::string pathWithin(std::string_view path, size_t width);
// The path shortened to a whole line of a box on the desktop.
std::string pathForBox(std::string_view path);

// The boxes, built but not run (the operations below run them).
std::unique_ptr<ui::Dialog> makeInfoBox(std::string_view text, std::string_view title, BoxText form = BoxText::cp437);
std::unique_ptr<ui::Dialog> makeYesNoBox(std::string_view text, std::string_view title);
// The line holds CP437 text unless told otherwise (a host file name: ui::LineText::utf8).
std::unique_ptr<ui::Dialog> makeTextBox(std::string_view text, std::string_view defaultValue, std::string_view title,
                                        std::string_view labelText, ui::LineText line = ui::LineText::cp437);

// Ignores the close command: only the program takes it away again.
class WaitBoxDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
    void handleEvent(ui::Event& event) override;
    bool valid(uint16_t command) override;
};

void showInfo(std::string_view text, std::string_view title, BoxText form = BoxText::cp437);
// Returns at once; the box stays until closeWaitBox. A second call while one is shown
// changes nothing.
void showWaitBox(std::string_view text, std::string_view title, BoxText form = BoxText::cp437);
void closeWaitBox();
bool waitBoxOpen();
// True only for "~J~a"; Enter (the default "~N~ein"), Esc and the close box answer no.
bool askYesNo(std::string_view text, std::string_view title);
// askYesNo that only keys pressed once the box is on the screen answer: what was typed
// before (a second Esc meant for what came before) is dropped.
bool askYesNoFresh(std::string_view text, std::string_view title);
// The text typed, or the empty text when cancelled.
std::string askText(std::string_view text, std::string_view defaultValue, std::string_view title,
                    std::string_view labelText, ui::LineText line = ui::LineText::cp437);

// Item n (from 1) of a list; the empty text ends it.
using ItemFunction = std::function<std::string(int)>;
// The items of the function, in order, up to the first empty text.
std::vector<std::string> collectItems(const ItemFunction& item);
// (0, 0, N + 21, 14) for the longest item of N characters, the list at its left, OK and
// cancel beside it.
std::unique_ptr<ui::Dialog> makeListBox(std::string_view text, std::string_view title, std::string_view labelText,
                                        std::vector<std::string> items);
// The chosen item's number from 1, or 0 when cancelled.
int chooseFromList(std::string_view text, std::string_view title, std::string_view labelText, const ItemFunction& item);

inline constexpr size_t patternMax = 79;
// The full path of the file picked in the file chooser, in host form (host::NameForm::host),
// or the empty text when cancelled. The path is never cut: a shortened host path would name
// another file.
std::string askFileToLoad(std::string_view pattern, std::string_view title);

}  // namespace shell
