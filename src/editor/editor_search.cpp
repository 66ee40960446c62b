// Find and replace in an editor, with the options and last texts all editors of a run share.
#include "editor/editor_commands.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "text/utf8.h"
#include "ui/commands.h"

namespace editor {

namespace {

// The first `count` characters of a UTF-8 string.
std::string firstChars(const std::string& s, int count) {
    size_t at = 0;
    for (int n = 0; n < count && at < s.size(); ++n) at += static_cast<size_t>(utf8::decode(s, at).length);
    return s.substr(0, at);
}

}  // namespace

// ---- the editor's search operations ----

bool EditorView::searchForward(std::string_view findText, uint16_t searchOptions) {
    // the search text is UTF-8, as typed in the dialog; a DOS text cannot hold a character
    // CP437 lacks, so such a search finds nothing there
    const auto pattern = convertText(findText, TextConvention::utf8, text_);
    if (!pattern) return false;
    const auto hit = text_.find(*pattern, cursorOffset(), (searchOptions & optCaseSensitive) != 0,
                                (searchOptions & optWholeWords) != 0);
    if (!hit) return false;
    lockUpdates();
    setSelection(hit->start, hit->end, false);
    keepCursorVisible(!cursorOnScreen());
    unlockUpdates();
    return true;
}

void EditorView::runSearchReplace() {
    const EditorState& state = editorState();
    // One redraw for a whole replace-all; the screen is brought up to date before the user
    // is asked anything, so a question always shows the hit it is about.
    lockUpdates();
    uint16_t answer;
    do {
        answer = ui::cmCancel;
        if (!searchForward(state.lastFindText, state.editorOptions)) {
            if ((state.editorOptions & (optReplaceAll | optDoReplace)) != (optReplaceAll | optDoReplace)) {
                flushUpdates();
                askEditorDialog(reqSearchFailed);
            }
        } else if (state.editorOptions & optDoReplace) {
            answer = ui::cmYes;
            if (state.editorOptions & optPromptReplace) {
                flushUpdates();
                const ui::Point where = makeGlobal({cursorPos_.x - scrollPos_.x, cursorPos_.y - scrollPos_.y});
                answer = askEditorDialog(reqReplacePrompt, where);
            }
            if (answer == ui::cmYes) {
                const auto replacement = convertText(state.lastReplaceText, TextConvention::utf8, text_);
                if (!replacement) {
                    // a DOS text cannot take the new text: no hit is replaced
                    flushUpdates();
                    askEditorDialog(reqCharacterMissing);
                    break;
                }
                lockUpdates();
                insertText(*replacement, false);
                keepCursorVisible(false);
                unlockUpdates();
            }
        }
    } while (answer != ui::cmCancel && (state.editorOptions & optReplaceAll));
    unlockUpdates();
}

void EditorView::askFind() {
    EditorState& state = editorState();
    FindRequestData data{state.lastFindText, state.editorOptions};
    if (askEditorDialog(reqAskFind, &data) == ui::cmCancel) return;
    state.lastFindText = firstChars(data.findText, maxSearchText);
    state.editorOptions = static_cast<uint16_t>(data.options & ~optDoReplace);
    runSearchReplace();
}

void EditorView::askReplace() {
    EditorState& state = editorState();
    ReplaceRequestData data{state.lastFindText, state.lastReplaceText, state.editorOptions};
    if (askEditorDialog(reqAskReplace, &data) == ui::cmCancel) return;
    state.lastFindText = firstChars(data.findText, maxSearchText);
    state.lastReplaceText = firstChars(data.replaceText, maxSearchText);
    state.editorOptions = static_cast<uint16_t>(data.options | optDoReplace);
    runSearchReplace();
}

}  // namespace editor
