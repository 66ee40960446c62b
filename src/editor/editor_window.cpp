/*
 * Builds a window that wraps one file editor and takes its title from that editor instead of
 * storing one. The scroll bars and the indicator are inserted first and handed to the editor,
 * which is created last. When a save under a new name broadcasts cmTitleChanged, the window
 * redraws its frame, so that the new title shows.
 */
#include "editor/editor_window.h"

#include <memory>

#include "editor/editor_commands.h"
#include "editor/file_editor_view.h"
#include "editor/position_indicator.h"
#include "ui/frame.h"
#include "ui/scroll_bar.h"

namespace editor {
namespace {

// Shown by the editor while it is active.
template <typename V>
std::unique_ptr<V> hiddenPart(std::unique_ptr<V> view) {
    view->setState(ui::sfVisible, false);  // no owner yet: nothing to redraw
    return view;
}

}  // namespace

EditorWindow::EditorWindow(const ui::Rect& bounds, const std::string& fileName, int windowNumber)
    : ui::Window(bounds, std::string(), windowNumber) {
    setOptions(ui::ofTileable, true);
    const int w = width(), h = height();
    auto& hBar = insert(hiddenPart(std::make_unique<ui::ScrollBar>(ui::Rect(18, h - 1, w - 2, h))));
    auto& vBar = insert(hiddenPart(std::make_unique<ui::ScrollBar>(ui::Rect(w - 1, 1, w, h - 1))));
    // Shares the bottom row h - 1 with the horizontal bar: the indicator takes columns 2 to 15 and
    // the bar starts at 18, so they do not overlap.
    auto& ind = insert(hiddenPart(std::make_unique<PositionIndicator>(ui::Rect(2, h - 1, 16, h))));
    editor = &insert(
        std::make_unique<FileEditorView>(getExtent().grow(-1, -1), &hBar, &vBar, &ind, fileName, TextLimits::memory));
}

void EditorWindow::close() {
    if (editor && editor->isClipboard())
        hide();
    else
        ui::Window::close();
}

std::string EditorWindow::getTitle(int) const {
    // The pointer is still null while the constructor inserts the earlier parts, so a title asked
    // for then is empty.
    if (!editor) return std::string();
    if (editor->isClipboard()) return clipboardTitle;
    if (!editor->fileName.empty()) return editor->fileName;
    return untitledTitle;
}

bool EditorWindow::titleIsUtf8() const { return editor && !editor->isClipboard() && !editor->fileName.empty(); }

void EditorWindow::handleEvent(ui::Event& event) {
    ui::Window::handleEvent(event);
    if (event.what == ui::evBroadcast && event.message.command == cmTitleChanged) {
        frame()->drawView();
        clearEvent(event);
    }
}

}  // namespace editor
