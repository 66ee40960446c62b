/*
 * Finds text from the cursor onwards and optionally replaces it. askFind and askReplace store the
 * user's answers in the shared globals and start runSearchReplace, which a repeated search enters
 * directly with the stored values. That loop calls searchForward, which selects the hit and puts
 * the cursor at its end. A replacement therefore overwrites the hit through insertText, and the
 * next round goes on behind it.
 */
#include "editor/editor_search.h"

#include <cstring>

#include "editor/editor_commands.h"
#include "editor/editor_host.h"
#include "editor/editor_view.h"
#include "ui/commands.h"

namespace editor {

uint16_t editorOptions = defaultEditorOptions;
std::string lastFindText;
std::string lastReplaceText;

namespace {

uint8_t upper(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 0x20) : c; }

// A plain byte loop with the comparison as a parameter, because memchr cannot look for both cases
// of a letter at once.
template <typename Equal>
std::optional<uint32_t> scan(const uint8_t* block, uint32_t size, std::string_view pattern, Equal equal) {
    const uint32_t n = static_cast<uint32_t>(pattern.size());
    if (n == 0 || size == 0 || n > size) return std::nullopt;
    const auto* p = reinterpret_cast<const uint8_t*>(pattern.data());
    for (uint32_t k = 0; k + n <= size; ++k) {
        if (!equal(block[k], p[0])) continue;
        uint32_t j = 1;
        while (j < n && equal(block[k + j], p[j])) ++j;
        if (j == n) return k;
    }
    return std::nullopt;
}

}  // namespace

std::optional<uint32_t> scanExact(const uint8_t* block, uint32_t size, std::string_view pattern) {
    const uint32_t n = static_cast<uint32_t>(pattern.size());
    if (n == 0 || size == 0 || n > size) return std::nullopt;
    // memchr finds the candidates far faster than a byte loop over a long text
    const uint8_t first = static_cast<uint8_t>(pattern[0]);
    // One past the last start at which the pattern still fits: with size 10 and n 3 that is index
    // 8, so memcmp stays inside the block.
    const uint8_t* end = block + size - n + 1;
    for (const uint8_t* at = block; at < end;) {
        const auto* hit = static_cast<const uint8_t*>(std::memchr(at, first, static_cast<size_t>(end - at)));
        if (!hit) break;
        if (std::memcmp(hit, pattern.data(), n) == 0) return static_cast<uint32_t>(hit - block);
        // Advances by one byte, not by n, so overlapping candidates are tried: "aab" in "aaab"
        // fails at 0 and matches at 1.
        at = hit + 1;
    }
    return std::nullopt;
}

std::optional<uint32_t> scanIgnoreCase(const uint8_t* block, uint32_t size, std::string_view pattern) {
    return scan(block, size, pattern, [](uint8_t a, uint8_t b) { return upper(a) == upper(b); });
}

// ---- the editor's search operations ----

bool EditorView::searchForward(std::string_view findText, uint16_t searchOptions) {
    const uint32_t length = static_cast<uint32_t>(findText.size());
    uint32_t pos = cursorOffset;
    while (pos <= textLength) {
        // Everything from the cursor on lies behind the gap in one piece, so the scan can run over
        // raw memory.
        const uint8_t* block = buffer + physicalOffset(pos);
        const uint32_t size = textLength - pos;
        const auto found = (searchOptions & optCaseSensitive) ? scanExact(block, size, findText)
                                                              : scanIgnoreCase(block, size, findText);
        if (!found) return false;
        const uint32_t i = *found + pos;
        // The edges of the text count as word boundaries. Searching "cat" in "concat cat" rejects
        // the hit at 3 because of the 'n' before it, resumes at 4 and accepts the one at 7.
        const bool wordBefore = i > 0 && isWordChar(bufferChar(i - 1));
        const bool wordAfter = i + length < textLength && isWordChar(bufferChar(i + length));
        if (!(searchOptions & optWholeWords) || (!wordBefore && !wordAfter)) {
            lockUpdates();
            setSelection(i, i + length, false);
            // Tested after the cursor has moved, so it tells whether the hit itself is off the
            // screen.
            keepCursorVisible(!cursorOnScreen());
            unlockUpdates();
            return true;
        }
        pos = i + 1;
    }
    return false;
}

void EditorView::runSearchReplace() {
    // One redraw for a whole replace-all; the screen is brought up to date before the user
    // is asked anything, so a question always shows the hit it is about.
    lockUpdates();
    uint16_t answer;
    do {
        // Cancel is the default, so a failed search or a plain find ends the loop.
        answer = ui::cmCancel;
        if (!searchForward(lastFindText, editorOptions)) {
            // A replace-all ends by running out of hits, so that is not reported as a failure.
            if ((editorOptions & (optReplaceAll | optDoReplace)) != (optReplaceAll | optDoReplace)) {
                flushUpdates();
                askEditorDialog(reqSearchFailed);
            }
        } else if (editorOptions & optDoReplace) {
            answer = ui::cmYes;
            if (editorOptions & optPromptReplace) {
                flushUpdates();
                // Text coordinates less the scroll position give view coordinates, which
                // makeGlobal turns into screen coordinates.
                const ui::Point where = makeGlobal({cursorPos.x - scrollPos.x, cursorPos.y - scrollPos.y});
                answer = askEditorDialog(reqReplacePrompt, where);
            }
            if (answer == ui::cmYes) {
                lockUpdates();
                // Leaves the cursor behind the new text, which is not searched again: replacing
                // "a" with "aa" throughout still ends.
                insertText(lastReplaceText, false);
                keepCursorVisible(false);
                unlockUpdates();
            }
        }
    } while (answer != ui::cmCancel && (editorOptions & optReplaceAll));
    unlockUpdates();
}

void EditorView::askFind() {
    // The dialog works on a copy, so cancelling leaves the shared search state as it was.
    FindRequestData data{lastFindText, editorOptions};
    if (askEditorDialog(reqAskFind, &data) == ui::cmCancel) return;
    lastFindText = data.findText.substr(0, maxSearchText);
    // Clearing the flag keeps a later repeat from replacing; askReplace sets it for the same
    // reason.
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
