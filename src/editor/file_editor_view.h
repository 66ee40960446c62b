#pragma once
// An editor bound to a file: its block grows and shrinks in steps of 4096 bytes, the file is
// read when the view is made, and written back (the previous version kept as .BAK) on save.
#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_view.h"
#include "editor/text_file.h"
#include "editor/text_file_format.h"
#include "host/durable_file.h"

namespace editor {

// The block size for a text of that many bytes: a multiple of 4096, or the whole 65520
// above 61440.
uint32_t fileEditorCapacity(uint32_t bytes);

class FileEditorView : public EditorView {
public:
    // An empty name gives an untitled text; any other is expanded to a full path and read.
    // With the DOS limits the text is DOS text (the note pads); limited by memory it is UTF-8
    // text or DOS text by what the file holds (mur's windows).
    FileEditorView(const ui::Rect& bounds, ui::ScrollBar* horizontalBar, ui::ScrollBar* verticalBar,
                   PositionIndicator* indicator, const std::string& name, TextLimits limits = TextLimits::dos);
    ~FileEditorView() override;

    bool loadFile();
    bool writeFile();
    bool save();
    bool saveAs();
    // cmValid: whether the view is usable; any other command: whether it may close, after
    // asking to save a changed text.
    bool canClose(uint16_t command);

    bool valid(uint16_t command) override { return canClose(command); }
    void handleEvent(ui::Event& event) override;
    bool resizeBuffer(size_t newCapacity) override;

    // The host path of fileName, kept for the recovery files written at a signal.
    const std::string& hostFileName() const { return hostFileName_; }

    std::string fileName;  // full path; empty for an untitled text
    // Line ends and letters of the file on disk, kept for writing a DOS text back.
    TextFileFormat fileFormat;

protected:
    void setCommandStates(const CommandStates& states) const override;

private:
    LoadedText readFile();
    void refuseTooLarge(unsigned long long size);
    void nameChanged();
    // Whether the file on disk is still what was loaded or last saved, or the user says to
    // save over it anyway.
    bool mayWriteOver();

    std::string hostFileName_;
    std::optional<host::FileIdentity> diskIdentity_;
};

}  // namespace editor
