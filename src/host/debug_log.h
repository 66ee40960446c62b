#pragma once
// Why something failed, for the user who has to find out (a misnamed print queue, a full
// disk): with ZAK_DEBUG_LOG naming a file, each failure is appended to it as one line. Without
// it nothing is written anywhere.
#include <string_view>

#include "host/result.h"

namespace host {

// Appends "YYYY-MM-DD HH:MM:SS context: reason" when ZAK_DEBUG_LOG is set; successes are not logged.
void logFailure(std::string_view context, const Result& result);

}  // namespace host
