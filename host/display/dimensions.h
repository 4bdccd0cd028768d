// Draws a DIMENSION or a LEADER, from its points, its style and its overrides, as plain entities.
#pragma once

#include "host/drawing/database.h"

namespace host {

struct DrawnDimension {
    std::vector<Record> pieces;
    double measurement = 0; // a length, or radians
    Vec3 textMiddle{};
};

// Nothing for an ordinate dimension, one outside the plan, or an angle between parallels.
std::optional<DrawnDimension> DrawDimension(const Database& drawing, const Record& dimension);
std::vector<Record> LeaderPieces(const Database& drawing, const Record& leader);

} // namespace host
