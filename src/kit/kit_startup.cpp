/*
 * Brings the screen, the help file and the cursor into their starting state, and takes them back
 * again on reset. The start attribute is read before anything is drawn, then the screen is cleared
 * in the kit's colours and saved as the bottom entry of the screen stack. The help file handle and
 * its path live in the program state, and the first file opened stays until resetKit closes it.
 */
#include "kit/kit_startup.h"

#include <strings.h>

#include <filesystem>

#include "host/host_file.h"
#include "host/program_state.h"
#include "kit/box.h"
#include "kit/kit_beep.h"
#include "kit/kit_error.h"
#include "kit/screen_stack.h"
#include "kit/text_screen.h"

namespace kit {

namespace {

// Held open while the kit runs, as the DOS kit held its handle.
struct HelpFile {
    host::ReadFile helpFile;
    std::string openedHelpPath;
};

HelpFile& help() { return host::programState().part<HelpFile>(); }

// DOS names match whatever their case; an exact match wins.
std::filesystem::path findInCurrentDirectory(const char* name) {
    std::error_code error;
    std::filesystem::path directory = std::filesystem::current_path(error);
    if (error) return {};
    if (std::filesystem::is_regular_file(directory / name, error)) return directory / name;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        if (::strcasecmp(entry.path().filename().c_str(), name) == 0 && entry.is_regular_file(error))
            return entry.path();
    // The empty path tells openHelpFile that there is nothing to open; a missing help file is no
    // error.
    return {};
}

void openHelpFile() {
    if (help().helpFile.isOpen()) return;  // the one opened first stays
    std::filesystem::path path = findInCurrentDirectory(kHelpFileName);
    if (path.empty()) return;
    // The path is recorded only after a successful open, so it stays empty when no file was
    // opened.
    if (help().helpFile.open(path.string())) help().openedHelpPath = path.string();
}

}  // namespace

void startKit(term::ScreenBuffer& buffer) {
    attachScreen(buffer);
    // This has to come before clearWindow, which overwrites the cell under the cursor. A cursor
    // outside the buffer has no cell, so the default cell's attribute is taken.
    rememberStartAttribute(buffer.contains(buffer.cursor.x, buffer.cursor.y)
                               ? buffer.at(buffer.cursor.x, buffer.cursor.y).attr
                               : term::Cell{}.attr);

    // Colours come before clearWindow because it blanks in the current attribute, here 0x0F.
    setKitColours(15, 0);
    setFullWindow();
    clearWindow();

    openHelpFile();
    WindowState windowState = saveWindowState();
    setFullWindow();
    pushScreen();
    restoreWindowState(windowState);

    // showCursor picks block or line from the remembered shape, so the shape must be stored first.
    rememberCursorShape(readCursorShape());
    showCursor();
}

bool helpFileOpen() { return help().helpFile.isOpen(); }
std::string helpFilePath() { return help().openedHelpPath; }

void resetKit() {
    setKitError(kitOk);
    resetScreenState();
    resetScreenStack();
    resetKitBeep();
    resetBoxState();
    help().helpFile.close();
    help().openedHelpPath.clear();
}

}  // namespace kit
