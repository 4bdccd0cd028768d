// Draws a DIMENSION or a LEADER, from its points, its style and its overrides, as plain entities.
#pragma once

#include "host/drawing/database.h"

namespace host {

struct DrawnDimension {
    std::vector<Record> pieces;
    double measurement = 0; // a length, or radians
    Vec3 textMiddle{};
};

// Laid out in the dimension's own plane, with the pieces in world coordinates. Nothing when the points give
// no layout, as for an angle between parallels; that is not the same as a layout with no pieces.
std::optional<DrawnDimension> DrawDimension(const Database& drawing, const Record& dimension);
std::vector<Record> LeaderPieces(const Database& drawing, const Record& leader);

} // namespace host
