// Opens a drawing and saves it under another name: resave FROM TO
#include "host/formats/dxf.h"

#include <cstdio>

int main(int count, char** arguments)
{
    if (count != 3) {
        std::fputs("usage: resave FROM TO\n", stderr);
        return 2;
    }
    try {
        host::WriteDrawing(*host::ReadDrawing(arguments[1]), arguments[2]);
    } catch (const host::DrawingError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
