// Transforming a HATCH, whose group codes change their meaning from one boundary edge to the next.
#pragma once

#include "host/drawing/plane_map.h"
#include "host/drawing/record.h"

namespace host {

// Exact only under an even scale.
void MapHatch(Record& hatch, const PlaneMap& map);

} // namespace host
