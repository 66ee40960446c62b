#pragma once
// A reader that went away (SIGPIPE) or a file-size limit (SIGXFSZ) would end the program in
// the middle of a write, losing what the user typed and leaving the terminal broken. Ignored,
// they make the write fail with EPIPE or EFBIG, which the caller reports.
namespace host {

// Idempotent; child processes get the default actions back when they start.
void ignoreWriteSignals();

}  // namespace host
