#include "editor/editor_window.h"

#include "editor/editor_commands.h"
#include "editor/file_editor_view.h"
#include "editor/position_indicator.h"
#include "ui/frame.h"
#include "ui/scroll_bar.h"

#include <memory>

namespace editor {
namespace {

// Shown by the editor while it is active.
template <typename V>
std::unique_ptr<V> hiddenPart(std::unique_ptr<V> view) {
    view->state &= static_cast<uint16_t>(~ui::sfVisible);
    return view;
}

}  // namespace

EditorWindow::EditorWindow(const ui::Rect& bounds, const std::string& fileName, int windowNumber)
    : ui::Window(bounds, std::string(), windowNumber) {
    options |= ui::ofTileable;
    const int w = width(), h = height();
    auto& hBar = insert(hiddenPart(std::make_unique<ui::ScrollBar>(ui::Rect(18, h - 1, w - 2, h))));
    auto& vBar = insert(hiddenPart(std::make_unique<ui::ScrollBar>(ui::Rect(w - 1, 1, w, h - 1))));
    auto& ind = insert(hiddenPart(std::make_unique<PositionIndicator>(ui::Rect(2, h - 1, 16, h))));
    editor = &insert(std::make_unique<FileEditorView>(getExtent().grow(-1, -1), &hBar, &vBar, &ind, fileName));
}

void EditorWindow::close() {
    if (editor->isClipboard())
        hide();
    else
        ui::Window::close();
}

std::string EditorWindow::getTitle(int) const {
    if (editor->isClipboard()) return clipboardTitle;
    if (!editor->fileName.empty()) return editor->fileName;
    return untitledTitle;
}

void EditorWindow::handleEvent(ui::Event& event) {
    ui::Window::handleEvent(event);
    if (event.what == ui::evBroadcast && event.message.command == cmTitleChanged) {
        frame()->drawView();
        clearEvent(event);
    }
}

}  // namespace editor
