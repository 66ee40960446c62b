#pragma once
// One kind of place print jobs go (a file or device, a command, ...). A target never waits:
// it takes what it can now and says so, so that a printer that stops taking bytes never
// freezes the program. New kinds are added to the port's table (printer_port.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/result.h"

namespace host {

// Where a copy of a label begins among the job's bytes (the count of bytes before it) and
// how large its label kind is, 0 x 0 for a kind without a size of its own. Marks travel
// beside the bytes: no target ever finds one among them.
struct CopyMark {
    uint64_t offset = 0;
    int widthMm = 0, heightMm = 0;
};

class PortTarget {
public:
    virtual ~PortTarget() = default;

    // Starts a job. A failure means the printer is not ready; nothing is open then.
    virtual Result open() = 0;
    // Takes what it can of bytes without waiting: taken says how many (0 is no failure).
    virtual Result write(std::string_view bytes, size_t& taken) = 0;
    // Bytes handed over that the far end has not read yet (what waits in a pipe).
    virtual size_t unread() const { return 0; }
    // Every byte of the job was written: ends the job without waiting. finished false means
    // "not yet" (a reader still reading, a command still running): call again later.
    virtual Result finish(bool& finished) = 0;
    // Ends the job at once, whatever is left (the user gave up).
    virtual void abandon() = 0;
    // The file a finished job was filed as, for targets that file jobs; empty otherwise.
    virtual std::string filedAs() const { return {}; }
    // A copy begins; only targets that place copies on label sheets want to know.
    virtual void markCopy(const CopyMark&) {}
    // What the user should know of the filed job beside its name (the labels it used ...).
    virtual std::string filedNote() const { return {}; }
};

}  // namespace host
