#include "terminal/real_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "terminal/key_codes.h"

namespace term {
namespace {

std::string joined(std::initializer_list<const char*> parts) {
    std::string out;
    for (const char* p : parts) out += p;
    return out;
}

// Every screen mode the program relies on is set explicitly when it takes the terminal,
// whatever an earlier program or a child left behind.
const std::string enterBytes = joined({
    "\x1b[?1049h",                 // alternate screen
    "\x1b[0m",                     // plain colours
    "\x1b[r",                      // no scroll region
    "\x1b[?6l",                    // origin mode off
    "\x1b[?7l",                    // autowrap off
    "\x1b[4l",                     // insert mode off
    "\x1b(B",      "\x0f",         // ASCII in G0, G0 in use
    "\x1b[?1l",    "\x1b>",        // normal cursor keys and keypad
    "\x1b[?1000l", "\x1b[?1003l",  // other mouse modes off
    "\x1b[?1005l", "\x1b[?1015l",
    "\x1b[?1004l",                 // no focus reports
    "\x1b[?25l",                   // cursor hidden
    "\x1b[?1002h", "\x1b[?1006h",  // button-event mouse, SGR reports
    "\x1b[?2004h",                 // bracketed paste
    "\x1b[?1036s", "\x1b[?1036h",  // the terminal's Alt setting saved, then Alt as ESC prefix
});
// And what it changed goes back to the defaults when it lets go.
const std::string leaveBytes = joined({
    "\x1b[?1036r",  // the terminal's own Alt setting back
    "\x1b[0m", "\x1b[r", "\x1b[?2004l", "\x1b[?1006l", "\x1b[?1002l", "\x1b[0 q", "\x1b[?25h", "\x1b[?7h",
    "\x1b[?1049l", "\0337", "\x1b[r", "\0338",  // the normal screen's region, cursor kept
});

// A pseudo terminal: the test types into the master and reads what the program wrote.
struct Pty {
    int master = -1;
    int slave = -1;
    Pty() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
        slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        ::ioctl(master, TIOCSWINSZ, &ws);
    }
    ~Pty() {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
    }
    void type(const std::string& bytes) const {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // What the program wrote, until nothing more comes for a moment.
    std::string output(int quietMs = 200) const {
        std::string s;
        char buf[4096];
        pollfd p{master, POLLIN, 0};
        while (::poll(&p, 1, quietMs) > 0) {
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0) break;
            s.append(buf, static_cast<size_t>(n));
        }
        return s;
    }
    bool cooked() const {
        termios t{};
        ::tcgetattr(slave, &t);
        return (t.c_lflag & ISIG) && (t.c_lflag & ICANON) && (t.c_lflag & ECHO) && (t.c_iflag & IXON);
    }
};

InputEvent next(RealTerminal& t) {
    InputEvent e;
    EXPECT_TRUE(t.waitEvent(e, 2000));
    return e;
}

TEST(RealTerminal, RawModeKeysMouseResizeAndRestore) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    termios before{};
    ::tcgetattr(pty.slave, &before);
    before.c_lflag |= ISIG | ICANON | ECHO;
    before.c_iflag |= IXON;
    ::tcsetattr(pty.slave, TCSANOW, &before);
    {
        RealTerminal t(pty.slave, pty.slave, TerminalCaps{});
        ASSERT_TRUE(t.ok());
        EXPECT_EQ(pty.output(), enterBytes);
        termios raw{};
        ::tcgetattr(pty.slave, &raw);
        EXPECT_FALSE(raw.c_lflag & (ISIG | ICANON | ECHO));
        EXPECT_FALSE(raw.c_iflag & (IXON | ICRNL));
        EXPECT_EQ(t.columns(), 80);

        pty.type("\x03\x13\x11\x1a\x1b[1;5D\r");
        for (uint16_t code : {kbCtrlC, kbCtrlS, kbCtrlQ, kbCtrlZ, kbCtrlLeft, kbEnter})
            EXPECT_EQ(next(t).keyCode, code);

        pty.type("\x1b");
        InputEvent e = next(t);  // a lone Esc arrives after the short wait
        EXPECT_EQ(e.kind, InputKind::Key);
        EXPECT_EQ(e.keyCode, kbEsc);

        pty.type("\x1b[<0;3;4M\x1b[<0;3;4m");
        e = next(t);
        EXPECT_EQ(e.kind, InputKind::MouseDown);
        EXPECT_EQ(e.x, 2);
        EXPECT_EQ(e.y, 3);
        EXPECT_EQ(next(t).kind, InputKind::MouseUp);

        winsize ws{};
        ws.ws_col = 100;
        ws.ws_row = 30;
        ::ioctl(pty.master, TIOCSWINSZ, &ws);
        ::raise(SIGWINCH);  // the pty is not our controlling terminal: send it ourselves
        e = next(t);
        EXPECT_EQ(e.kind, InputKind::Resize);
        EXPECT_EQ(t.columns(), 100);
        EXPECT_EQ(t.rows(), 30);

        EXPECT_FALSE(t.waitEvent(e, 10));

        t.bell();
        EXPECT_EQ(pty.output(), "\a");
        t.suspend();
        EXPECT_EQ(pty.output(), leaveBytes);
        EXPECT_TRUE(pty.cooked());
        t.bell();  // not ours to ring while suspended
        t.resume();
        EXPECT_EQ(pty.output(), enterBytes);
        EXPECT_FALSE(pty.cooked());

        ScreenBuffer s(2, 1);
        s.at(0, 0) = cp437Cell(0x84, 0x07);
        t.present(s);
        EXPECT_EQ(pty.output(), "\x1b[0m\x1b[2J\x1b[H\x1b[37;40m\xc3\xa4 \x1b[?25l");
    }
    EXPECT_EQ(pty.output(), leaveBytes);
    EXPECT_TRUE(pty.cooked());
}

// Writes a readable token in place of real picture bytes.
struct TokenPresenter : PicturePresenter {
    static std::string area(const CellArea& a) {
        return std::to_string(a.left) + "," + std::to_string(a.top) + "-" + std::to_string(a.right) + "," +
               std::to_string(a.bottom);
    }
    std::string show(const Picture& p, const CellArea& a, const CellPixels& cell) override {
        return "<show " + std::to_string(p.width) + "x" + std::to_string(p.height) + " " + area(a) + " " +
               std::to_string(cell.width) + "x" + std::to_string(cell.height) + ">";
    }
    std::string remove(const CellArea& a) override { return "<remove " + area(a) + ">"; }
};

TEST(RealTerminal, PictureKeepsItsCellsFreeAndTheyAreRepaintedAfterIt) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 25;
    ws.ws_xpixel = 640;
    ws.ws_ypixel = 400;
    ::ioctl(pty.master, TIOCSWINSZ, &ws);
    RealTerminal t(pty.slave, pty.slave, TerminalCaps{});
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(t.cellPixels(), (CellPixels{8, 16}));
    pty.output();

    ScreenBuffer s(4, 1);
    for (int x = 0; x < 4; ++x) s.at(x, 0) = Cell{static_cast<uint8_t>('a' + x), 0x07};
    const std::string full = "\x1b[0m\x1b[2J\x1b[H\x1b[37;40ma\x1b[2Cd";

    // Without a presenter the area is only kept free.
    t.showPicture(Picture(16, 16), {1, 0, 3, 1});
    t.present(s);
    EXPECT_EQ(pty.output(), full + "\x1b[?25l");
    t.removePicture();
    t.present(s);
    // Back from after the last column: a carriage return, and the first cell written again.
    EXPECT_EQ(pty.output(), "\rabc");

    t.setPicturePresenter(std::make_unique<TokenPresenter>());
    t.showPicture(Picture(16, 16), {1, -2, 3, 30});  // clipped to the screen's rows
    s.at(1, 0).ch = 'B';
    t.present(s);
    EXPECT_EQ(pty.output(), "<show 16x16 1,0-3,25 8x16>\x1b[0m");

    // A cleared terminal lost the picture: it is sent again after the cells.
    t.invalidate();
    t.present(s);
    EXPECT_EQ(pty.output(), full + "<show 16x16 1,0-3,25 8x16>\x1b[0m\x1b[?25l");

    t.removePicture();
    t.present(s);
    EXPECT_EQ(pty.output(), "<remove 1,0-3,25>\x1b[1;2H\x1b[37;40mBc");
}

// A picture far larger than the terminal's buffer, written to a terminal handed over
// non-blocking, arrives whole while the other end reads slowly.
TEST(RealTerminal, ALongPictureReachesANonBlockingTerminalWhole) {
    struct LongPresenter : PicturePresenter {
        std::string show(const Picture&, const CellArea&, const CellPixels&) override {
            return "<" + std::string(300000, 'x') + ">";
        }
        std::string remove(const CellArea&) override { return ""; }
    };
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    ::fcntl(pty.slave, F_SETFL, ::fcntl(pty.slave, F_GETFL) | O_NONBLOCK);
    RealTerminal t(pty.slave, pty.slave, TerminalCaps{});
    ASSERT_TRUE(t.ok());
    pty.output();
    t.setPicturePresenter(std::make_unique<LongPresenter>());
    t.showPicture(Picture(16, 16), {0, 0, 80, 24});

    std::string received;
    std::thread reader([&] {
        ::usleep(200 * 1000);  // the terminal's buffer fills meanwhile
        char buf[4096];
        pollfd p{pty.master, POLLIN, 0};
        while (received.find('>') == std::string::npos && ::poll(&p, 1, 3000) > 0) {
            const ssize_t n = ::read(pty.master, buf, sizeof buf);
            if (n <= 0) break;
            received.append(buf, static_cast<size_t>(n));
        }
    });
    t.present(ScreenBuffer(80, 25));
    reader.join();
    const size_t start = received.find('<');
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(received.find('>'), start + 300001) << "bytes of the picture were lost";
}

TEST(RealTerminal, OutputTheTerminalRefusedIsToldOnce) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    RealTerminal t(pty.slave, pty.slave, TerminalCaps{});
    ASSERT_TRUE(t.ok());
    pty.output();
    ScreenBuffer s(80, 25);
    s.at(0, 0).ch = 'a';
    t.present(s);
    EXPECT_FALSE(t.takeOutputLoss());
    ::close(pty.master);  // writes to the other side fail from now on
    pty.master = -1;
    s.at(0, 0).ch = 'b';
    t.present(s);
    EXPECT_TRUE(t.takeOutputLoss());
    EXPECT_FALSE(t.takeOutputLoss()) << "asking clears it";
}

// A device attributes answer: CSI ? ... c.
size_t attributesEnd(std::string_view bytes) {
    const size_t start = bytes.find("\x1b[?");
    if (start == std::string_view::npos) return std::string_view::npos;
    const size_t end = bytes.find('c', start);
    return end == std::string_view::npos ? end : end + 1;
}

TEST(RealTerminal, QueryReturnsTheAnswerAndKeepsWhatWasTypedAfterIt) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    RealTerminal t(pty.slave, pty.slave, TerminalCaps{});
    ASSERT_TRUE(t.ok());
    pty.output();
    pty.type("\x1b[?62;4cx");
    EXPECT_EQ(t.query("\x1b[c", attributesEnd, 2000), "\x1b[?62;4c");
    EXPECT_EQ(pty.output(), "\x1b[c");
    EXPECT_EQ(next(t).keyCode & 0xFF, 'x');
    // No answer: what came in the time, nothing more.
    EXPECT_EQ(t.query("\x1b[c", attributesEnd, 100), "");
}

// An xterm type without TMUX or STY: REP for any character, and the terminal is asked who it is.
TerminalCaps unnamedXterm(bool askIdentity = true) {
    TerminalCaps caps;
    caps.sequences.repeat = caps.sequences.repeatAny = true;
    caps.askIdentity = askIdentity;
    return caps;
}

// A row of ten double lines: one and a repeat where any character may be repeated, ten
// characters where only ASCII may.
ScreenBuffer doubleLines() {
    ScreenBuffer s(10, 1);
    for (int x = 0; x < 10; ++x) s.at(x, 0) = cp437Cell(0xCD, 0x07);
    return s;
}
int doubleLinesIn(const std::string& bytes) {
    int n = 0;
    for (size_t at = bytes.find("\u2550"); at != std::string::npos; at = bytes.find("\u2550", at + 1)) ++n;
    return n;
}

TEST(RealTerminal, TheFirstFrameTakesTheTerminalsIdentityAnswer) {
    struct Case {
        const char* what;
        std::string answer;
        bool multiplexer;
        int doubleLinesSent;
    } cases[] = {
        {"tmux", "\x1b[>84;0;0c", true, 10},
        {"GNU screen", "\x1b[>83;40003;0c", true, 10},
        {"xterm", "\x1b[>41;390;0c", false, 1},
    };
    for (const Case& c : cases) {
        Pty pty;
        ASSERT_GE(pty.slave, 0);
        RealTerminal t(pty.slave, pty.slave, unnamedXterm());
        EXPECT_EQ(pty.output(), enterBytes + "\x1b[>c") << c.what;
        pty.type(c.answer + "x");
        t.present(doubleLines());
        EXPECT_EQ(doubleLinesIn(pty.output()), c.doubleLinesSent) << c.what;
        EXPECT_EQ(t.caps().multiplexer, c.multiplexer) << c.what;
        EXPECT_EQ(next(t).keyCode & 0xFF, 'x') << c.what << ": the key behind the answer";
        InputEvent e;
        EXPECT_FALSE(t.waitEvent(e, 10)) << c.what << ": nothing else, the answer no key";
    }
}

TEST(RealTerminal, ALateIdentityAnswerRedrawsTheScreenOnce) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    RealTerminal t(pty.slave, pty.slave, unnamedXterm());
    pty.output();
    t.present(doubleLines());  // no answer in time
    EXPECT_EQ(doubleLinesIn(pty.output()), 1);
    pty.type("\x1b[>84;0;0c");
    const InputEvent e = next(t);
    EXPECT_EQ(e.kind, InputKind::Resize);
    EXPECT_EQ(e.x, 80);
    EXPECT_EQ(e.y, 25);
    t.present(doubleLines());
    const std::string again = pty.output();
    EXPECT_NE(again.find("\x1b[2J"), std::string::npos) << "sent whole";
    EXPECT_EQ(doubleLinesIn(again), 10);
    t.present(doubleLines());
    EXPECT_EQ(pty.output(), "") << "once";
}

TEST(RealTerminal, AnIdentityAnswerInFrontOfAQuerysAnswerCountsToo) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    RealTerminal t(pty.slave, pty.slave, unnamedXterm(false));
    t.present(doubleLines());
    pty.output();
    pty.type("\x1b[>84;0;0c\x1b[?1;2c");
    EXPECT_TRUE(t.query("\x1b[c", attributesEnd, 2000).ends_with("\x1b[?1;2c"));
    EXPECT_TRUE(t.caps().multiplexer);
    EXPECT_EQ(next(t).kind, InputKind::Resize);
    t.present(doubleLines());
    EXPECT_EQ(doubleLinesIn(pty.output()), 10);
}

// Runs `body` in a child that holds the terminal, and returns how the child ended.
template <typename Body>
int inChild(const Pty& pty, Body body) {
    std::fflush(nullptr);  // the child must not print our buffered output again
    const pid_t pid = ::fork();
    if (pid == 0) {
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        RealTerminal t(pty.slave, pty.slave, TerminalCaps{});
        body(t);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, WUNTRACED);
    return status;
}

TEST(RealTerminal, GivesTheTerminalBackWhenKilledOrCrashing) {
    // Every signal whose default action ends a process.
    const int signals[] = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT, SIGSEGV, SIGBUS,  SIGFPE, SIGABRT, SIGILL,    SIGTRAP,
                           SIGSYS,  SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2, SIGPOLL, SIGPWR, SIGPROF, SIGVTALRM, SIGSTKFLT};
    for (int s : signals) {
        Pty pty;
        ASSERT_GE(pty.slave, 0);
        const int status = inChild(pty, [s](RealTerminal&) { ::raise(s); });
        ASSERT_TRUE(WIFSIGNALED(status)) << s;
        EXPECT_EQ(WTERMSIG(status), s);
        EXPECT_EQ(pty.output(), enterBytes + leaveBytes) << s;
        EXPECT_TRUE(pty.cooked()) << s;
    }
}

TEST(RealTerminal, EndsAsOnHangupWhenTheTerminalGoesAway) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pty.master);
        ::alarm(5);  // a program spinning on a dead terminal ends by the alarm instead
        RealTerminal t(pty.slave, pty.slave, TerminalCaps{});
        [[maybe_unused]] ssize_t n = ::write(ready[1], "r", 1);
        for (;;) {
            InputEvent e;
            t.waitEvent(e, 100);
        }
    }
    char r = 0;
    ASSERT_EQ(::read(ready[0], &r, 1), 1);  // the child holds the terminal
    ::close(ready[0]);
    ::close(ready[1]);
    pty.output();
    ::close(pty.master);  // the terminal window is closed
    pty.master = -1;
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

TEST(RealTerminal, EndsAsOnHangupWhenReadingTheTerminalFails) {
    // An input that polls ready but fails every read, as a hung-up terminal does with EIO.
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    const int status = inChild(pty, [&pty](RealTerminal& t) {
        ::alarm(5);  // a program spinning on the failing input ends by the alarm instead
        ::dup2(::open("/", O_RDONLY | O_DIRECTORY), pty.slave);
        for (;;) {
            InputEvent e;
            t.waitEvent(e, 100);
        }
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

TEST(RealTerminal, HangUpAndTerminateRunTheEndingHandlerInTheEventWaitThenEndBySignal) {
    for (int s : {SIGTERM, SIGHUP}) {
        Pty pty;
        ASSERT_GE(pty.slave, 0);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const int status = inChild(pty, [s, &report](RealTerminal& t) {
            ::alarm(5);
            t.setEndingHandler([&report] { [[maybe_unused]] ssize_t n = ::write(report[1], "saved", 5); });
            ::raise(s);  // taken by the handler: nothing ends yet
            [[maybe_unused]] ssize_t n = ::write(report[1], "|", 1);
            for (;;) {
                InputEvent e;
                t.waitEvent(e, 100);
            }
        });
        ::close(report[1]);
        char buf[16] = {};
        const ssize_t n = ::read(report[0], buf, sizeof buf - 1);
        ::close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << s;
        EXPECT_EQ(WTERMSIG(status), s);
        EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), "|saved") << s;
        EXPECT_EQ(pty.output(), enterBytes + leaveBytes) << s;
        EXPECT_TRUE(pty.cooked()) << s;
    }
}

TEST(RealTerminal, AGoneTerminalRunsTheEndingHandlerToo) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const int status = inChild(pty, [&pty, &report](RealTerminal& t) {
        ::alarm(5);
        t.setEndingHandler([&report] { [[maybe_unused]] ssize_t n = ::write(report[1], "saved", 5); });
        ::dup2(::open("/", O_RDONLY | O_DIRECTORY), pty.slave);
        for (;;) {
            InputEvent e;
            t.waitEvent(e, 100);
        }
    });
    ::close(report[1]);
    char buf[16] = {};
    const ssize_t n = ::read(report[0], buf, sizeof buf - 1);
    ::close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
    EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), "saved");
}

TEST(RealTerminal, InputCountsAsPendingUntilAPasteHasArrivedWhole) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    RealTerminal t(pty.slave, pty.slave, TerminalCaps{});
    pty.output();
    EXPECT_FALSE(t.inputPending());
    pty.type("\x1b[200~ab");
    InputEvent e;
    EXPECT_FALSE(t.waitEvent(e, 20));  // the paste comes whole
    EXPECT_TRUE(t.inputPending());     // it has not ended
    pty.type("c\x1b[201~");
    e = next(t);
    EXPECT_EQ(e.kind, InputKind::Paste);
    EXPECT_EQ(e.text, "abc");
    EXPECT_FALSE(t.waitEvent(e, 10));
    EXPECT_FALSE(t.inputPending());
}

TEST(RealTerminal, ATerminalThatIgnoresTheSizeRequestKeepsItsSize) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    RealTerminal t(pty.slave, pty.slave, TerminalCaps{});
    pty.output();
    EXPECT_FALSE(t.requestSize(80, 50));
    EXPECT_EQ(pty.output(), "\x1b[8;50;80t");
    EXPECT_EQ(t.rows(), 25);
    EXPECT_TRUE(t.requestSize(80, 25));  // the size it has already
}

TEST(RealTerminal, GivesTheTerminalBackAtExit) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    const int status = inChild(pty, [](RealTerminal&) { std::exit(7); });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(pty.output(), enterBytes + leaveBytes);
    EXPECT_TRUE(pty.cooked());
}

TEST(RealTerminal, StopsWithTerminalGivenBackAndRedrawsAfterContinue) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    std::fflush(nullptr);  // the child must not print our buffered output again
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A group of its own under this process is never orphaned, so the stop takes
        // effect however the test runner grouped us (an orphaned group ignores SIGTSTP).
        ::setpgid(0, 0);
        int code = 1;
        {
            RealTerminal t(pty.slave, pty.slave, TerminalCaps{});
            ::raise(SIGTSTP);
            InputEvent e;
            if (t.waitEvent(e, 2000) && e.kind == InputKind::Resize) code = 0;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_EQ(pty.output(), enterBytes + leaveBytes);
    EXPECT_TRUE(pty.cooked());
    ::kill(pid, SIGCONT);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "no redraw after continuing";
    EXPECT_EQ(pty.output(), enterBytes + leaveBytes);
    EXPECT_TRUE(pty.cooked());
}

TEST(RealTerminal, TheLinuxConsoleIsNotAskedForTheAltMode) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    TerminalCaps caps;
    caps.family = TerminalFamily::Linux;
    {
        RealTerminal t(pty.slave, pty.slave, caps);
        const std::string entered = pty.output();
        EXPECT_EQ(entered.find("1036"), std::string::npos) << entered;
        EXPECT_EQ(entered, enterBytes.substr(0, enterBytes.find("\x1b[?1036s")));
    }
    EXPECT_EQ(pty.output(), leaveBytes.substr(leaveBytes.find("\x1b[0m")));
}

// askIdentity: only where the environment cannot tell whether a multiplexer stands between.
TEST(TerminalCaps, AMultiplexerFromItsVariablesOrTerminalType) {
    struct Case {
        const char* term;
        const char* tmux;
        const char* sty;
        bool multiplexer;
        bool askIdentity;
    } cases[] = {
        {"xterm-256color", nullptr, nullptr, false, true},
        {"xterm-256color", "/tmp/tmux-0/default,123,0", nullptr, true, false},
        {"xterm", nullptr, "123.pts-1.host", true, false},
        {"xterm", "", "", false, true},
        {"screen", nullptr, nullptr, true, false},
        {"screen.xterm-256color", nullptr, nullptr, true, false},
        {"tmux-256color", nullptr, nullptr, true, false},
        {"linux", nullptr, nullptr, false, false},
        {"rxvt-unicode-256color", nullptr, nullptr, false, false},
        {"vt220", nullptr, nullptr, false, false},
        {nullptr, nullptr, nullptr, false, false},
    };
    for (const Case& c : cases) {
        const TerminalCaps caps = detectCaps([&](const char* name) -> const char* {
            const std::string n = name;
            return n == "TERM" ? c.term : n == "TMUX" ? c.tmux : n == "STY" ? c.sty : nullptr;
        });
        const std::string label = std::string(c.term ? c.term : "(unset)") + " TMUX=" + (c.tmux ? c.tmux : "-") +
                                  " STY=" + (c.sty ? c.sty : "-");
        EXPECT_EQ(caps.multiplexer, c.multiplexer) << label;
        EXPECT_EQ(caps.askIdentity, c.askIdentity) << label;
    }
}

TEST(TerminalCaps, TheSecondaryAttributesAnswerNamesAMultiplexer) {
    struct Case {
        const char* what;
        std::vector<int> params;  // the answer's parameters; none: no answer
        bool multiplexer, repeat, repeatAny;
    } cases[] = {
        {"tmux", {84, 0, 0}, true, true, false},
        {"GNU screen", {83, 40003, 0}, true, false, false},
        {"xterm", {41, 390, 0}, false, true, true},
        {"VTE", {65, 6800, 1}, false, true, true},
        {"no answer", {}, false, true, true},
        {"type only", {84}, true, true, false},
        {"zero", {0, 0, 0}, false, true, true},
        {"the type's number elsewhere", {1, 84, 83}, false, true, true},
        {"a large number", {99999, 84, 0}, false, true, true},
    };
    const TerminalCaps xterm = detectCaps(
        [](const char* name) -> const char* { return std::string(name) == "TERM" ? "xterm-256color" : nullptr; });
    for (const Case& c : cases) {
        const TerminalCaps caps = withSecondaryAttributes(xterm, c.params);
        EXPECT_EQ(caps.multiplexer, c.multiplexer) << c.what;
        EXPECT_EQ(caps.sequences.repeat, c.repeat) << c.what;
        EXPECT_EQ(caps.sequences.repeatAny, c.repeatAny) << c.what;
        // what the answer does not speak of stays as the environment had it
        EXPECT_EQ(caps.sequences.erase, xterm.sequences.erase) << c.what;
        EXPECT_EQ(caps.sequences.scroll, xterm.sequences.scroll) << c.what;
        EXPECT_EQ(caps.colourMode, xterm.colourMode) << c.what;
        EXPECT_EQ(caps.family, xterm.family) << c.what;
    }
}

TEST(TerminalCaps, ColoursAndFamilyFromEnvironment) {
    struct Case {
        const char* term;
        const char* colorTerm;
        const char* noColor;
        bool colour;
        ColourMode mode;
        TerminalFamily family;
    };
    const Case cases[] = {
        {"xterm-256color", nullptr, nullptr, true, ColourMode::Palette256, TerminalFamily::Xterm},
        {"xterm-256color", "truecolor", nullptr, true, ColourMode::TrueColour, TerminalFamily::Xterm},
        {"tmux-256color", "24bit", nullptr, true, ColourMode::TrueColour, TerminalFamily::Xterm},
        {"xterm", nullptr, nullptr, true, ColourMode::Ansi16, TerminalFamily::Xterm},
        {"xterm", nullptr, "1", false, ColourMode::Ansi16, TerminalFamily::Xterm},
        {"xterm", nullptr, "", true, ColourMode::Ansi16, TerminalFamily::Xterm},
        {"rxvt-unicode-256color", nullptr, nullptr, true, ColourMode::Palette256, TerminalFamily::Rxvt},
        {"linux", nullptr, nullptr, true, ColourMode::Ansi16, TerminalFamily::Linux},
        {"xterm-mono", nullptr, nullptr, false, ColourMode::Ansi16, TerminalFamily::Xterm},
        {"vt100-m", nullptr, nullptr, false, ColourMode::Ansi16, TerminalFamily::Xterm},
        {"dumb", nullptr, nullptr, false, ColourMode::Ansi16, TerminalFamily::Xterm},
        {nullptr, nullptr, nullptr, false, ColourMode::Ansi16, TerminalFamily::Xterm},
    };
    for (const Case& c : cases) {
        const TerminalCaps caps = detectCaps([&](const char* name) -> const char* {
            const std::string n = name;
            return n == "TERM" ? c.term : n == "COLORTERM" ? c.colorTerm : n == "NO_COLOR" ? c.noColor : nullptr;
        });
        const std::string label = c.term ? c.term : "(unset)";
        EXPECT_EQ(caps.colour, c.colour) << label;
        EXPECT_EQ(caps.colourMode, c.mode) << label;
        EXPECT_EQ(caps.family, c.family) << label;
    }
}

}  // namespace
}  // namespace term
