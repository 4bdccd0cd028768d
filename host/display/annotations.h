// Draws the annotations that other programs write and the host only keeps: geometric-tolerance frames,
// multileaders and multilines, as plain entities made from what the file says.
#pragma once

#include "host/drawing/database.h"

namespace host {

// In world coordinates, on layer 0 and BYBLOCK, so that they take the entity's properties. Nothing for an
// entity of another kind.
std::vector<Record> AnnotationPieces(const Database& drawing, const Record& entity);

// A TOLERANCE's text with the symbols of the GD&T font as the characters that stand for them.
std::string WithToleranceSymbols(std::string_view text);

} // namespace host
