// Finds entities by their place in the current drawing. Points are in the UCS.
#pragma once

#include "host/commands/session.h"
#include "host/display/picking.h"

namespace host {

// A click reaches as far as the pick box. The reach of a typed point follows the zoom, but not the size of
// the window, so that a script picks the same on every screen.
std::optional<Pick> PickNear(Session& session, const Vec3& point, bool byClick);
// Its main entity, or null.
const Object* PickEntity(Session& session, const Vec3& point, bool byClick);
// The smallest block reference around the point that has attributes to show, such as a title block whose
// empty cell is pointed at; or null.
const Object* FormAround(Session& session, const Vec3& point);

// The visible main entities inside the window, and with `crossing` also those that cross its border.
std::vector<Handle> EntitiesInWindow(Session& session, const Vec3& corner, const Vec3& opposite,
                                     bool crossing);

// The newest main entity, or none.
std::vector<Handle> LastEntity(const Database& drawing);

} // namespace host
