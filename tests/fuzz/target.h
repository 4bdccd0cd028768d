// What each fuzz target defines, and what the targets share.
#pragma once

#include "platform/system/paths.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

// Gives the bytes to a reader of outside files. It may refuse them, but in no other way than its own error.
void Fuzz(std::string_view bytes);

inline void Require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "Broken promise: %s\n", promise);
        std::abort();
    }
}

// Without the flush to disk that the product's own writing waits for.
inline void PutFile(const std::string& path, std::string_view bytes)
{
    std::ofstream file(ToNativePath(path), std::ios::binary);
    Require(!(file << bytes).flush().fail(), "the input can be written");
}
