/*
 * Reads the arguments from left to right into an Options, without looking at files or the display.
 * A bad argument throws a UsageError that names it, which RunProgram prints together with kUsage.
 */
#include "host/app/options.h"

namespace host {

const char* const kUsage =
    R"(Usage: velda [DRAWING] [--suite DIR] [--script FILE] [--headless] [--help] [--version]

  DRAWING        the drawing to open, in place of an untitled one
  --suite DIR    the suite folder; by default ../suite beside the program's folder
  --script FILE  play the script as a user would, then quit without saving
  --headless     need no display
  --help         show this text
  --version      show the version
)";

Options ParseOptions(std::span<const std::string> arguments)
{
    Options options;
    // The loop has no step of its own, because value() may advance next as well: "--suite D x"
    // uses two arguments in one turn, and x is then the drawing.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        // Takes the next argument as it stands, even one that begins with a dash.
        const auto value = [&] {
            if (next == arguments.end())
                throw UsageError(argument + " needs a value");
            return *next++;
        };

        if (argument == "--suite")
            options.suite = value();
        else if (argument == "--script")
            options.script = value();
        else if (argument == "--headless")
            options.headless = true;
        else if (argument == "--help")
            options.help = true;
        else if (argument == "--version")
            options.version = true;
        else if (argument.starts_with('-'))
            throw UsageError("unknown option " + argument);
        else if (options.drawing)
            throw UsageError("more than one drawing: " + argument);
        else
            options.drawing = argument;
    }
    return options;
}

} // namespace host
