#include "annotation/datum/attachment.h"
#include "annotation/datum/strings.h"
#include "hostlib/entity_queries.h"
#include "hostlib/entity_type.h"
#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/intersections.h"
#include "modulekit/entities.h"
#include "modulekit/matrix.h"
#include "modulekit/ucs.h"

#include <cmath>

namespace {

struct Vertex {
    sds_point point;
    double bulge;
};

// A segment of a polyline, and the point of it that is square to the pick.
struct Candidate {
    Attachment element;
    sds_point nearest;
};

std::nullopt_t Report(StringId message)
{
    sds_prompt(LoadResString(message));
    return std::nullopt;
}

std::optional<sds_point> ArcCentreFromBulge(const sds_point& start, const sds_point& end, double bulge)
{
    if (bulge == 0)
        return Report(kNoBulge);
    sds_point middle;
    MidPoint(start, end, middle);
    const double halfSweep = 2 * std::atan(bulge);
    if (std::abs(std::sin(halfSweep)) < kFineTolerance)
        return middle;
    return sds_polar(middle, sds_angle(start, end) + kPi / 2,
                     sds_distance(start, end) / 2 / std::tan(halfSweep));
}

std::optional<Candidate> ProjectOnto(const Vertex& from, const sds_point& to, const sds_point& pick)
{
    if (from.bulge == 0) {
        sds_point foot;
        PerpendicularFoot(pick, from.point, to, foot);
        if (IsSamePoint(from.point, to) || !IsPointOnSegment(from.point, to, foot))
            return std::nullopt;
        return Candidate{Segment{from.point, to}, foot};
    }

    const sds_point centre = ArcCentreFromBulge(from.point, to, from.bulge).value();
    const double radius = sds_distance(centre, from.point);
    const sds_point onCircle = sds_polar(centre, sds_angle(centre, pick), radius);
    double startAngle = sds_angle(centre, from.point);
    double endAngle = sds_angle(centre, to);
    if (from.bulge < 0)
        std::swap(startAngle, endAngle);
    if (PointOnArc(onCircle, centre, radius, startAngle, endAngle) != kPlaceOnArc)
        return std::nullopt;
    return Candidate{Circle{centre, radius, Circle::Span{startAngle, endAngle}}, onCircle};
}

// The vertices as they are drawn; those of a closed polyline end with the first again.
std::optional<std::vector<Vertex>> ReadVertices(const sds_name& polyline, const sds_matrix& toWorld)
{
    const ResbufList list = ReadEntity(polyline);
    if (!list)
        return Report(kNoEntityData);

    const bool isMirrored = toWorld[0][0] * toWorld[1][1] < toWorld[0][1] * toWorld[1][0];
    const resbuf* count = FindNthResbuf(list.get(), dxf::kVertexCount, 1);
    const resbuf* rest = list.get();
    std::vector<Vertex> vertices;
    while (count && std::ssize(vertices) < count->resval.rlong) {
        const resbuf* point = FindNthResbuf(rest, dxf::kPoint, 1);
        if (!point)
            return Report(vertices.empty() ? kNoFirstVertex : kNoSecondVertex);
        rest = FindNthResbuf(point, dxf::kBulge, 1);
        if (!rest)
            return Report(kNoBulgeData);
        vertices.push_back({TransformPoint(toWorld, point->resval.rpoint),
                            isMirrored ? -rest->resval.rreal : rest->resval.rreal});
    }
    if (!vertices.empty() && (ShortOf(list.get(), dxf::kFlags) & dxf::kClosedFlag))
        vertices.push_back(vertices.front());
    return vertices;
}

// The nearest segment that the pick is square to.
std::optional<Attachment> FindAttachSegment(const sds_name& polyline, const sds_point& pick,
                                            const sds_matrix& toWorld)
{
    const std::vector<Vertex> vertices = ReadVertices(polyline, toWorld).value_or(std::vector<Vertex>());
    std::optional<Candidate> best;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const std::optional<Candidate> candidate = ProjectOnto(vertices[i - 1], vertices[i].point, pick);
        if (candidate &&
            (!best || sds_distance(candidate->nearest, pick) < sds_distance(best->nearest, pick)))
            best = candidate;
    }
    return best ? std::optional(best->element) : std::nullopt;
}

Segment SegmentOf(const sds_name& line, const sds_matrix& toWorld)
{
    Segment segment;
    GetLineEndPoints(line, segment.start, segment.end);
    return {TransformPoint(toWorld, segment.start), TransformPoint(toWorld, segment.end)};
}

Circle CircleOf(const sds_name& entity, const sds_matrix& toWorld)
{
    const ResbufList list = ReadEntity(entity);
    const sds_point stored = PointOf(list.get(), dxf::kPoint);
    const double storedRadius = RealOf(list.get(), dxf::kRadius);
    const sds_point centre = TransformPoint(toWorld, stored);
    Circle circle{centre, sds_distance(centre, TransformPoint(toWorld, stored + sds_point{storedRadius}))};
    if (HasType(list.get(), "ARC")) {
        const auto angleInWorld = [&](int code) {
            return sds_angle(
                centre, TransformPoint(toWorld, sds_polar(stored, RealOf(list.get(), code), storedRadius)));
        };
        circle.arc = {angleInWorld(dxf::kStartAngle), angleInWorld(dxf::kEndAngle)};
        // A mirroring turns the arc the other way round.
        if (toWorld[0][0] * toWorld[1][1] < toWorld[0][1] * toWorld[1][0])
            std::swap(circle.arc->start, circle.arc->end);
    }
    return circle;
}

std::optional<Attachment> AskFreePoint()
{
    sds_point point;
    if (sds_getpoint(nullptr, LoadResString(kAskPoint), point) != RTNORM)
        return std::nullopt;
    return UcsToWorld(point);
}

bool IsContainer(const sds_name& entity)
{
    const EntityType type = GetEntityType(entity);
    return type == kEntityInsert || type == kEntityDimension;
}

} // namespace

std::optional<Attachment> PickAttachment()
{
    sds_name entity;
    sds_point pick;
    sds_matrix nested = kIdentityMatrix;
    int status = sds_entsel(LoadResString(kAskElement), entity, pick);
    if (status == RTNORM && IsContainer(entity))
        status = sds_nentselp("", entity, pick, true, nested, nullptr);
    if (status == RTERROR)
        return AskFreePoint();
    if (status != RTNORM || IsContainer(entity))
        return std::nullopt;

    pick = UcsToWorld(pick);
    switch (GetEntityType(entity)) {
    case kEntityLine:
        return SegmentOf(entity, nested);
    case kEntityArc:
    case kEntityCircle:
        return CircleOf(entity, MultiplyMatrix(nested, OcsToWorldMatrix(entity)));
    case kEntityLwPolyline:
        return FindAttachSegment(entity, pick, MultiplyMatrix(nested, OcsToWorldMatrix(entity)))
            .value_or(pick);
    default:
        return AskFreePoint();
    }
}
