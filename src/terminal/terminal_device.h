#pragma once
// The one interface the framework talks to: the real terminal or its headless twin.
#include "terminal/input_decoder.h"
#include "terminal/input_event.h"
#include "terminal/picture.h"
#include "terminal/screen_buffer.h"

namespace term {

class TerminalDevice {
public:
    virtual ~TerminalDevice() = default;

    virtual int columns() const = 0;
    virtual int rows() const = 0;

    // Shows the buffer; only cells that differ from what is on the terminal are sent.
    virtual void present(const ScreenBuffer& screen) = 0;
    // The next present() sends every cell.
    virtual void invalidate() = 0;

    // Shows picture over area (screen cells) from the next present() on, in place of
    // another one; the cells there are left alone until removePicture() and then repainted.
    virtual void showPicture(const Picture& picture, const CellArea& area) = 0;
    virtual void removePicture() = 0;
    // Whether output was lost since the last call (the terminal refused bytes, or took none
    // for a long time), so that what it shows may be cut off; asking clears it.
    virtual bool takeOutputLoss() = 0;

    // Waits up to timeoutMs (0 = just look) for the next event; false when none came.
    virtual bool waitEvent(InputEvent& out, int timeoutMs) = 0;
    // The next event that has already come, for a caller that drops what was typed ahead;
    // false when none has. A sequence already begun (a lone Esc) is waited for.
    virtual bool takeTypedAhead(InputEvent& out) {
        if (waitEvent(out, 0)) return true;
        return inputPending() && waitEvent(out, InputDecoder::escapeWaitMs);
    }

    // Mouse settings the framework owns: double-click interval in ticks of 1/18.2 s.
    virtual void setDoubleClickTicks(int ticks) = 0;
    virtual void setButtonsSwapped(bool swapped) = 0;

    // Hand the terminal back (child process, Ctrl-Z) and take it again.
    virtual void suspend() = 0;
    virtual void resume() = 0;

    virtual void bell() = 0;
    // Asks the terminal to take that size; true once it has. Most terminals do not.
    virtual bool requestSize(int columns, int rows) {
        (void)columns;
        (void)rows;
        return false;
    }
    // Input has come that waitEvent has not delivered yet, or a paste is still arriving:
    // drawing can wait until it is all taken.
    virtual bool inputPending() const { return false; }
};

}  // namespace term
