#pragma once
// The window around one file editor, with its two scroll bars and position indicator on the
// frame. The clipboard's window is only hidden when closed: it keeps its text for the run.
#include <string>

#include "ui/window.h"

namespace editor {

class FileEditorView;

inline constexpr const char* untitledTitle = "Namenlos";
inline constexpr const char* clipboardTitle = "Zwischenablage";

class EditorWindow : public ui::Window {
public:
    EditorWindow(const ui::Rect& bounds, const std::string& fileName, int windowNumber);

    void close() override;
    // The full path, whatever room the frame has.
    std::string getTitle(int maxSize) const override;
    // A file's name is the host's, shown as its UTF-8 characters.
    bool titleIsUtf8() const override;
    void handleEvent(ui::Event& event) override;

    FileEditorView* editor = nullptr;
};

}  // namespace editor
