// Runs a command in a pseudo terminal of a given size and plays a plain xterm-256color
// terminal to it, one that answers no query; what the command writes is counted and decoded
// (vt_screen.h). Steps, in order:
//   pty_run COLUMNSxROWS STEP... -- COMMAND [ARG...]
//     wait:TEXT     until the screen shows TEXT (UTF-8)
//     keys:BYTES    typed, with \e \r \n \t \b \\ and \xHH
//     sleep:MS      MS milliseconds, reading what comes
//     quiet:MS      until the command wrote nothing for MS milliseconds
//     output        until the command writes something
//     mark          count bytes from here (counting starts with the command)
//     bytes         print the bytes written since the mark
//     save:FILE     write those bytes into FILE, to see what they are
//     screen        print the screen (rows, then their colours)
//     timeout:MS    how long wait, quiet and output may take (default 10000); past it, or when
//                   the command ends before, pty_run says so with the screen and exits 1
// The environment is the command's own: give it with env -i ... where it matters.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "host/clock.h"
#include "host/program_state.h"
#include "vt_screen.h"

namespace {

int64_t nowMs() { return host::clock().monotonicMs(); }

std::string unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        switch (c) {
        case 'e': out += '\x1b'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'b': out += '\b'; break;
        case 'x':
            if (i + 2 < s.size()) {
                out += static_cast<char>(std::strtol(std::string(s.substr(i + 1, 2)).c_str(), nullptr, 16));
                i += 2;
            }
            break;
        default: out += c; break;
        }
    }
    return out;
}

class PtyRun {
public:
    PtyRun(int columns, int rows) : screen_(columns, rows) {}

    bool start(char** argv, int columns, int rows) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return false;
        const char* slaveName = ptsname(master_);
        if (!slaveName) return false;
        const std::string slave = slaveName;
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        ioctl(master_, TIOCSWINSZ, &size);
        child_ = fork();
        if (child_ < 0) return false;
        if (child_ == 0) {
            setsid();
            const int fd = open(slave.c_str(), O_RDWR);
            if (fd < 0) _exit(127);
            ioctl(fd, TIOCSCTTY, 0);
            for (int to : {0, 1, 2}) dup2(fd, to);
            if (fd > 2) close(fd);
            execvp(argv[0], argv);
            perror(argv[0]);
            _exit(127);
        }
        return true;
    }

    // Reads what comes within ms (at least what is there now); false once the command has
    // closed the terminal.
    bool pump(int ms) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, std::max(0, ms)) <= 0) return !ended_;
        char buf[65536];
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) return true;
            ended_ = true;
            return false;
        }
        screen_.feed(std::string_view(buf, static_cast<size_t>(n)));
        sinceMark_.append(buf, static_cast<size_t>(n));
        written_ += static_cast<size_t>(n);
        lastOutput_ = nowMs();
        return true;
    }

    // One step; false when it failed (said on stderr).
    bool step(std::string_view s) {
        const size_t colon = s.find(':');
        const std::string_view verb = s.substr(0, colon);
        const std::string arg(colon == std::string_view::npos ? "" : s.substr(colon + 1));
        const int64_t begin = nowMs();
        const int64_t deadline = begin + timeoutMs_;
        if (verb == "wait") {
            while (!screen_.contains(arg))
                if (!more(deadline, "\"" + arg + "\" never appeared")) return false;
        } else if (verb == "keys") {
            const std::string bytes = unescape(arg);
            if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
                return fail("keys not taken");
        } else if (verb == "sleep") {
            for (const int64_t end = begin + std::atoi(arg.c_str()); nowMs() < end && !ended_;)
                pump(static_cast<int>(end - nowMs()));
        } else if (verb == "quiet") {
            const int ms = std::atoi(arg.c_str());
            for (int64_t since = begin; nowMs() - std::max(since, lastOutput_) < ms && !ended_;) {
                if (nowMs() > deadline) return fail("never quiet for " + arg + " ms");
                pump(static_cast<int>(std::max(since, lastOutput_) + ms - nowMs()));
            }
        } else if (verb == "output") {
            for (const size_t had = written_; written_ == had;)
                if (!more(deadline, "no output")) return false;
        } else if (verb == "mark") {
            mark_ = written_;
            sinceMark_.clear();
        } else if (verb == "save") {
            FILE* f = fopen(arg.c_str(), "wb");
            if (!f || fwrite(sinceMark_.data(), 1, sinceMark_.size(), f) != sinceMark_.size()) {
                if (f) fclose(f);
                return fail("cannot write " + arg);
            }
            fclose(f);
        } else if (verb == "bytes") {
            printf("%zu\n", written_ - mark_);
        } else if (verb == "screen") {
            fputs(screen_.dump().c_str(), stdout);
        } else if (verb == "timeout") {
            timeoutMs_ = std::atoi(arg.c_str());
        } else {
            return fail("unknown step " + std::string(s));
        }
        fflush(stdout);
        return true;
    }

    // Closes the terminal (the command gets its hangup) and waits a little for its end.
    void finish() {
        if (master_ >= 0) close(master_);
        master_ = -1;
        if (child_ <= 0) return;
        for (const int64_t end = nowMs() + 2000; nowMs() < end;) {
            if (waitpid(child_, nullptr, WNOHANG) == child_) return;
            usleep(10000);
        }
        kill(-child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }

private:
    bool more(int64_t deadline, const std::string& what) {
        if (ended_) return fail(what + ": the command ended");
        if (nowMs() > deadline) return fail(what + " within " + std::to_string(timeoutMs_) + " ms");
        pump(static_cast<int>(std::min<int64_t>(50, deadline - nowMs() + 1)));
        return true;
    }
    bool fail(const std::string& why) {
        fprintf(stderr, "pty_run: %s; the screen:\n%s", why.c_str(), screen_.dump().c_str());
        return false;
    }

    bench::VtScreen screen_;
    int master_ = -1;
    pid_t child_ = -1;
    size_t written_ = 0;
    size_t mark_ = 0;
    std::string sinceMark_;
    int64_t lastOutput_ = 0;
    int timeoutMs_ = 10000;
    bool ended_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    host::ProgramRun programRun;
    int columns = 0, rows = 0;
    int dashes = 1;
    while (dashes < argc && std::strcmp(argv[dashes], "--") != 0) ++dashes;
    if (argc < 2 || std::sscanf(argv[1], "%dx%d", &columns, &rows) != 2 || columns < 1 || rows < 1 ||
        dashes + 1 >= argc) {
        fprintf(stderr, "usage: %s COLUMNSxROWS STEP... -- COMMAND [ARG...]\n", argv[0]);
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    PtyRun run(columns, rows);
    if (!run.start(argv + dashes + 1, columns, rows)) {
        perror("pty_run: no pseudo terminal");
        return 1;
    }
    bool ok = true;
    for (int i = 2; i < dashes && ok; ++i) ok = run.step(argv[i]);
    run.finish();
    return ok ? 0 : 1;
}
