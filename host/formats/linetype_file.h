// Linetype files (.lin), in which each definition is a heading and a pattern:
//
//     *CENTER,Centre line ____ _ ____
//     A,1.25,-.25,.25,-.25
#pragma once

#include "host/drawing/record.h"

namespace host {

// The file's definitions as records for Database::AddTableRecord. Texts and shapes in a pattern are left
// out. Throws DrawingError naming the file, and the line of a faulty definition.
std::vector<Record> ReadLinetypes(std::string_view path);

} // namespace host
