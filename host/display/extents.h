// The boxes around entities and drawings, in world coordinates.
#pragma once

#include "host/display/display_list.h"

namespace host {

struct Extents {
    Vec3 min;
    Vec3 max;

    Rect Plan() const { return {InPlan(min), InPlan(max)}; }
};

// Widens the extents, which may be none so far.
void Include(std::optional<Extents>& extents, const std::optional<Extents>& more);

// Of an invisible entity too; of an INSERT, what is visible in it. One that shows nothing has the extents of
// its point, if it has one.
std::optional<Extents> ExtentsOf(const Database& drawing, const Object& entity);
// Of all that model space shows.
std::optional<Extents> VisibleExtents(const Database& drawing);

} // namespace host
