#pragma once
// One kind of place print jobs go (a file or device, a command, ...). A target never waits:
// it takes what it can now and says so, so that a printer that stops taking bytes never
// freezes the program. New kinds are added to the port's table (printer_port.h).
#include <cstddef>
#include <string>
#include <string_view>

#include "host/result.h"

namespace host {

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
};

}  // namespace host
