// Moving, turning, scaling and mirroring entities.
#pragma once

#include "host/drawing/database.h"

namespace host {

// Maps the record's own geometry. Under an uneven scale a CIRCLE or ARC becomes an ELLIPSE, and texts,
// references and bulges get the nearest shape that they can have. False, and no change, for an OtherEntity.
// A VERTEX needs its POLYLINE, so it takes the next form.
bool Transform(Record& entity, const Matrix& transform);
bool Transform(Entity& entity, const Matrix& transform);

// Gives a DIMENSION that is a copy a block of its own, with the content of the present one transformed.
// Does nothing to another entity.
void CopyDimensionBlock(Database& drawing, Record& entity, const Matrix& transform);

// Transforms main entities in the drawing, with their attributes and vertices and a DIMENSION's block.
// All or nothing: it throws DrawingError unless the transform scales evenly and the results are finite.
// Erased entities are passed over. So are those of unknown types, and their number is the result.
std::size_t TransformEntities(Database& drawing, std::span<const Handle> entities, const Matrix& transform);

} // namespace host
