// An arc as a value. It runs counter-clockwise from its start angle to its end angle.
#pragma once

#include "host/include/sds.h"

#include <optional>

struct ArcGeometry {
    sds_point centre;
    double radius = 0;
    double start = 0;
    double end = 0;

    sds_point PointAt(double angle) const { return sds_polar(centre, angle, radius); }
};

// Nothing when the entity cannot be read; a group that it lacks counts as 0.
std::optional<ArcGeometry> ReadArcGeometry(const sds_name& entity);
