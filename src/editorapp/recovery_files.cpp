#include "editorapp/recovery_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "editor/editor_window.h"
#include "editor/file_editor_view.h"
#include "editor/text_file_format.h"
#include "host/path_expansion.h"
#include "ui/desktop.h"

namespace editorapp {

namespace {

constexpr int maxNumber = 99;

enum class Created { yes, taken, refused };

Created createWith(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno == EEXIST ? Created::taken : Created::refused;
    size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0 && errno != EINVAL) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(path.c_str());
        return Created::refused;
    }
    return Created::yes;
}

// base.save, base.save.1 ...: the first free one; empty when the directory refuses.
std::string createNumbered(const std::string& base, const std::string& bytes) {
    for (int n = 0; n <= maxNumber; ++n) {
        const std::string path = base + recoverySuffix + (n ? "." + std::to_string(n) : "");
        switch (createWith(path, bytes)) {
        case Created::yes: return path;
        case Created::taken: continue;
        case Created::refused: return {};
        }
    }
    return {};
}

std::string baseNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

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
        if (!e.fileName.empty()) t.hostPath = host::hostPath(e.fileName).value_or(e.fileName);
        t.bytes = editor::encodeTextFile(e.text(), e.fileFormat);
        texts.push_back(std::move(t));
    }
    return texts;
}

RecoveryResult writeRecoveryFile(const ChangedText& text, const std::string& home) {
    RecoveryResult result;
    if (!text.hostPath.empty()) result.written = createNumbered(text.hostPath, text.bytes);
    if (result.written.empty()) {
        const std::string name = text.hostPath.empty() ? untitledRecoveryName : baseNameOf(text.hostPath);
        result.written = createNumbered(home + "/" + name, text.bytes);
    }
    return result;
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
