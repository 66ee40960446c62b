/*
 * Sets both signals to be ignored for the whole process, not just the calling thread.
 */
#include "host/write_signals.h"

#include <signal.h>

#include <initializer_list>

namespace host {

void ignoreWriteSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int s : {SIGPIPE, SIGXFSZ}) sigaction(s, &ignore, nullptr);
}

}  // namespace host
