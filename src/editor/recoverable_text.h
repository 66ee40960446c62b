#pragma once
// A file editor's text as the host's recovery files take it at a signal: its bytes straight
// from the block, with the file's line ends and letters, without the heap.
namespace editor {

class FileEditorView;

void addRecoverable(FileEditorView& view);
void removeRecoverable(FileEditorView& view);

}  // namespace editor
