/*
 * Reads an arc entity's centre, radius and angles into one value through GetArcData.
 */
#include "hostlib/arc_geometry.h"

#include "hostlib/entity_queries.h"

std::optional<ArcGeometry> ReadArcGeometry(const sds_name& entity)
{
    ArcGeometry arc;
    if (GetArcData(entity, arc.centre, arc.radius, arc.start, arc.end) != RTNORM)
        return std::nullopt;
    return arc;
}
