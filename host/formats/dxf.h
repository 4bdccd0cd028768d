// Drawing files. Whatever their extension, they hold DXF in its text form.
#pragma once

#include "host/drawing/database.h"
#include "host/drawing/mends.h"

namespace host {

// Reads R12 to 2018, and what other programs write in their way. Throws DrawingError with "FILE:LINE:
// reason", or "FILE: reason" where no line is at fault, for a file that cannot be read at all. What it had to
// put right goes to `mends`.
std::unique_ptr<Database> ReadDrawing(std::string_view path, Mends* mends = nullptr);
// The same for a file's bytes; `fileName` is only for messages.
std::unique_ptr<Database> ParseDxf(std::string_view bytes, std::string_view fileName, Mends* mends = nullptr);

// Replaces the file atomically, or throws DrawingError and leaves it as it was. Marking the drawing as saved
// is the caller's part.
void WriteDrawing(const Database& drawing, std::string_view path);
// R2007, or the later version that the drawing was read in.
std::string PrintDxf(const Database& drawing);

} // namespace host
