/*
 * Gathers the encoded bytes of the modified editor texts, then hands them one by one to the host's
 * recovery writer and reports each outcome on standard error. The writer fetches its content
 * through a callback and leaves the chosen path in a buffer, where an empty path means that
 * nothing was saved.
 */
#include "editorapp/recovery_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "editor/editor_window.h"
#include "editor/file_editor_view.h"
#include "editor/text_file_format.h"
#include "host/path_expansion.h"
#include "host/recovery_files.h"
#include "ui/desktop.h"

namespace editorapp {

namespace {

// The untyped pointer must be the std::string that writeRecoveryFile passes along with this
// callback.
void writeBytes(const void* text, host::RawFileSink& sink) { sink.put(*static_cast<const std::string*>(text)); }

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/tmp";
}

}  // namespace

std::vector<ChangedText> changedTexts(ui::Desktop& desktop) {
    std::vector<ChangedText> texts;
    for (ui::View* v : desktop.children()) {
        auto* window = dynamic_cast<editor::EditorWindow*>(v);
        if (!window || !window->editor || window->editor->isClipboard() || !window->editor->modified()) continue;
        const editor::FileEditorView& e = *window->editor;
        ChangedText t;
        // A name that cannot be converted is kept as it stands, so the text does not pass for an
        // untitled one.
        if (!e.fileName.empty()) t.hostPath = host::hostPath(e.fileName, host::NameForm::host).value_or(e.fileName);
        t.bytes = editor::encodeTextFile(e.text(), e.fileFormat);
        texts.push_back(std::move(t));
    }
    return texts;
}

RecoveryResult writeRecoveryFile(const ChangedText& text, const std::string& home) {
    // Sized for the file's path and the home directory together plus 64 spare bytes; zero-filled,
    // so an untouched buffer reads as empty.
    std::string written(text.hostPath.size() + home.size() + 64, '\0');
    host::writeRecoveryFile(text.hostPath.c_str(), home.c_str(), writeBytes, &text.bytes, written.data(),
                            written.size());
    written.resize(std::strlen(written.c_str()));
    return RecoveryResult{written};
}

void saveChangedTexts(ui::Desktop& desktop) {
    const std::string home = homeDirectory();
    for (const ChangedText& text : changedTexts(desktop)) {
        const std::string name = text.hostPath.empty() ? std::string(untitledRecoveryName) : text.hostPath;
        const RecoveryResult r = writeRecoveryFile(text, home);
        if (!r.written.empty())
            std::fprintf(stderr, "mur: geänderter Text %s gesichert in %s\n", name.c_str(), r.written.c_str());
        else
            std::fprintf(stderr, "mur: geänderter Text %s konnte nicht gesichert werden\n", name.c_str());
    }
}

}  // namespace editorapp
