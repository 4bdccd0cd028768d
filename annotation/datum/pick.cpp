/*
 * Asks for the element that a symbol is to be attached to and returns it in world coordinates as a
 * segment, circle, ellipse or bare point. PickAttachment reaches into inserts and dimensions for
 * the piece that was hit and gathers the matrix that places it. Lines, arcs and circles are
 * converted directly, while a polyline is tried segment by segment for the one nearest the pick. A
 * miss or an unsupported type leads to a request for a free point.
 */
#include "annotation/datum/attachment.h"
#include "annotation/datum/strings.h"
#include "hostlib/angles.h"
#include "hostlib/entity_queries.h"
#include "hostlib/entity_type.h"
#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/intersections.h"
#include "modulekit/entities.h"
#include "modulekit/matrix.h"
#include "modulekit/polylines.h"
#include "modulekit/ucs.h"

#include <cmath>

namespace {

// The bulge belongs to the segment that starts at this vertex: it is the tangent of a quarter of
// the arc's sweep, positive when counter-clockwise and 0 for a straight piece.
struct Vertex {
    sds_point point;
    double bulge;
};

// A segment of a polyline, and the point of it that is square to the pick.
struct Candidate {
    Attachment element;
    sds_point nearest;
};

// Returning nullopt lets a caller report and give up in one statement, whatever its optional
// holds.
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
    // The centre lies on the chord's perpendicular bisector. From (0,0) to (2,0) with bulge 0.4142
    // the half sweep is 45 degrees, so the centre is 1 to the left, at (1,1). A negative bulge, or
    // a sweep beyond a half turn, makes the tangent negative and puts the centre on the other
    // side.
    return sds_polar(middle, sds_angle(start, end) + kPi / 2,
                     sds_distance(start, end) / 2 / std::tan(halfSweep));
}

// The vertices are the polyline's own; the transform takes them to where they are drawn.
std::optional<Candidate> ProjectOnto(const Vertex& from, const sds_point& to, const sds_point& pick,
                                     const sds_matrix& toWorld)
{
    if (from.bulge == 0) {
        const sds_point start = TransformPoint(toWorld, from.point);
        const sds_point end = TransformPoint(toWorld, to);
        sds_point foot;
        PerpendicularFoot(pick, start, end, foot);
        // A segment of no length has no direction to be square to, and a foot beyond the ends does
        // not belong to this segment.
        if (IsSamePoint(start, end) || !IsPointOnSegment(start, end, foot))
            return std::nullopt;
        return Candidate{Segment{start, end}, foot};
    }

    // Straight pieces have returned above, so the bulge is not 0 and value() cannot throw.
    const sds_point centre = ArcCentreFromBulge(from.point, to, from.bulge).value();
    double startAngle = sds_angle(centre, from.point);
    double endAngle = sds_angle(centre, to);
    // A span runs counter-clockwise, but a negative bulge runs clockwise from its first vertex, so
    // the ends change places.
    if (from.bulge < 0)
        std::swap(startAngle, endAngle);
    // The arc is built in the polyline's own coordinates, where the bulge describes a true circle;
    // the matrix may then stretch it into an ellipse.
    const Circle own{centre, sds_distance(centre, from.point), Circle::Span{startAngle, endAngle}};
    const std::variant<Circle, Ellipse> drawn = DrawnCircle(own, toWorld);
    if (const Ellipse* ellipse = std::get_if<Ellipse>(&drawn)) {
        // The ellipse is passed without its arc. A search limited to the arc could stop at one of
        // its ends, where the curve need not be square to the pick.
        const double parameter = NearestParameter({ellipse->centre, ellipse->xAxis, ellipse->yAxis}, pick);
        if (!AngleInArc(parameter, ellipse->arc->start, ellipse->arc->end))
            return std::nullopt;
        return Candidate{*ellipse, PointAt(*ellipse, parameter)};
    }
    const Circle& circle = std::get<Circle>(drawn);
    const sds_point onCircle = sds_polar(circle.centre, sds_angle(circle.centre, pick), circle.radius);
    if (PointOnArc(onCircle, circle.centre, circle.radius, circle.arc->start, circle.arc->end) != kPlaceOnArc)
        return std::nullopt;
    return Candidate{circle, onCircle};
}

// The vertices in the polyline's own coordinates; those of a closed polyline end with the first again.
std::optional<std::vector<Vertex>> ReadVertices(const sds_name& polyline)
{
    // Both kinds of polyline are read in the one lightweight form, so a single loop serves them.
    const ResbufList list = ReadAsLwPolyline(polyline);
    if (!list)
        return Report(kNoEntityData);

    const resbuf* count = FindNthResbuf(list.get(), dxf::kVertexCount, 1);
    const resbuf* rest = list.get();
    std::vector<Vertex> vertices;
    // The search resumes behind each bulge, so the next point found is the next vertex. The count
    // ends the loop; without a count the result is an empty list, not a failure.
    while (count && std::ssize(vertices) < count->resval.rlong) {
        const resbuf* point = FindNthResbuf(rest, dxf::kPoint, 1);
        if (!point)
            return Report(vertices.empty() ? kNoFirstVertex : kNoSecondVertex);
        rest = FindNthResbuf(point, dxf::kBulge, 1);
        if (!rest)
            return Report(kNoBulgeData);
        vertices.push_back({point->resval.rpoint, rest->resval.rreal});
    }
    // The repeated vertex makes the closing segment an ordinary pair, with its bulge on the last
    // real vertex: a closed triangle gives four vertices and three segments.
    if (!vertices.empty() && (ShortOf(list.get(), dxf::kFlags) & dxf::kClosedFlag))
        vertices.push_back(vertices.front());
    return vertices;
}

// The nearest segment that the pick is square to.
std::optional<Attachment> FindAttachSegment(const sds_name& polyline, const sds_point& pick,
                                            const sds_matrix& toWorld)
{
    // A polyline that could not be read has already been reported; it counts as empty here, so no
    // segment is found.
    const std::vector<Vertex> vertices = ReadVertices(polyline).value_or(std::vector<Vertex>());
    std::optional<Candidate> best;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const std::optional<Candidate> candidate =
            ProjectOnto(vertices[i - 1], vertices[i].point, pick, toWorld);
        // Of two equally near segments, such as those meeting at a picked corner, the earlier one
        // stays.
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

Attachment CircleOf(const sds_name& entity, const sds_matrix& toWorld)
{
    const ResbufList list = ReadEntity(entity);
    Circle own{PointOf(list.get(), dxf::kPoint), RealOf(list.get(), dxf::kRadius)};
    // A full circle keeps no span, which marks it as a whole turn.
    if (HasType(list.get(), "ARC"))
        own.arc = {RealOf(list.get(), dxf::kStartAngle), RealOf(list.get(), dxf::kEndAngle)};
    return std::visit([](const auto& drawn) { return Attachment(drawn); }, DrawnCircle(own, toWorld));
}

std::optional<Attachment> AskFreePoint()
{
    sds_point point;
    if (sds_getpoint(nullptr, LoadResString(kAskPoint), point) != RTNORM)
        return std::nullopt;
    // The host gives points in the user's coordinate system, whereas attachments are held in world
    // coordinates.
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
    // Stays the identity for an entity that is not nested, so the same products below serve both
    // cases.
    sds_matrix nested = kIdentityMatrix;
    int status = sds_entsel(LoadResString(kAskElement), entity, pick);
    // The second selection reuses the point already picked instead of asking again.
    if (status == RTNORM && IsContainer(entity))
        status = sds_nentselp("", entity, pick, true, nested, nullptr);
    // A pick that hits nothing ends in RTERROR and becomes a free point; other failures, such as a
    // cancel, give no attachment.
    if (status == RTERROR)
        return AskFreePoint();
    if (status != RTNORM || IsContainer(entity))
        return std::nullopt;

    // Converted only now, because the nested selection above needs the point as the first
    // selection returned it.
    pick = UcsToWorld(pick);
    switch (GetEntityType(entity)) {
    case kEntityLine:
        // A line stores world points, so only the nesting matrix applies. Arcs, circles and
        // polylines use their own plane's system, which the right-hand matrix undoes first.
        return SegmentOf(entity, nested);
    case kEntityArc:
    case kEntityCircle:
        return CircleOf(entity, MultiplyMatrix(nested, OcsToWorldMatrix(entity)));
    case kEntityLwPolyline:
    case kEntityPolyline:
        // When the pick is square to no segment, the picked point itself becomes the attachment.
        return FindAttachSegment(entity, pick, MultiplyMatrix(nested, OcsToWorldMatrix(entity)))
            .value_or(pick);
    default:
        return AskFreePoint();
    }
}
