// Copies of entities for another place.
#pragma once

#include "host/drawing/database.h"

namespace host {

// The copy of a DIMENSION gets a block of its own. Throws DrawingError for a type that cannot be transformed.
Entity TransformedCopy(Database& drawing, const Object& entity, const Matrix& transform);

} // namespace host
