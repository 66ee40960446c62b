#pragma once
// Where the running program's file lies, for files shipped beside it.
#include <string>

namespace host {

// Remembers argv[0] for when the system cannot tell the program's file itself.
void setProgramName(const char* argv0);

// The program's full host path: what the system says it runs, else the remembered argv[0]
// made absolute (searched on PATH when it has no slash); empty when neither works.
std::string programPath();

}  // namespace host
