#pragma once
// Editors for tests: a view that grows its block as far as the limit allows, requests
// recorded instead of shown, and texts put in as a loaded file would be.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "ui/commands.h"

namespace editortest {

// Grows and shrinks to exactly what the text needs, so blocks move often.
class GrowingEditor : public editor::EditorView {
public:
    explicit GrowingEditor(const ui::Rect& bounds = ui::Rect(0, 0, 40, 10), ui::ScrollBar* h = nullptr,
                           ui::ScrollBar* v = nullptr, editor::PositionIndicator* ind = nullptr)
        : EditorView(bounds, h, v, ind, 0) {}

    bool resizeBuffer(size_t n) override { return n <= editor::maxTextLength && changeCapacity(n); }

    // The text at the end of the block, as a file is loaded.
    void load(const std::string& text) {
        resetText(0);
        ASSERT_TRUE(changeCapacity(static_cast<uint32_t>(text.size())));
        std::memcpy(loadArea(text.size()), text.data(), text.size());
        resetText(static_cast<uint32_t>(text.size()));
    }
    // As a file window of mur: lines of any length.
    void allowLongLines() { setLimits(editor::TextLimits::memory); }
    void load(const std::string& text, editor::TextConvention convention) {
        setConvention(convention);
        load(text);
    }
};

// Records every request; answers from a queue, cancel when it is empty.
struct RecordedDialog {
    std::vector<editor::EditorRequest> requests;
    std::vector<ui::Point> promptPlaces;
    std::vector<uint16_t> answers;
    std::function<void(editor::EditorRequest, editor::EditorRequestArgument)> onRequest;

    RecordedDialog() {
        editor::editorState().editorDialog = [this](editor::EditorRequest r,
                                                    editor::EditorRequestArgument a) -> uint16_t {
            requests.push_back(r);
            if (auto* p = std::get_if<ui::Point>(&a)) promptPlaces.push_back(*p);
            if (onRequest) onRequest(r, a);
            if (answers.empty()) return ui::cmCancel;
            uint16_t answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
    }
    ~RecordedDialog() { editor::editorState().editorDialog = editor::cancelEveryRequest; }
    size_t count(editor::EditorRequest r) const {
        return static_cast<size_t>(std::count(requests.begin(), requests.end(), r));
    }
};

// Program-wide editor state back to its start values around each test.
class EditorStateGuard {
public:
    EditorStateGuard() { reset(); }
    ~EditorStateGuard() { reset(); }

private:
    // the state's own member defaults are its start values
    static void reset() { editor::editorState() = editor::EditorState{}; }
};

// The invariants every editor keeps after every operation.
inline void expectInvariants(const editor::EditorView& e, const std::string& context = {}) {
    SCOPED_TRACE(context);
    EXPECT_LE(e.selectionStart(), e.selectionEnd());
    EXPECT_LE(e.selectionEnd(), e.textLength());
    EXPECT_TRUE(e.cursorOffset() == e.selectionStart() || e.cursorOffset() == e.selectionEnd());
    EXPECT_EQ(e.gapLength(), e.capacity() - e.textLength());
    EXPECT_LE(e.undoDeleted(), e.gapLength());
    const std::string t = e.text();
    EXPECT_EQ(e.cursorPos().y, std::count(t.begin(), t.begin() + e.cursorOffset(), '\r'));
    EXPECT_EQ(e.extent().y - 1, std::count(t.begin(), t.end(), '\r'));
    EXPECT_EQ(e.cursorPos().x, e.columnOf(e.lineStart(e.cursorOffset()), e.cursorOffset()));
}

}  // namespace editortest
