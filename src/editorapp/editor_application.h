#pragma once
// mur's application: editor windows on the desktop, a hidden clipboard window, the clock and
// the product name on the top row, the menu bar and status line of the tables, and the
// program's commands.
#include <memory>
#include <string>

#include "terminal/terminal_device.h"
#include "text/cp437_literal.h"
#include "ui/application.h"

namespace accessories {
class ClockView;
}

namespace editor {
class EditorWindow;
}

namespace shell {
class ProductLabel;
}

namespace editorapp {

using namespace cp437::literals;

inline constexpr const char* murProductName = " MUR V2.0";
// The screen mode bit of the 8x8 font: 43 or 50 lines.
inline constexpr uint16_t tallModeBit = 0x0100;

class EditorApplication : public ui::Application {
public:
    explicit EditorApplication(term::TerminalDevice& terminal);
    ~EditorApplication() override;

    // The framework's init, then the disabled commands, the request handler, the clipboard
    // window, clock and product label. The version box is the caller's (it runs modally).
    void build();

    void handleEvent(ui::Event& event) override;
    void idle() override;
    int msUntilIdleDue() override;
    ui::Palette getPalette() const override;
    std::unique_ptr<ui::MenuBar> initMenuBar(ui::Rect r) override;
    std::unique_ptr<ui::StatusLine> initStatusLine(ui::Rect r) override;

    // A window over the whole desktop for the file (empty: untitled), after the validity
    // check; hidden unless visible. None when the file could not be loaded.
    editor::EditorWindow* openEditor(const std::string& fileName, bool visible);

    editor::EditorWindow* clipboardWindow() const { return clipboardWindow_; }
    accessories::ClockView* clockView() const { return clock_; }
    shell::ProductLabel* productLabel() const { return label_; }
    uint16_t screenMode() const { return screenMode_; }

    void showVersionBox();
    void showProgramInfo();
    void toggleVideoMode();

private:
    bool handleCommand(uint16_t command);
    void openFile();
    void showClipboard();
    template <typename W>
    void openAccessory();

    editor::EditorWindow* clipboardWindow_ = nullptr;
    accessories::ClockView* clock_ = nullptr;
    shell::ProductLabel* label_ = nullptr;
    uint16_t screenMode_;
    size_t previousBufferBudget_;
};

inline constexpr const char* programInfoTitle = "Programm Info";
extern const char* const programInfoText;
extern const char* const versionText;
inline constexpr const char* openFileTitle = "Datei zum Editieren laden";
inline constexpr uint8_t openFileHistoryId = 100;
inline constexpr const char* autoexecFileName = "C:\\AUTOEXEC.BAT";
inline constexpr const char* configSysFileName = "C:\\CONFIG.SYS";
inline constexpr const char* murShellBanner = "Mit \"EXIT\" zurück ins Programm ..."_cp.data();

}  // namespace editorapp
