// Points along a spline.
#pragma once

#include "host/drawing/group.h"

#include <span>

namespace host {

// Reads knots (40), control points (10) and weights. Without control points the curve runs through the fit
// points (11); with knots that do not suit them it is just those points.
std::vector<Vec3> FlattenSpline(std::span<const Group> groups, int degree, int weightCode);

} // namespace host
