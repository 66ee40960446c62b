#pragma once
// A job renderer that runs a separate program for each job, so that the program printing
// does not load the renderer's libraries: the job goes to the program's standard input, and
// what it writes to its standard output is filed as the next free druck-NNNN.pdf in the folder.
#include <string>
#include <vector>

#include "host/printer_port.h"

namespace host {

// command: the program and its arguments (the job is read from standard input).
JobRenderer programJobRenderer(std::vector<std::string> command);

// The program of this name beside the running program when it is there, else the bare name
// (looked up on PATH when started).
std::string programBeside(const std::string& name);

}  // namespace host
