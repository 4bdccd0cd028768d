// Runs code that may crash or never end in a process of its own.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Gives what `work` wrote to its stream; empty when it returned false, crashed or ran for too long.
// Its process ends right after it, so it need release nothing.
std::string RunIsolated(const std::function<bool(std::FILE*)>& work);
