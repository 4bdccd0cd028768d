// Runs a fuzz target on the files that the command line names.

#include "platform/system/files.h"
#include "tests/fuzz/target.h"

#include <span>

int main(int argc, char* argv[])
{
    for (const char* path : std::span(argv + 1, argv + argc)) {
        std::fprintf(stderr, "%s\n", path);
        const auto bytes = ReadFileBytes(path);
        Require(bytes.has_value(), "the case can be read");
        Fuzz(*bytes);
    }
}
