/*
 * Reads the entity list of an LWPOLYLINE into vertices and finds the segment that a pick meant.
 * The pick is moved along the view direction onto the polyline's plane and compared there with
 * each segment; Chord takes the index found and gives that segment's ends.
 */
#include "annotation/chamfer/polyline.h"

#include "hostlib/group_codes.h"
#include "hostlib/sysvars.h"
#include "modulekit/entities.h"
#include "modulekit/ucs.h"

#include <cmath>
#include <limits>

Polyline::Polyline(const resbuf* list)
    : m_normal(PointOf(list, dxf::kNormal, {0, 0, 1})), m_elevation(RealOf(list, dxf::kElevation)),
      m_closed(ShortOf(list, dxf::kFlags) & dxf::kClosedFlag)
{
    // A bulge follows the point of its vertex in the list, so it goes to the vertex read last.
    for (const resbuf* node = list; node; node = node->rbnext) {
        if (node->restype == dxf::kPoint)
            m_vertices.push_back({{node->resval.rpoint.x, node->resval.rpoint.y, m_elevation}});
        else if (node->restype == dxf::kBulge && !m_vertices.empty())
            m_vertices.back().bulge = node->resval.rreal;
    }
}

std::optional<std::size_t> Polyline::NearestPolylineSegment(const sds_point& pick) const
{
    if (m_vertices.size() < 2)
        return std::nullopt;
    const sds_point point = ProjectOnPlane(pick);
    // Four vertices make four segments when closed, the last running back to vertex 0, and three
    // when open.
    const std::size_t segments = m_closed ? m_vertices.size() : m_vertices.size() - 1;

    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < segments; ++i) {
        double distance = 0;
        DistanceToPolylineSegment(point, GetPolylineVertex(i), GetPolylineVertex(i + 1), GetPolylineBulge(i),
                                  distance);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

Segment Polyline::Chord(std::size_t segment) const
{
    return {OcsToWorld(GetPolylineVertex(segment), m_normal),
            OcsToWorld(GetPolylineVertex(segment + 1), m_normal)};
}

sds_point Polyline::ProjectOnPlane(const sds_point& pick) const
{
    sds_point view;
    GetSysVarPoint("VIEWDIR", view);
    // VIEWDIR is a direction in the UCS; subtracting the transformed origin removes the shift of
    // the UCS.
    view = WorldToOcs(UcsToWorld(view) - UcsToWorld({}), m_normal);
    // With z 10, elevation 0 and view (1, 0, 2) the factor is -5, a move by (-5, 0, -10). Seen
    // edge on, the plane is not met and the point stays.
    const sds_point point = WorldToOcs(pick, m_normal);
    // A mirrored polyline is seen from behind.
    return std::abs(view.z) > kChamferTolerance ? point + view * ((m_elevation - point.z) / view.z) : point;
}
