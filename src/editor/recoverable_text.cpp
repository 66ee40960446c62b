#include "editor/recoverable_text.h"

#include "editor/file_editor_view.h"
#include "host/recovery_files.h"
#include "text/cp437.h"

namespace editor {
namespace {

const FileEditorView& viewOf(const void* text) { return *static_cast<const FileEditorView*>(text); }

bool changed(const void* text) {
    const FileEditorView& v = viewOf(text);
    return v.modified() && !v.isClipboard();
}

const char* hostPathOf(const void* text) { return viewOf(text).hostFileName().c_str(); }

// What saving writes, from the two parts around the gap: a text whose file holds its own bytes
// (UTF-8 texts, DOS texts with CR LF) goes out as it is, any other through encodeTextFile's
// rules byte by byte.
void writeBytes(const void* text, host::RawFileSink& sink) {
    const FileEditorView& v = viewOf(text);
    const TextFileFormat format = v.fileFormat;
    const TextSpans spans = v.editorText().spans();
    if (format == TextFileFormat{}) {
        sink.put(reinterpret_cast<const char*>(spans.before), spans.beforeLength);
        sink.put(reinterpret_cast<const char*>(spans.after), spans.afterLength);
        return;
    }
    bool pendingCr = false;
    auto take = [&](unsigned char c) {
        if (pendingCr) {
            pendingCr = false;
            // Only the CR of a CR LF pair goes.
            if (c != '\n') sink.put("\r", 1);
        }
        if (format.unixLineEnds && c == '\r') {
            pendingCr = true;
        } else if (format.utf8 && c >= 0x80) {
            sink.put(cp437::glyphUtf8(c));
        } else {
            const char byte = static_cast<char>(c);
            sink.put(&byte, 1);
        }
    };
    for (size_t i = 0; i < spans.beforeLength; ++i) take(spans.before[i]);
    for (size_t i = 0; i < spans.afterLength; ++i) take(spans.after[i]);
    if (pendingCr) sink.put("\r", 1);
}

}  // namespace

void addRecoverable(FileEditorView& view) { host::addRecoverableText({&view, changed, hostPathOf, writeBytes}); }

void removeRecoverable(FileEditorView& view) { host::removeRecoverableText(&view); }

}  // namespace editor
