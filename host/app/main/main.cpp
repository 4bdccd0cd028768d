/*
 * Hands the arguments, without the program's own name, to RunProgram.
 */
#include "host/app/program.h"

#include <vector>

int main(int argc, char* argv[])
{
    return host::RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
