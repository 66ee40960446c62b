#pragma once
// A stack of saved screens with the cursor position, and the memory guard in front of it.
#include <cstdint>
#include <string>

namespace kit {

inline constexpr int kMaxSavedScreens = 25;
inline constexpr uint64_t kScreenCopyBytes = 4000;  // 80 x 25 cells of two bytes

// Saves the whole screen and the cursor position. The 26th copy, or too little memory for
// a copy, shows the guard message and ends the program.
void pushScreen();
// Puts the last saved screen back and moves the cursor where it was; nothing when empty.
void popScreen();
int screenDepth();

// True when a block of bytes is still to be had; otherwise the guard message and the end
// of the program (false when the exit hook returns, as in tests).
bool ensureHeap(uint64_t bytes);

// "Mehr als  25 Bild(er) auf dem Heap. Programm wird abgebrochen!"
std::string screenStackFullMessage();
extern const char* const kHeapExhaustedMessage;

// Shows the guard message without saving the screen, then restores the start attribute,
// sets the full window, clears the screen and ends the program with exit code 0.
void abortWithGuardMessage(const std::string& message);

// The attribute in effect when the program started, restored on the way out.
void rememberStartAttribute(uint8_t attribute);

// Drops all saved screens (for a fresh start).
void resetScreenStack();

}  // namespace kit
