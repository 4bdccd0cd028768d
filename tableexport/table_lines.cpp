/*
 * Turns one drawing entity into segments of the grid. A LINE goes over directly, while both kinds
 * of polyline are first reduced to one list of vertices with bulges, from which the straight
 * pieces are taken. Polyline points are turned into world coordinates just before they reach the
 * grid; the ends of a LINE are passed as read.
 */
#include "tableexport/table_lines.h"

#include "hostlib/group_codes.h"
#include "modulekit/entities.h"
#include "modulekit/ucs.h"

#include <algorithm>
#include <vector>

namespace {

// A polyline that is drawn as a curve, or as a surface, through its vertices.
constexpr int kNotStraightFlags = 2 | 4 | 16 | 64;
constexpr int k3dPolylineFlag = 8;

// The bulge belongs to the piece that starts at this vertex; 0 means a straight piece.
struct Vertex {
    sds_point point;
    double bulge;
};

// The vertices of an LWPOLYLINE, at its elevation, in its own coordinates.
std::vector<Vertex> LightweightVertices(const resbuf* polyline)
{
    const double elevation = RealOf(polyline, dxf::kElevation);
    std::vector<Vertex> vertices;
    for (const resbuf* node = polyline; node; node = node->rbnext) {
        // A bulge follows the point it belongs to, so it goes to the vertex added last.
        if (node->restype == dxf::kPoint)
            vertices.push_back({{node->resval.rpoint.x, node->resval.rpoint.y, elevation}, 0});
        else if (node->restype == dxf::kBulge && !vertices.empty())
            vertices.back().bulge = node->resval.rreal;
    }
    return vertices;
}

// The VERTEXes that follow a POLYLINE; a 2-D polyline's lie at its elevation.
std::vector<Vertex> HeavyVertices(const sds_name& polyline, const resbuf* list)
{
    const bool is3d = (ShortOf(list, dxf::kFlags) & k3dPolylineFlag) != 0;
    const double elevation = PointOf(list, dxf::kPoint).z;
    std::vector<Vertex> vertices;
    sds_name vertex = polyline;
    // The vertices are entities of their own behind the POLYLINE, so the walk ends at the first
    // entity of another type or at the end of the drawing.
    while (sds_entnext(&vertex, vertex) == RTNORM) {
        const ResbufList entity = ReadEntity(vertex);
        if (!HasType(entity.get(), "VERTEX"))
            break;
        sds_point point = PointOf(entity.get(), dxf::kPoint);
        if (!is3d)
            point.z = elevation;
        vertices.push_back({point, RealOf(entity.get(), dxf::kBulge)});
    }
    return vertices;
}

void AddPolylineLines(TableGrid& grid, const sds_name& entity, const resbuf* list)
{
    const int flags = ShortOf(list, dxf::kFlags);
    if (flags & kNotStraightFlags)
        return;
    const std::vector<Vertex> vertices =
        HasType(list, "LWPOLYLINE") ? LightweightVertices(list) : HeavyVertices(entity, list);
    constexpr sds_point kUp{0, 0, 1};
    const sds_point normal = PointOf(list, dxf::kNormal, kUp);
    const std::size_t count = vertices.size();
    // Four vertices give 3 pieces when open and 4 when closed, where the modulo below leads the
    // last one back to vertex 0. The max keeps an empty list at 0 pieces; the unsigned count would
    // wrap otherwise.
    const std::size_t pieces =
        (flags & dxf::kClosedFlag) && count > 2 ? count : std::max(count, std::size_t{1}) - 1;
    for (std::size_t i = 0; i < pieces; ++i) {
        // An arc of the polyline is no table line.
        if (vertices[i].bulge != 0)
            continue;
        grid.AddSegment(OcsToWorld(vertices[i].point, normal),
                        OcsToWorld(vertices[(i + 1) % count].point, normal));
    }
}

} // namespace

void AddTableLines(TableGrid& grid, const sds_name& entity)
{
    const ResbufList list = ReadEntity(entity);
    if (HasType(list.get(), "LINE"))
        grid.AddSegment(PointOf(list.get(), dxf::kPoint), PointOf(list.get(), dxf::kSecondPoint));
    else if (HasType(list.get(), "LWPOLYLINE") || HasType(list.get(), "POLYLINE"))
        AddPolylineLines(grid, entity, list.get());
}
