// Between the user's coordinate system, which prompts and commands speak, and the world of entity lists.
#pragma once

#include "host/include/sds.h"

sds_point UcsToWorld(const sds_point& point);
sds_point WorldToUcs(const sds_point& point);
sds_matrix UcsToWorldMatrix();
// From the plane in which an arc, a circle or a polyline keeps its points.
sds_matrix OcsToWorldMatrix(const sds_name& entity);
// The same plane given by its normal.
sds_point OcsToWorld(const sds_point& point, const sds_point& normal);
sds_point WorldToOcs(const sds_point& point, const sds_point& normal);

// Draws a line between two points of the UCS over the view during a drag. False when there is no view.
bool DrawPreviewLine(const sds_point& from, const sds_point& to);
