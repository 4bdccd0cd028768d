// Finds entities by their place in the current drawing. Points are in the UCS.
#pragma once

#include "host/commands/session.h"

#include <array>

namespace host {

// How far from a point a pick reaches, in drawing units. For a click that is the pick box; for a typed point
// it follows the zoom but not the size of the window.
double PickReach(Session& session, bool byClick);

// The nearest visible main entity within reach, or null.
const Object* PickEntity(Session& session, const Vec3& point, bool byClick);

// The corners, in world coordinates, of the window whose sides follow the UCS.
std::array<Vec3, 4> WindowCorners(const Database& drawing, const Vec3& corner, const Vec3& opposite);
// The visible main entities inside that window, and with `crossing` also those that cross its border.
std::vector<Handle> EntitiesInWindow(Session& session, const Vec3& corner, const Vec3& opposite,
                                     bool crossing);

// The newest main entity, or none.
std::vector<Handle> LastEntity(const Database& drawing);

} // namespace host
