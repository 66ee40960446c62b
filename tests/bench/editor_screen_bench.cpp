// What an editor window costs the terminal per keystroke: the bytes sent for one character
// typed in the middle of a line, next to a cursor step along the same line as the peer.
// Not a test (make bench).
#include <cstdio>
#include <memory>
#include <string>

#include "bench/counting_terminal.h"
#include "editor/editor_window.h"
#include "editor/file_editor_view.h"
#include "host/program_state.h"
#include "terminal/key_codes.h"
#include "text/cp437_literal.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/desktop.h"

namespace {

using namespace cp437::literals;

using bench::CountingTerminal;

struct Figures {
    size_t typed = 0;        // a character typed in insert mode
    size_t overwritten = 0;  // a character typed in overwrite mode
    size_t cursorStep = 0;   // the cursor one column on
};

constexpr const char* text = "Sehr geehrte Damen und Herren,\r\n"
                             "\r\n"
                             "hiermit bestellen wir die im Katalog angebotenen Disketten\r\n"
                             "in der Ausführung 3½ Zoll, doppelseitig, hohe Dichte, zu je\r\n"
                             // clang-format off
    "zehn Stück in der Schachtel. Bitte liefern Sie an die\r\n"
                             // clang-format on
                             "bekannte Anschrift.\r\n"_cp.data();

Figures measure(term::ColourMode mode) {
    CountingTerminal device(mode);
    ui::Application app(device);
    app.init();
    editor::EditorWindow* window = nullptr;
    Figures f;
    device.script()
        .call([&] {
            window = &app.desktop()->insert(std::make_unique<editor::EditorWindow>(app.desktop()->getExtent(), "", 1));
            window->editor->insertText(text, false);
            // Line 3, column 30: about half of the line lies after the cursor.
            const uint32_t lineThree = window->editor->moveByLines(0, 2);
            window->editor->setSelection(lineThree + 30, lineThree + 30, false);
        })
        .typeText("x")  // the first edit also sets the modified mark: not counted
        .call([&] { device.takeBytes(); })
        .typeText("y")
        .call([&] { f.typed = device.takeBytes(); })
        .key(term::kbRight)
        .call([&] { f.cursorStep = device.takeBytes(); })
        .key(term::kbIns)
        .call([&] { device.takeBytes(); })
        .typeText("z")
        .call([&] {
            f.overwritten = device.takeBytes();
            window->editor->setModified(false);  // no question on the way out
        })
        .key(term::kbAltX);
    app.run();
    return f;
}

}  // namespace

int main() {
    host::ProgramRun programRun;
    std::printf("bytes an 80x25 editor window sends per keystroke in the middle of a line "
                "(28 characters after the cursor move one cell on):\n");
    const std::pair<term::ColourMode, const char*> modes[] = {{term::ColourMode::Ansi16, "16 colours"},
                                                              {term::ColourMode::Palette256, "256 colours"},
                                                              {term::ColourMode::TrueColour, "24-bit colour"}};
    for (auto [mode, name] : modes) {
        Figures f = measure(mode);
        std::printf("%-14s typed %4zu  overwritten %4zu  cursor step %4zu  typed / cursor step %.2f\n", name, f.typed,
                    f.overwritten, f.cursorStep, static_cast<double>(f.typed) / static_cast<double>(f.cursorStep));
    }
    return 0;
}
