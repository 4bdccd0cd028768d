// One run of the program, from its arguments to its exit status.
#pragma once

#include <span>
#include <string>

namespace host {

// The arguments are those after the program's name.
int RunProgram(std::span<const std::string> arguments);

} // namespace host
