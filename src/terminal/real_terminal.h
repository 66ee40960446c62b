#pragma once
// The terminal the program runs in: raw keyboard, alternate screen, mouse reports,
// bracketed paste; given back in its old state on every way out (normal end, exit(),
// SIGTERM/SIGHUP/SIGINT, crash signals) and around a stop (SIGTSTP/SIGCONT).
// One RealTerminal at a time: signal handlers share its state.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/input_decoder.h"
#include "terminal/mouse_tracker.h"
#include "terminal/screen_encoder.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_device.h"

namespace term {

class RealTerminal : public TerminalDevice {
public:
    // Takes /dev/tty, or standard input and output when there is none.
    RealTerminal();
    // Takes the given descriptors (a pseudo terminal in tests); caps from the environment.
    RealTerminal(int inFd, int outFd, const TerminalCaps& caps);
    ~RealTerminal() override;
    RealTerminal(const RealTerminal&) = delete;
    RealTerminal& operator=(const RealTerminal&) = delete;

    // False when no terminal could be opened; the device then shows and reads nothing.
    bool ok() const { return inFd_ >= 0; }
    // Whether colours are wanted (TERM, NO_COLOR): the framework's monochrome palette otherwise.
    bool isColour() const { return caps_.colour; }
    const TerminalCaps& caps() const { return caps_; }
    void setBlinkAttribute(bool blink) { encoder_.setBlinkAttribute(blink); }
    // What turns pictures into bytes; without one a picture's area is only kept free.
    void setPicturePresenter(std::unique_ptr<PicturePresenter> presenter);
    // Sends request and returns the terminal's answer: the bytes up to where replyEnd finds
    // its end (npos: not yet), or what came within timeoutMs. Input after it stays input.
    std::string query(std::string_view request, const std::function<size_t(std::string_view)>& replyEnd, int timeoutMs);
    // The pixel size of a cell, as the terminal reports it (0 where it does not).
    CellPixels cellPixels() const { return cellPixels_; }

    int columns() const override { return columns_; }
    int rows() const override { return rows_; }
    void present(const ScreenBuffer& screen) override;
    void invalidate() override { encoder_.invalidate(); }
    void showPicture(const Picture& picture, const CellArea& area) override;
    void removePicture() override;
    bool takeOutputLoss() override;
    // timeoutMs < 0 waits until an event comes.
    bool waitEvent(InputEvent& out, int timeoutMs) override;
    void setDoubleClickTicks(int ticks) override { mouse_.setDoubleClickTicks(ticks); }
    void setButtonsSwapped(bool swapped) override { mouse_.setButtonsSwapped(swapped); }
    void suspend() override;
    void resume() override;
    void bell() override;
    // xterm's window-size request; true when the terminal has taken the size.
    bool requestSize(int columns, int rows) override;
    bool inputPending() const override;
    // With a handler, a hang-up (the terminal gone too) and every other signal that would end
    // the program, except those of a crash, are taken in the event wait: the terminal is given
    // back, the handler runs (saving what must not be lost), then the program ends by that
    // signal.
    void setEndingHandler(std::function<void()> handler);
    // At a crash signal, save runs in the signal handler before anything else and report once
    // the terminal is given back; both must be async-signal-safe. Then the program ends by
    // that signal.
    static void setCrashHandlers(void (*save)(), void (*report)());

private:
    void endBy(int signal);
    void start();
    bool updateSize();
    void queueResize();  // a Resize event of the size now known
    void writeAll(std::string_view bytes);
    void readInput(int64_t nowMs);
    void handleSignalBytes();
    void route(const std::vector<DecodedInput>& items, int64_t nowMs);
    // The first frame waits a moment for the terminal to say who it is; a later answer
    // still counts, then the screen is drawn anew.
    void awaitIdentity();
    void takeIdentity(const DeviceAttributes& attributes);
    // A terminal's answer that came in front of the one a query waited for.
    void takeEarlierReplies(std::string_view bytes, int64_t nowMs);
    CellArea clippedPictureArea() const;

    int inFd_ = -1;
    int outFd_ = -1;
    bool outputLost_ = false;
    bool ownsFd_ = false;
    TerminalCaps caps_;
    int columns_ = 80;
    int rows_ = 25;
    InputDecoder decoder_;
    MouseTracker mouse_;
    ScreenEncoder encoder_;
    std::deque<InputEvent> queue_;
    CellPixels cellPixels_;
    std::unique_ptr<PicturePresenter> presenter_;
    std::optional<Picture> picture_;
    CellArea pictureArea_;     // as asked; clipped to the screen when sent
    CellArea sentArea_;        // where the presenter last drew it
    bool pictureDue_ = false;  // to be sent with the next present()
    std::string pendingRemoval_;
    std::string frame_;  // the bytes of the frame being written
    std::function<void()> endingHandler_;
    bool identityAwaited_ = false;  // asked, no answer yet, the first frame not sent
    int64_t identityAskedMs_ = 0;
    bool presented_ = false;         // a frame has been sent
    bool sequencesChanged_ = false;  // the encoder is to take the new sequences before the next frame
};

}  // namespace term
