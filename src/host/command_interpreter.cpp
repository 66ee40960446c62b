/*
 * Runs the user's command interpreter, alone or with one command, and waits until it ends. The
 * screen is given up through the suspend hook before anything is written or started, and taken
 * back through the resume hook whatever the outcome. The result is the child's exit code, 128 plus
 * a signal number, or -1 when it could not be started or waited for. The hooks live in the program
 * state and each may be empty.
 */
#include "host/command_interpreter.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "host/child_process.h"
#include "host/debug_log.h"
#include "host/dos_path.h"
#include "host/program_state.h"

namespace host {
namespace {

struct ChildHooks {
    ChildProcessHooks hooks;
};

ChildProcessHooks& hooks() { return programState().part<ChildHooks>().hooks; }

std::string nonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Ignores SIGINT and SIGQUIT for the lifetime of the object.
class SignalsIgnored {
public:
    SignalsIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &oldInt_);
        sigaction(SIGQUIT, &ignore, &oldQuit_);
    }
    ~SignalsIgnored() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGQUIT, &oldQuit_, nullptr);
    }
    SignalsIgnored(const SignalsIgnored&) = delete;
    SignalsIgnored& operator=(const SignalsIgnored&) = delete;

private:
    struct sigaction oldInt_ {};
    struct sigaction oldQuit_ {};
};

// A child that stops itself (kill -STOP $$) would leave us waiting with nobody reading the
// keyboard: it is ended instead, its jobs with it, and the program takes the terminal back.
void endStoppedChild(pid_t pid) {
    const pid_t group = ::getpgid(pid);
    // A negative number signals the whole group. Where the child shares our group only the child
    // is meant, or the signal would hit this program too. SIGCONT follows SIGHUP because a stopped
    // process acts on the hangup only once it runs again.
    const pid_t target = group > 0 && group != ::getpgrp() ? -group : pid;
    ::kill(target, SIGHUP);
    ::kill(target, SIGCONT);
    // 50 tries 20 ms apart give the child about a second to end before it is killed.
    for (int tries = 0; tries < 50; ++tries) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        ::usleep(20000);
    }
    ::kill(target, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
}

int waitForChild(pid_t pid) {
    int status = 0;
    for (;;) {
        // WUNTRACED makes waitpid report a stopped child as well; without it a stop would go
        // unnoticed and the wait would not end.
        if (::waitpid(pid, &status, WUNTRACED) < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (WIFSTOPPED(status)) {
            endStoppedChild(pid);
            return 128 + WSTOPSIG(status);
        }
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        // As shells report it: a child ended by SIGKILL (9) gives 137.
        if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    }
}

int spawnAndWait(const std::vector<std::string>& args) {
    pid_t pid = 0;
    const int failed = startChild(
        pid, args[0], args,
        {.input = ChildStreams::inherited, .output = ChildStreams::inherited, .errors = ChildStreams::inherited},
        {.searchPath = true, .interactive = true});
    if (failed != 0) {
        // A misspelt COMSPEC: the user sees only the screen come back, the log says why.
        logFailure("DOS shell", Result::fromErrno("starting " + args[0], failed));
        return -1;
    }

    return waitForChild(pid);
}

}  // namespace

void setChildProcessHooks(ChildProcessHooks h) { hooks() = std::move(h); }

std::string commandInterpreter() {
    for (const char* name : {"COMSPEC", "SHELL"}) {
        std::string value = nonEmptyVariable(name);
        if (!value.empty()) return value;
    }
    return "/bin/sh";
}

std::vector<std::string> interpreterArguments(const std::string& command) {
    std::vector<std::string> args{commandInterpreter()};
    std::string rest = command;
    // Takes off the DOS switch in either case: "/c dir" leaves "dir", and "/C" alone leaves
    // nothing, which starts the interpreter without a command. "/cd" is left whole, as no space
    // follows the C.
    if (rest.size() >= 2 && rest[0] == '/' && upperAscii(rest[1]) == 'C' && (rest.size() == 2 || rest[2] == ' '))
        rest = rest.substr(rest.size() > 2 ? 3 : 2);
    if (rest.find_first_not_of(' ') == std::string::npos) return args;
    args.push_back("-c");
    args.push_back(rest);
    return args;
}

int runCommandInterpreter(const std::string& command, const std::string& banner) {
    ChildProcessHooks& h = hooks();
    if (h.suspend) h.suspend();
    if (!banner.empty()) {
        if (h.writeText) {
            h.writeText(banner);
        } else {
            // Flushed at once, since buffered text could otherwise appear after the child's own
            // output.
            std::fwrite(banner.data(), 1, banner.size(), stdout);
            std::fflush(stdout);
        }
    }
    int result;
    {
        // Ctrl-C typed for the child must not end this program; the child itself gets the signal
        // back through the interactive option. The block ends before resume, so the old handlers
        // are in place again by then.
        SignalsIgnored quiet;
        result = spawnAndWait(interpreterArguments(command));
    }
    if (h.resume) h.resume();
    return result;
}

}  // namespace host
