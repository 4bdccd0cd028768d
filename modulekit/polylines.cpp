#include "modulekit/polylines.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_list.h"
#include "modulekit/entities.h"

namespace {

constexpr int kStartWidth = 40;
constexpr int kEndWidth = 41;
// Flags of a POLYLINE that make it something else than a plane outline.
constexpr int kNotPlane = 8 | 16 | 64; // 3-D polyline, mesh, polyface mesh
// A VERTEX that only steers a spline fit.
constexpr int kFrameVertex = 16;

} // namespace

ResbufList ReadAsLwPolyline(const sds_name& polyline)
{
    ResbufList list = ReadEntity(polyline);
    if (!list || HasType(list.get(), "LWPOLYLINE"))
        return list;
    if (!HasType(list.get(), "POLYLINE") || (ShortOf(list.get(), dxf::kFlags) & kNotPlane))
        return nullptr;

    const double startWidth = RealOf(list.get(), kStartWidth);
    const double endWidth = RealOf(list.get(), kEndWidth);
    std::vector<ResbufList> vertices;
    sds_name entity = polyline;
    for (sds_name next; sds_entnext(&entity, next) == RTNORM; entity = next) {
        ResbufList vertex = ReadEntity(next);
        if (!vertex || !HasType(vertex.get(), "VERTEX"))
            break;
        if (ShortOf(vertex.get(), dxf::kFlags) & kFrameVertex)
            continue;
        const sds_point point = PointOf(vertex.get(), dxf::kPoint);
        vertices.emplace_back(sds_buildlist(dxf::kPoint, sds_point{point.x, point.y}, kStartWidth,
                                            RealOf(vertex.get(), kStartWidth, startWidth), kEndWidth,
                                            RealOf(vertex.get(), kEndWidth, endWidth), dxf::kBulge,
                                            RealOf(vertex.get(), dxf::kBulge)));
    }

    ResbufListBuilder builder;
    const bool isMade = builder.Append(sds_buildlist(
        RTDXF0, "LWPOLYLINE", dxf::kElevation, PointOf(list.get(), dxf::kPoint).z, dxf::kFlags,
        ShortOf(list.get(), dxf::kFlags) & dxf::kClosedFlag, dxf::kVertexCount,
        static_cast<long>(vertices.size()), dxf::kNormal, PointOf(list.get(), dxf::kNormal, {0, 0, 1})));
    for (ResbufList& vertex : vertices) {
        if (!isMade || !builder.Append(vertex.release()))
            return nullptr;
    }
    return isMade ? builder.Take() : nullptr;
}
