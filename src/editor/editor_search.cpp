#include "editor/editor_search.h"

#include "editor/editor_commands.h"
#include "editor/editor_host.h"
#include "editor/editor_view.h"
#include "ui/commands.h"

namespace editor {

uint16_t editorOptions = defaultEditorOptions;
std::string lastFindText;
std::string lastReplaceText;

// ---- the editor's search operations ----

bool EditorView::searchForward(std::string_view findText, uint16_t searchOptions) {
    // the search text is CP437, as typed in the dialog; a UTF-8 text looks for its characters
    const auto pattern = convertText(findText, TextConvention::dos, text_);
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
    // One redraw for a whole replace-all; the screen is brought up to date before the user
    // is asked anything, so a question always shows the hit it is about.
    lockUpdates();
    uint16_t answer;
    do {
        answer = ui::cmCancel;
        if (!searchForward(lastFindText, editorOptions)) {
            if ((editorOptions & (optReplaceAll | optDoReplace)) != (optReplaceAll | optDoReplace)) {
                flushUpdates();
                askEditorDialog(reqSearchFailed);
            }
        } else if (editorOptions & optDoReplace) {
            answer = ui::cmYes;
            if (editorOptions & optPromptReplace) {
                flushUpdates();
                const ui::Point where = makeGlobal({cursorPos_.x - scrollPos_.x, cursorPos_.y - scrollPos_.y});
                answer = askEditorDialog(reqReplacePrompt, where);
            }
            if (answer == ui::cmYes) {
                lockUpdates();
                if (auto replacement = convertText(lastReplaceText, TextConvention::dos, text_))
                    insertText(*replacement, false);
                keepCursorVisible(false);
                unlockUpdates();
            }
        }
    } while (answer != ui::cmCancel && (editorOptions & optReplaceAll));
    unlockUpdates();
}

void EditorView::askFind() {
    FindRequestData data{lastFindText, editorOptions};
    if (askEditorDialog(reqAskFind, &data) == ui::cmCancel) return;
    lastFindText = data.findText.substr(0, maxSearchText);
    editorOptions = static_cast<uint16_t>(data.options & ~optDoReplace);
    runSearchReplace();
}

void EditorView::askReplace() {
    ReplaceRequestData data{lastFindText, lastReplaceText, editorOptions};
    if (askEditorDialog(reqAskReplace, &data) == ui::cmCancel) return;
    lastFindText = data.findText.substr(0, maxSearchText);
    lastReplaceText = data.replaceText.substr(0, maxSearchText);
    editorOptions = static_cast<uint16_t>(data.options | optDoReplace);
    runSearchReplace();
}

}  // namespace editor
