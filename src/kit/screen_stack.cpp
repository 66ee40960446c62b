/*
 * Saves and restores whole screens on a stack in the program state, and ends the program when the
 * stack is full or memory runs short. pushScreen passes both guards before it copies anything;
 * either failure goes through abortWithGuardMessage, which shows the error box, clears the screen
 * in the start attribute and calls the exit hook. That hook may return, so the guards also return
 * without saving.
 */
#include "kit/screen_stack.h"

#include <cstdio>
#include <vector>

#include "host/program_state.h"
#include "kit/error_box.h"
#include "kit/kit_hooks.h"
#include "kit/text_screen.h"
#include "terminal/screen_buffer.h"
#include "text/cp437_literal.h"

namespace kit {

using namespace cp437::literals;

namespace {

struct SavedScreen {
    term::ScreenBuffer copy;
    int cursorX = 0, cursorY = 0;
};

struct ScreenStack {
    std::vector<SavedScreen> savedScreens;
    uint8_t startAttribute = 0x07;
};

ScreenStack& stack() { return host::programState().part<ScreenStack>(); }

}  // namespace

const char* const kHeapExhaustedMessage =
    " Nicht genügend Speicherplatz auf dem Heap. Programm wird abgebrochen!"_cp.data();

std::string screenStackFullMessage() {
    char count[8];
    // The width of 3 turns 25 into " 25", which gives the two spaces after "als" in the message.
    std::snprintf(count, sizeof count, "%3d", kMaxSavedScreens);
    return std::string("Mehr als ") + count + " Bild(er) auf dem Heap. Programm wird abgebrochen!";
}

void pushScreen() {
    if (screenDepth() >= kMaxSavedScreens) {
        abortWithGuardMessage(screenStackFullMessage());
        return;
    }
    if (!ensureHeap(kScreenCopyBytes)) return;
    const term::ScreenBuffer& current = screen();
    // The copy gets the current screen's own size, so copyScreenCells cuts nothing off when
    // saving.
    SavedScreen saved{term::ScreenBuffer(current.width(), current.height()), current.cursor.x, current.cursor.y};
    copyScreenCells(current, saved.copy);
    stack().savedScreens.push_back(std::move(saved));
}

void popScreen() {
    if (stack().savedScreens.empty()) return;
    SavedScreen& saved = stack().savedScreens.back();
    term::ScreenBuffer& current = screen();
    copyScreenCells(saved.copy, current);
    // The cursor is set directly in buffer coordinates, because gotoXY would ignore a position
    // outside the current window.
    current.cursor.x = saved.cursorX;
    current.cursor.y = saved.cursorY;
    // saved refers to the top entry, so the entry may be removed only after its last use.
    stack().savedScreens.pop_back();
}

int screenDepth() { return static_cast<int>(stack().savedScreens.size()); }

bool ensureHeap(uint64_t bytes) {
    if (largestFreeBlock() >= bytes) return true;
    abortWithGuardMessage(kHeapExhaustedMessage);
    return false;
}

void abortWithGuardMessage(const std::string& message) {
    // Without saving, because this runs just when there is no room for another screen copy.
    showErrorBox(message, ErrorBoxSave::noSave);
    // Attribute and full window must be set before clearWindow, which blanks only the current
    // window in the current attribute.
    setTextAttribute(stack().startAttribute);
    setFullWindow();
    clearWindow();
    refreshScreen();
    endProgram(0);
}

void rememberStartAttribute(uint8_t attribute) { stack().startAttribute = attribute; }

void resetScreenStack() {
    stack().savedScreens.clear();
    stack().startAttribute = 0x07;
}

}  // namespace kit
