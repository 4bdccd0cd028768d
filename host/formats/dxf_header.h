// The HEADER section of a DXF file: its version, its code page and the system variables.
#pragma once

#include "host/drawing/file_form.h"
#include "host/formats/group_writer.h"

namespace host {

// The code page of the file's texts, if the header's groups tell it.
std::optional<int> CodePageOfHeader(const Groups& header);

// Variables that the host does not know go to the drawing's remainder.
void LoadHeader(const Groups& header, Loader& loader);
void WriteHeader(const Database& drawing, GroupWriter& out);

} // namespace host
