// The segments of an LWPOLYLINE. Segment i begins at vertex i.
#pragma once

#include "annotation/chamfer/plane_geometry.h"

#include <optional>
#include <vector>

class Polyline {
public:
    explicit Polyline(const resbuf* list);

    // The segment nearest to a point of the world, seen along the view; nothing when there is no segment.
    std::optional<std::size_t> NearestPolylineSegment(const sds_point& pick) const;
    // The segment's chord in world coordinates.
    Segment Chord(std::size_t segment) const;

private:
    struct Vertex {
        sds_point point; // in the polyline's own coordinates
        double bulge = 0;
    };

    // The vertex after the last is the first.
    const sds_point& GetPolylineVertex(std::size_t index) const
    {
        return m_vertices[index % m_vertices.size()].point;
    }
    double GetPolylineBulge(std::size_t index) const { return m_vertices[index].bulge; }
    sds_point ProjectOnPlane(const sds_point& pick) const;

    std::vector<Vertex> m_vertices;
    sds_point m_normal;
    double m_elevation;
    bool m_closed;
};
