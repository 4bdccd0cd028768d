// The HEADER section of a DXF file: its version, its code page and the system variables.
#pragma once

#include "host/drawing/file_form.h"
#include "host/formats/group_writer.h"

namespace host {

// The code page of the file's texts, if the header's groups tell it.
std::optional<int> CodePageOfHeader(const Groups& header);
// The code page that the header names, which a file of R2007 or later does not use for its texts.
std::optional<int> DrawingCodePageOfHeader(const Groups& header);

// Variables that the host does not know go to the drawing's remainder. One whose value does not suit it is
// left out, and counts as a mend.
void LoadHeader(const Groups& header, Loader& loader);
void WriteHeader(const Database& drawing, GroupWriter& out);

} // namespace host
