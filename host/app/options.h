// The program's command-line arguments.
#pragma once

#include "platform/system/text.h"

#include <optional>
#include <span>
#include <stdexcept>

namespace host {

struct Options {
    std::optional<std::string> drawing;
    std::optional<std::string> suite;
    std::optional<std::string> script;
    bool headless = false;
    bool help = false;
    bool version = false;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program's name. Throws UsageError.
Options ParseOptions(std::span<const std::string> arguments);

extern const char* const kUsage;

} // namespace host
