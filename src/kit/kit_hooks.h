#pragma once
// What the kit needs of the world, behind hooks: the terminal and framework plug in the real
// thing at start, tests plug in fakes.
#include <cstdint>
#include <functional>

namespace kit {

// 16-bit BIOS key codes (scan code x 256 + character). Without a source no key ever comes:
// readKeyCode then reports Esc and waitForKey returns at once, so nothing hangs.
void setKeySource(std::function<uint16_t()> source);
bool hasKeySource();
uint16_t nextKey();

// Tones in Hz for ms milliseconds; the default is the host's tone.
void setToneHandler(std::function<void(int hz, int ms)> handler);
void playTone(int hz, int ms);

// Ends the program; the default is std::exit. Tests install one that records and returns.
void setExitHandler(std::function<void(int exitCode)> handler);
void endProgram(int exitCode);

// Shows the screen buffer to the user (before the kit waits for a key).
void setRefresh(std::function<void()> refresh);
void refreshScreen();

// Size in bytes of the largest block the program could still get; the default is the
// memory the system reports available.
void setHeapMeasure(std::function<uint64_t()> measure);
uint64_t largestFreeBlock();
uint64_t systemAvailableMemory();

// All hooks back to their defaults.
void resetHooks();

}  // namespace kit
