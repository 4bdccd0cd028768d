// Brings up to date what the host derives from an entity's other groups.
#pragma once

#include "host/drawing/database.h"

namespace host {

enum class Change { made, modified };

// To be called when an entity was made or modified. A justified text gets its group 10, an INSERT's
// attributes theirs, and a DIMENSION a new block from its points, its style and its overrides.
// A LEADER needs nothing, for it is drawn from its style each time.
void Regenerate(Database& drawing, const Object& entity, Change change = Change::modified);

// As TransformEntities, but a DIMENSION that was scaled shows its new measurement.
std::size_t TransformAndRemeasure(Database& drawing, std::span<const Handle> entities,
                                  const Matrix& transform);

} // namespace host
