/*
 * Passes each input that libFuzzer makes to the target's Fuzz.
 */
#include "tests/fuzz/target.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
