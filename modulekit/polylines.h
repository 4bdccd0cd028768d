// Polylines of either kind read alike: an old-style 2-D POLYLINE with its VERTEXes, as drawings of older
// versions keep their outlines, as the LWPOLYLINE that draws the same.
#pragma once

#include "hostlib/owners.h"

// The list of an LWPOLYLINE as the host gives it; for a 2-D POLYLINE one that the host would give for the
// same outline: elevation (38), closed flag (70), vertex count (90), extrusion (210), and for each vertex
// its point (10), widths (40, 41) and bulge (42), in the polyline's own coordinates. Spline frame points,
// which are not drawn, are left out. Null for any other entity, a 3-D polyline or a mesh.
ResbufList ReadAsLwPolyline(const sds_name& polyline);
