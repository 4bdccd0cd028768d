// A library for the loader's tests.
#include "platform/system/loader.h"

extern "C" VELDA_EXPORT int CountCalls()
{
    static int calls = 0;
    return ++calls;
}
