/*
 * Starts a program with posix_spawn, having first collected what is to happen in the child before
 * it runs: stream redirections as file actions; signals and process group as attributes. An
 * attribute takes effect only when its flag is set too, so flags grows along with the options.
 * Nothing here waits for the child; that is left to the caller.
 */
#include "host/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace host {
namespace {

// Only records the action; the child carries it out when it is spawned.
void connect(posix_spawn_file_actions_t& actions, int ours, int stream) {
    if (ours == ChildStreams::inherited) return;
    if (ours == ChildStreams::nowhere)
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                         0);
    else
        posix_spawn_file_actions_adddup2(&actions, ours, stream);
}

}  // namespace

int startChild(pid_t& child, const std::string& program, const std::vector<std::string>& argv, ChildStreams streams,
               ChildOptions options) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    connect(actions, streams.input, STDIN_FILENO);
    connect(actions, streams.output, STDOUT_FILENO);
    connect(actions, streams.errors, STDERR_FILENO);
    // Ignored signals survive exec: the child gets the usual ones back.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    short flags = POSIX_SPAWN_SETSIGDEF;
    if (options.interactive) {
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGQUIT);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attr, &none);
        flags |= POSIX_SPAWN_SETSIGMASK;
    }
    posix_spawnattr_setsigdefault(&attr, &defaults);
    if (options.ownGroup) {
        // Group 0 means a new group whose number is the child's own pid.
        posix_spawnattr_setpgroup(&attr, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attr, flags);
    // The pointers lead into the strings of argv, which outlive the call; the list must end with a
    // null pointer.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const char* file = program.c_str();
    const int failed = options.searchPath ? posix_spawnp(&child, file, &actions, &attr, args.data(), environ)
                                          : posix_spawn(&child, file, &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // posix_spawn returns the error number itself and does not report through errno.
    if (failed != 0) child = -1;
    return failed;
}

}  // namespace host
