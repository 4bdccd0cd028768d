// Transforming a HATCH, whose group codes change their meaning from one boundary edge to the next.
#pragma once

#include "host/drawing/plane_map.h"
#include "host/drawing/record.h"

namespace host {

// Exact only under an even scale.
void MapHatch(Record& hatch, const PlaneMap& map);

// The entities whose shape an associative hatch follows; none when it follows nothing.
std::vector<Handle> BoundaryOf(const Record& hatch);
// The hatch stops following its boundary: it is no longer associative, and its paths name no entities.
void Dissociate(Record& hatch);

} // namespace host
