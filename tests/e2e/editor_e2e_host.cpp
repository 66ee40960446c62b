// A small program around the editor engine for the real-terminal tests, until one of the
// two programs holds an editor: one editor window filling the desktop on the file named on
// the command line, a hidden clipboard window, F2 saves, Alt-X ends. Requests are answered
// with cancel, as zak answers them.
#include <cstdio>
#include <memory>

#include "editor/editor_commands.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/editor_window.h"
#include "editor/file_editor_view.h"
#include "host/program_state.h"
#include "terminal/key_codes.h"
#include "terminal/real_terminal.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/status_line.h"

namespace {

class EditorHost : public ui::Application {
public:
    using Application::Application;

    std::unique_ptr<ui::StatusLine> initStatusLine(ui::Rect r) override {
        r.top = r.bottom - 1;
        ui::StatusDef def;
        def.items = {{"~Alt-X~ Ende", term::kbAltX, ui::cmQuit}, {"~F2~ Sichern", term::kbF2, editor::cmSaveFile}};
        return std::make_unique<ui::StatusLine>(r, std::vector<ui::StatusDef>{def});
    }

    bool open(const char* fileName) {
        const ui::Rect area = desktop()->getExtent();
        auto& clip = desktop()->insert(std::make_unique<editor::EditorWindow>(area, "", 0));
        clip.hide();
        clip.editor->setUndoEnabled(false);
        editor::editorState().clipboardEditor = clip.editor;
        auto window = std::make_unique<editor::EditorWindow>(area, fileName, 1);
        if (!window->valid(ui::cmValid)) return false;
        desktop()->insert(std::move(window)).select();
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    host::ProgramRun programRun;
    if (argc != 2) {
        std::fputs("usage: editor_e2e_host FILE\n", stderr);
        return 2;
    }
    term::RealTerminal terminal;
    if (!terminal.ok()) return 1;
    EditorHost app(terminal);
    app.init();
    if (!app.open(argv[1])) return 1;
    app.run();
    return 0;
}
