#include "terminal/real_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "host/clock.h"

namespace term {
namespace {

// Every mode the screen relies on is set, not assumed: an earlier program or a child of
// the DOS shell may have left a scroll region, origin mode, another character set, colours,
// insert mode, application keypad or other mouse modes behind.
constexpr char enterBytes[] = "\x1b[?1049h"    // alternate screen
                              "\x1b[0m"        // plain colours
                              "\x1b[r"         // the whole screen scrolls
                              "\x1b[?6l"       // cursor addressing from the screen's corner
                              "\x1b[?7l"       // no autowrap: the last column never scrolls
                              "\x1b[4l"        // overwrite, not insert
                              "\x1b(B\x0f"     // G0 is ASCII and in use
                              "\x1b[?1l\x1b>"  // normal cursor keys and keypad
                              "\x1b[?1000l\x1b[?1003l\x1b[?1005l\x1b[?1015l\x1b[?1004l"
                              "\x1b[?25l"
                              "\x1b[?1002h\x1b[?1006h"  // button-event mouse tracking, SGR reports
                              "\x1b[?2004h";            // bracketed paste
// What was changed goes back to the terminal's defaults.
constexpr char leaveBytes[] = "\x1b[0m\x1b[r\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l"
                              // clang-format off
    "\x1b" "7\x1b[r\x1b" "8";  // the normal screen's region too, the cursor kept where it is
// clang-format on

// Alt as an ESC prefix (xterm's metaSendsEscape), so Alt keys work in a stock xterm: the
// terminal's own setting is saved first and put back whenever the terminal is given back.
// The Linux console sends Alt that way already and has neither sequence.
constexpr char altEnterBytes[] = "\x1b[?1036s\x1b[?1036h";
constexpr char altLeaveBytes[] = "\x1b[?1036r";

// The secondary device attributes request: tmux and GNU screen name themselves in the answer.
constexpr char identityRequest[] = "\x1b[>c";
// How long the first frame waits for that answer: a local terminal answers within a few
// milliseconds, one that never answers delays the start only this much.
constexpr int identityWaitMs = 10;

// Everything the signal handlers touch: plain data, set up before they are installed.
struct SignalState {
    int pipeRead = -1;
    int pipeWrite = -1;
    int fd = -1;  // the terminal's output side; termios set on it
    int inFd = -1;
    termios saved{};
    termios raw{};
    volatile sig_atomic_t wanted = 0;       // the program holds the terminal (not suspended)
    volatile sig_atomic_t deferEnding = 0;  // an ending signal goes to the ending handler first
    volatile sig_atomic_t endingSignal = 0;
    volatile sig_atomic_t active = 0;  // our modes are on the terminal now
    void (*crashSave)() = nullptr;
    void (*crashReport)() = nullptr;
    bool altPrefix = false;  // the Alt mode is asked for
    bool atExitSet = false;  // atexit takes a function once per process
};
SignalState sig;

// Every signal whose default action ends the program. SIGPIPE and SIGXFSZ are not among them:
// they are ignored, so that a failed write is a result (see host/write_signals.h).
constexpr int fatalSignals[] = {SIGTERM, SIGHUP,    SIGINT,  SIGQUIT, SIGSEGV, SIGBUS,   SIGFPE,
                                SIGABRT, SIGILL,    SIGTRAP, SIGSYS,  SIGXCPU, SIGALRM,  SIGUSR1,
                                SIGUSR2, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT};
// Those a fault of the program raises: the program's state may be broken, so nothing waits for
// the event loop.
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL, SIGTRAP, SIGSYS};
constexpr int otherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};

bool isCrash(int s) {
    for (int c : crashSignals)
        if (c == s) return true;
    return false;
}
struct sigaction previous[NSIG];

// A terminal stuck this long without taking a byte is given up on.
constexpr int stuckOutputMs = 5000;

// Async-signal-safe. The terminal may have been handed over non-blocking (a shared file
// description): a full buffer is waited out, so a long picture is not cut mid-sequence.
bool rawWrite(int fd, const char* bytes, size_t len) {
    while (len > 0) {
        const ssize_t n = ::write(fd, bytes, len);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd out = {fd, POLLOUT, 0};
            const int ready = ::poll(&out, 1, stuckOutputMs);
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0 || (out.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
            continue;
        }
        if (n <= 0) return false;
        bytes += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

// Async-signal-safe: write(), poll() and tcsetattr() only.
void giveBack() {
    if (!sig.active) return;
    sig.active = 0;
    if (sig.altPrefix) rawWrite(sig.fd, altLeaveBytes, sizeof altLeaveBytes - 1);
    rawWrite(sig.fd, leaveBytes, sizeof leaveBytes - 1);
    ::tcsetattr(sig.inFd, TCSADRAIN, &sig.saved);
}

void takeAgain() {
    if (sig.active || !sig.wanted) return;
    ::tcsetattr(sig.inFd, TCSADRAIN, &sig.raw);
    rawWrite(sig.fd, enterBytes, sizeof enterBytes - 1);
    if (sig.altPrefix) rawWrite(sig.fd, altEnterBytes, sizeof altEnterBytes - 1);
    sig.active = 1;
}

void notify(char what) {
    if (sig.pipeWrite >= 0) {
        const int saved = errno;
        [[maybe_unused]] ssize_t n = ::write(sig.pipeWrite, &what, 1);
        errno = saved;
    }
}

void onFatal(int s) {
    const bool crash = isCrash(s);
    // The texts first, from the buffers as they stand, before anything else may fail.
    if (crash && sig.crashSave) sig.crashSave();
    giveBack();
    if (crash && sig.crashReport) sig.crashReport();
    if (sig.deferEnding && !crash) {
        // The event wait runs the handler outside this one and then ends by the signal.
        if (!sig.endingSignal) sig.endingSignal = s;
        notify('E');
        return;
    }
    ::signal(s, SIG_DFL);
    ::raise(s);  // delivered with the default action once the handler returns
}

void onStop(int) {
    const int savedErrno = errno;
    giveBack();
    ::signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(SIGTSTP);  // stops here until SIGCONT
    struct sigaction sa {};
    sa.sa_handler = onStop;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGTSTP, &sa, nullptr);
    takeAgain();
    notify('C');
    errno = savedErrno;
}

void onContinue(int) {
    const int savedErrno = errno;
    takeAgain();
    notify('C');
    errno = savedErrno;
}

void onResize(int) { notify('W'); }

void installHandlers() {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = onFatal;
    for (int s : fatalSignals) ::sigaction(s, &sa, &previous[s]);
    // The real-time signals end a program too.
    for (int s = SIGRTMIN; s <= SIGRTMAX && s < NSIG; ++s) ::sigaction(s, &sa, &previous[s]);
    sa.sa_handler = onStop;
    ::sigaction(SIGTSTP, &sa, &previous[SIGTSTP]);
    sa.sa_handler = onContinue;
    ::sigaction(SIGCONT, &sa, &previous[SIGCONT]);
    sa.sa_handler = onResize;
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGWINCH, &sa, &previous[SIGWINCH]);
}

void removeHandlers() {
    for (int s : fatalSignals) ::sigaction(s, &previous[s], nullptr);
    for (int s = SIGRTMIN; s <= SIGRTMAX && s < NSIG; ++s) ::sigaction(s, &previous[s], nullptr);
    for (int s : otherSignals) ::sigaction(s, &previous[s], nullptr);
}

void atExitRestore() { giveBack(); }

termios makeRaw(termios t) {
    // Ctrl-C, Ctrl-S, Ctrl-Q and Ctrl-Z reach the program as keys.
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    t.c_cflag |= CS8;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

}  // namespace

RealTerminal::RealTerminal()
    : caps_(detectCaps()), decoder_(caps_.family), encoder_(caps_.colourMode, caps_.sequences) {
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        inFd_ = outFd_ = fd;
        ownsFd_ = true;
    } else if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
        inFd_ = STDIN_FILENO;
        outFd_ = STDOUT_FILENO;
    }
    start();
}

RealTerminal::RealTerminal(int inFd, int outFd, const TerminalCaps& caps)
    : inFd_(inFd), outFd_(outFd), caps_(caps), decoder_(caps.family), encoder_(caps.colourMode, caps.sequences) {
    start();
}

void RealTerminal::start() {
    if (inFd_ < 0 || ::tcgetattr(inFd_, &sig.saved) != 0) {
        if (ownsFd_) ::close(inFd_);
        inFd_ = outFd_ = -1;
        return;
    }
    int fds[2];
    if (::pipe(fds) == 0) {
        for (int f : fds) {
            ::fcntl(f, F_SETFL, ::fcntl(f, F_GETFL) | O_NONBLOCK);
            ::fcntl(f, F_SETFD, FD_CLOEXEC);
        }
        sig.pipeRead = fds[0];
        sig.pipeWrite = fds[1];
    }
    sig.fd = outFd_;
    sig.inFd = inFd_;
    sig.raw = makeRaw(sig.saved);
    sig.altPrefix = caps_.family != TerminalFamily::Linux;
    if (!sig.atExitSet) {
        std::atexit(atExitRestore);
        sig.atExitSet = true;
    }
    installHandlers();
    sig.wanted = 1;
    takeAgain();
    if (caps_.askIdentity) {
        // Asked before anything else, so the answer is likely in before the first frame.
        writeAll(identityRequest);
        identityAwaited_ = true;
        identityAskedMs_ = host::clock().monotonicMs();
    }
    updateSize();
}

RealTerminal::~RealTerminal() {
    if (inFd_ < 0) return;
    sig.wanted = 0;
    giveBack();
    removeHandlers();
    for (int* f : {&sig.pipeRead, &sig.pipeWrite}) {
        if (*f >= 0) ::close(*f);
        *f = -1;
    }
    if (ownsFd_) ::close(inFd_);
    sig.fd = sig.inFd = -1;
}

void RealTerminal::queueResize() {
    InputEvent e;
    e.kind = InputKind::Resize;
    e.x = columns_;
    e.y = rows_;
    queue_.push_back(e);
}

bool RealTerminal::updateSize() {
    winsize ws{};
    int c = 80, r = 25;
    if (::ioctl(outFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        c = ws.ws_col;
        r = ws.ws_row;
    }
    const bool changed = c != columns_ || r != rows_;
    columns_ = c;
    rows_ = r;
    const CellPixels pixels =
        ws.ws_xpixel > 0 && ws.ws_ypixel > 0 ? CellPixels{ws.ws_xpixel / c, ws.ws_ypixel / r} : CellPixels{};
    const bool scaled = pixels != cellPixels_;
    cellPixels_ = pixels;
    if (picture_ && (changed || scaled)) {
        encoder_.reserve(clippedPictureArea());
        pictureDue_ = true;
    }
    return changed;
}

void RealTerminal::writeAll(std::string_view bytes) {
    if (outFd_ >= 0 && sig.active && !rawWrite(outFd_, bytes.data(), bytes.size())) outputLost_ = true;
}

CellArea RealTerminal::clippedPictureArea() const {
    return {std::max(pictureArea_.left, 0), std::max(pictureArea_.top, 0), std::min(pictureArea_.right, columns_),
            std::min(pictureArea_.bottom, rows_)};
}

void RealTerminal::setPicturePresenter(std::unique_ptr<PicturePresenter> presenter) {
    presenter_ = std::move(presenter);
    pictureDue_ = picture_.has_value();
}

void RealTerminal::showPicture(const Picture& picture, const CellArea& area) {
    removePicture();
    picture_ = picture;
    pictureArea_ = area;
    encoder_.reserve(clippedPictureArea());
    pictureDue_ = true;
}

void RealTerminal::removePicture() {
    if (!picture_) return;
    if (presenter_ && !sentArea_.empty()) pendingRemoval_ += presenter_->remove(sentArea_);
    sentArea_ = {};
    picture_.reset();
    pictureDue_ = false;
    encoder_.release();
}

void RealTerminal::awaitIdentity() {
    host::Clock& clock = host::clock();
    while (identityAwaited_) {
        // Once the time is up, what has come already is still read.
        const int64_t left = std::max<int64_t>(0, identityAskedMs_ + identityWaitMs - clock.monotonicMs());
        pollfd fd = {inFd_, POLLIN, 0};
        const int ready = ::poll(&fd, 1, static_cast<int>(left));
        if (ready > 0 && (fd.revents & (POLLIN | POLLHUP | POLLERR)))
            readInput(clock.monotonicMs());
        else if (left == 0)
            break;
    }
    identityAwaited_ = false;
}

void RealTerminal::takeIdentity(const DeviceAttributes& attributes) {
    identityAwaited_ = false;
    const TerminalCaps named = withSecondaryAttributes(caps_, attributes.values());
    const bool otherSequences = named.sequences != caps_.sequences;
    caps_ = named;
    if (!otherSequences) return;
    sequencesChanged_ = true;
    if (presented_) queueResize();  // the application draws its screen again
}

void RealTerminal::present(const ScreenBuffer& screen) {
    if (!sig.active) return;
    if (identityAwaited_) awaitIdentity();
    // Between frames only: a query answered inside one may bring the identity too.
    if (sequencesChanged_) {
        sequencesChanged_ = false;
        encoder_.setSequences(caps_.sequences);  // the whole screen goes again, a picture too
    }
    presented_ = true;
    // The frame starts with the picture removal still to send; the two buffers trade places,
    // kept from frame to frame: no copy, and no allocation once they are large enough.
    std::string& out = frame_;
    out.clear();
    out.swap(pendingRemoval_);
    if (!out.empty()) encoder_.forgetPosition();
    if (encoder_.encodeCells(screen, out)) pictureDue_ = picture_.has_value();
    const CellArea area = encoder_.reserved();
    if (pictureDue_ && presenter_ && !area.empty()) {
        out += presenter_->show(*picture_, area, cellPixels_);
        out += "\x1b[0m";
        encoder_.forgetPosition();
        sentArea_ = area;
    }
    pictureDue_ = false;
    encoder_.encodeCursor(screen, out);
    writeAll(out);
}

void RealTerminal::route(const std::vector<DecodedInput>& items, int64_t nowMs) {
    std::vector<InputEvent> events;
    for (const DecodedInput& d : items) {
        if (d.kind == DecodedInput::Kind::Mouse)
            mouse_.report(d.mouse, nowMs, events);
        else if (d.kind == DecodedInput::Kind::Attributes)
            takeIdentity(d.attributes);
        else
            events.push_back(d.key);
    }
    queue_.insert(queue_.end(), events.begin(), events.end());
}

void RealTerminal::readInput(int64_t nowMs) {
    char buf[4096];
    const ssize_t n = ::read(inFd_, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;  // look again later
    if (n <= 0) {
        // EIO and the like say the same as an end of input; polling on would only spin.
        // The terminal is gone: end as a hangup would, with the terminal given back.
        giveBack();
        endBy(SIGHUP);
        return;
    }
    std::vector<DecodedInput> items;
    decoder_.feed(std::string_view(buf, static_cast<size_t>(n)), nowMs, items);
    route(items, nowMs);
}

std::string RealTerminal::query(std::string_view request, const std::function<size_t(std::string_view)>& replyEnd,
                                int timeoutMs) {
    std::string answer;
    if (inFd_ < 0 || !sig.active) return answer;
    writeAll(request);
    const int64_t deadline = host::clock().monotonicMs() + timeoutMs;
    for (;;) {
        const int64_t left = deadline - host::clock().monotonicMs();
        if (left <= 0) return answer;
        pollfd fd = {inFd_, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left)) <= 0 || !(fd.revents & POLLIN)) continue;
        char buf[1024];
        const ssize_t n = ::read(inFd_, buf, sizeof buf);
        if (n <= 0) return answer;
        answer.append(buf, static_cast<size_t>(n));
        const size_t end = replyEnd(answer);
        if (end == std::string_view::npos) continue;
        const int64_t now = host::clock().monotonicMs();
        takeEarlierReplies(std::string_view(answer).substr(0, end), now);
        // Keys typed meanwhile come after the answer.
        std::vector<DecodedInput> items;
        decoder_.feed(std::string_view(answer).substr(end), now, items);
        route(items, now);
        answer.resize(end);
        return answer;
    }
}

void RealTerminal::takeEarlierReplies(std::string_view bytes, int64_t nowMs) {
    InputDecoder replies(caps_.family);
    std::vector<DecodedInput> items;
    replies.feed(bytes, nowMs, items);
    for (const DecodedInput& d : items)
        if (d.kind == DecodedInput::Kind::Attributes) takeIdentity(d.attributes);
}

void RealTerminal::handleSignalBytes() {
    char buf[64];
    bool resized = false, continued = false;
    for (;;) {
        const ssize_t n = ::read(sig.pipeRead, buf, sizeof buf);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] == 'W') resized = true;
            if (buf[i] == 'C') continued = true;
        }
    }
    if (sig.endingSignal) endBy(sig.endingSignal);
    if (continued) encoder_.invalidate();  // whatever the shell drew is on the screen now
    if (updateSize() || resized || continued) queueResize();
}

bool RealTerminal::waitEvent(InputEvent& out, int timeoutMs) {
    host::Clock& clock = host::clock();
    const int64_t start = clock.monotonicMs();
    bool looked = false;
    for (;;) {
        const int64_t now = clock.monotonicMs();
        std::vector<DecodedInput> items;
        decoder_.expire(now, items);
        route(items, now);
        std::vector<InputEvent> autos;
        mouse_.tick(now, autos);
        queue_.insert(queue_.end(), autos.begin(), autos.end());
        if (!queue_.empty()) {
            out = queue_.front();
            queue_.pop_front();
            return true;
        }
        int wait = timeoutMs < 0 ? -1 : static_cast<int>(std::max<int64_t>(0, start + timeoutMs - now));
        if (looked && wait == 0) return false;
        for (int t : {decoder_.msUntilTimeout(now), mouse_.msUntilAuto(now)})
            if (t >= 0 && (wait < 0 || t < wait)) wait = t;
        if (inFd_ < 0) {
            if (wait > 0) clock.sleepMs(wait);
            if (timeoutMs < 0 && wait < 0) clock.sleepMs(1000);
            looked = true;
            continue;
        }
        pollfd fds[2] = {{inFd_, POLLIN, 0}, {sig.pipeRead, POLLIN, 0}};
        const int ready = ::poll(fds, sig.pipeRead >= 0 ? 2 : 1, wait);
        looked = true;
        if (ready <= 0) continue;  // timed out or interrupted: timers and deadline above
        const int64_t after = clock.monotonicMs();
        if (sig.pipeRead >= 0 && (fds[1].revents & POLLIN)) handleSignalBytes();
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) readInput(after);
    }
}

void RealTerminal::setEndingHandler(std::function<void()> handler) {
    endingHandler_ = std::move(handler);
    sig.deferEnding = endingHandler_ ? 1 : 0;
}

void RealTerminal::setCrashHandlers(void (*save)(), void (*report)()) {
    sig.crashSave = save;
    sig.crashReport = report;
}

void RealTerminal::endBy(int signal) {
    sig.deferEnding = 0;
    if (auto handler = std::exchange(endingHandler_, nullptr)) handler();  // once, and empty after
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

bool RealTerminal::inputPending() const { return !queue_.empty() || decoder_.pending() || decoder_.pasting(); }

bool RealTerminal::requestSize(int columns, int rows) {
    if (inFd_ < 0 || !sig.active) return false;
    if (columns == columns_ && rows == rows_) return true;
    writeAll("\x1b[8;" + std::to_string(rows) + ";" + std::to_string(columns) + "t");
    // A terminal that takes the request changes size at once; give it a moment.
    host::Clock& clock = host::clock();
    for (int tries = 0; tries < 10; ++tries) {
        clock.sleepMs(30);
        updateSize();
        if (columns_ == columns && rows_ == rows) {
            queueResize();
            return true;
        }
    }
    return false;
}

void RealTerminal::suspend() {
    sig.wanted = 0;
    giveBack();
}

void RealTerminal::resume() {
    // A child that ended without handing the terminal back (killed, stopped) leaves us in the
    // background, where reading keys fails and setting modes would stop us.
    sigset_t ttou, before;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    ::sigprocmask(SIG_BLOCK, &ttou, &before);
    if (::tcgetpgrp(inFd_) != ::getpgrp()) ::tcsetpgrp(inFd_, ::getpgrp());
    sig.wanted = 1;
    takeAgain();
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    encoder_.invalidate();
    if (updateSize()) queueResize();
}

void RealTerminal::bell() { writeAll("\a"); }

bool RealTerminal::takeOutputLoss() { return std::exchange(outputLost_, false); }

}  // namespace term
