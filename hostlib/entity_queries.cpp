/*
 * Reads ends, angles, radii and projections of one LINE or ARC and makes small edits to it, by
 * group code. No state is kept between calls. The point and the vector variants share one
 * calculation and convert the result. The nearer and farther queries all pass through ChooseEnd,
 * which builds on GetEndPoints, and the setters pass through Modify.
 */
#include "hostlib/entity_queries.h"

#include "hostlib/arc_geometry.h"
#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/resbuf_list.h"

#include <cmath>

namespace {

CString TypeName(const sds_name& entity)
{
    CString name;
    GetEntStringByCode(dxf::kType, entity, name);
    return name;
}

enum class End { Nearer, Farther };

// Both tests are strict, so equal distances fall through to the second end for Nearer and Farther
// alike.
bool ChooseEnd(const sds_name& entity, const sds_point& point, End wanted, sds_point& out)
{
    sds_point start, end;
    if (GetEndPoints(entity, start, end) != RTNORM)
        return false;
    const double toStart = sds_distance(point, start);
    const double toEnd = sds_distance(point, end);
    out = (wanted == End::Nearer ? toStart < toEnd : toStart > toEnd) ? start : end;
    return true;
}

bool ChooseEnd(const sds_name& entity, const CVector3d& point, End wanted, CVector3d& out)
{
    sds_point end;
    if (!ChooseEnd(entity, point.Point(), wanted, end))
        return false;
    out = end;
    return true;
}

bool FindArcMiddle(const sds_name& entity, sds_point& out)
{
    const auto arc = ReadArcGeometry(entity);
    // The mean of the two angles is the middle only when the sweep does not cross angle 0. From 6
    // to 1 the mean is 3.5, on the far side of the circle, so half a turn comes off and leaves
    // about 0.36, inside the sweep.
    if (arc)
        out = arc->PointAt((arc->start + arc->end) / 2 - (arc->start > arc->end ? kRoughPi : 0));
    return arc.has_value();
}

// Nothing for an entity that is no ARC.
std::optional<ArcGeometry> ReadArc(const sds_name& entity)
{
    return GetLineOrArcKind(entity) == kKindArc ? ReadArcGeometry(entity) : std::nullopt;
}

// The list is a temporary that lives until the set call has returned, so a setter must not keep
// the pointer. The setter's own status is the answer.
template <class Setter, class Value>
int Modify(const sds_name& entity, Setter set, const Value& value, int code)
{
    return set(ResbufList(sds_entgetII(entity)).get(), value, code);
}

} // namespace

// No type is checked: whatever has codes 10 and 11 will answer. When only the second point fails,
// start has already been written.
int GetLineEndPoints(const sds_name& entity, sds_point& start, sds_point& end)
{
    const ResbufList list(sds_entgetII(entity));
    if (GetTyped3DPoint(start, list.get(), dxf::kPoint) != RTNORM)
        return RTERROR;
    return GetTyped3DPoint(end, list.get(), dxf::kSecondPoint);
}

int GetLineEndVectors(const sds_name& entity, CVector3d& start, CVector3d& end)
{
    // Locals take the reading, so unlike GetLineEndPoints this changes neither output unless both
    // ends were read.
    sds_point from, to;
    if (GetLineEndPoints(entity, from, to) != RTNORM)
        return RTERROR;
    start = from;
    end = to;
    return RTNORM;
}

int GetArcEndPoints(const sds_name& entity, sds_point& centre, sds_point& start, sds_point& end)
{
    CVector3d middle, from, to;
    if (GetArcEndVectors(entity, middle, from, to) != RTNORM)
        return RTERROR;
    centre = middle.Point();
    start = from.Point();
    end = to.Point();
    return RTNORM;
}

int GetArcEndVectors(const sds_name& entity, CVector3d& centre, CVector3d& start, CVector3d& end)
{
    const auto arc = ReadArcGeometry(entity);
    if (!arc)
        return RTERROR;
    centre = arc->centre;
    start = arc->PointAt(arc->start);
    end = arc->PointAt(arc->end);
    return RTNORM;
}

int GetEndPoints(const sds_name& entity, sds_point& p1, sds_point& p2)
{
    const EntityType type = GetEntityType(entity);
    if (sds_point centre; type == kEntityArc)
        return GetArcEndPoints(entity, centre, p1, p2);
    // This 0 differs from RTNORM, so ChooseEnd takes any other kind of entity as a failure.
    return type == kEntityLine ? GetLineEndPoints(entity, p1, p2) : 0;
}

int GetEndVectors(const sds_name& entity, CVector3d& p1, CVector3d& p2)
{
    const EntityType type = GetEntityType(entity);
    if (CVector3d centre; type == kEntityArc)
        return GetArcEndVectors(entity, centre, p1, p2);
    return type == kEntityLine ? GetLineEndVectors(entity, p1, p2) : 0;
}

void GetCurveEndPoints(const sds_name& entity, sds_point& p1, sds_point& p2)
{
    const CString type = TypeName(entity);
    if (type == "LINE") {
        GetLineEndPoints(entity, p1, p2);
    } else if (const auto arc = type == "ARC" ? ReadArcGeometry(entity) : std::nullopt) {
        p1 = arc->PointAt(arc->start);
        p2 = arc->PointAt(arc->end);
    } else if (type == "LWPOLYLINE") {
        const ResbufList list(sds_entgetII(entity));
        GetPointByCode(list.get(), dxf::kPoint, p1);
        // There is no break on a match: each vertex has its own code 10, and the last one
        // overwrites those before it. With a single vertex p1 and p2 coincide, and a closed
        // polyline still gives its last vertex.
        for (const resbuf* node = list.get(); node; node = node->rbnext) {
            if (node->restype == dxf::kPoint)
                p2 = node->resval.rpoint;
        }
    }
}

bool GetNearerEndPoint(const sds_name& entity, const sds_point& point, sds_point& out)
{
    return ChooseEnd(entity, point, End::Nearer, out);
}

bool GetFartherEndPoint(const sds_name& entity, const sds_point& point, sds_point& out)
{
    return ChooseEnd(entity, point, End::Farther, out);
}

bool GetNearerEndVector(const sds_name& entity, const CVector3d& point, CVector3d& out)
{
    return ChooseEnd(entity, point, End::Nearer, out);
}

bool GetFartherEndVector(const sds_name& entity, const CVector3d& point, CVector3d& out)
{
    return ChooseEnd(entity, point, End::Farther, out);
}

int GetArcData(const sds_name& entity, sds_point& centre, double& radius, double& start, double& end)
{
    const ResbufList list(sds_entgetII(entity));
    // RTNORM says only that the entity's data could be fetched. The four reads are unchecked, so
    // for a CIRCLE, which has no angles, start and end keep what the caller put in.
    if (!list)
        return RTERROR;
    GetTyped3DPoint(centre, list.get(), dxf::kPoint);
    GetTypedReal(radius, list.get(), dxf::kRadius);
    GetTypedAngle(start, list.get(), dxf::kStartAngle);
    GetTypedAngle(end, list.get(), dxf::kEndAngle);
    return RTNORM;
}

int GetArcDataVec(const sds_name& entity, CVector3d& centre, double& radius, double& start, double& end)
{
    // Starts from the caller's value, because centre is written back even when the read fails.
    sds_point point = centre.Point();
    const int status = GetArcData(entity, point, radius, start, end);
    centre = point;
    return status;
}

double GetEntRadius(const sds_name& entity)
{
    return ReadArcGeometry(entity).value_or(ArcGeometry{}).radius;
}

bool GetArcMidPoint(const sds_name& entity, sds_point& out)
{
    return GetLineOrArcKind(entity) == kKindArc && FindArcMiddle(entity, out);
}

bool GetArcMidPointTyped(const sds_name& entity, sds_point& out)
{
    return TypeName(entity) == "ARC" && FindArcMiddle(entity, out);
}

void GetLinePerpendicularFoot(const sds_name& entity, const sds_point& point, sds_point& foot)
{
    constexpr double kAxisTolerance = 0.00001;
    sds_point a, b;
    if (GetLineEndPoints(entity, a, b) != RTNORM)
        return;
    // Lines along an axis are settled first, since the general case divides by both the run and
    // the slope. A line of no length counts as vertical. The foot is on the endless line and may
    // lie beyond either end.
    if (std::abs(b.x - a.x) < kAxisTolerance) {
        foot = {a.x, point.y, 0};
    } else if (std::abs(b.y - a.y) < kAxisTolerance) {
        foot = {point.x, a.y, 0};
    } else {
        const double slope = (b.y - a.y) / (b.x - a.x);
        // The x where the line meets the perpendicular through point. From (0,0) to (1,2) with
        // point (5,0) the slope is 2 and x is 2.5 / 2.5 = 1, so the foot is (1,2).
        const double x = (a.x * slope - a.y + point.x / slope + point.y) / (1 / slope + slope);
        foot = {x, (x - a.x) * slope + a.y, 0};
    }
}

int GetArcPointToward(const sds_name& entity, const sds_point& point, sds_point& out, int mode)
{
    const auto arc = ReadArc(entity);
    if (!arc)
        return 0;
    const double angle = sds_angle(arc->centre, point);
    if (mode == kOnCircle) {
        out = arc->PointAt(angle);
        return 1;
    }
    if (mode != kOnArcOrOpposite || arc->start == arc->end)
        return 0;
    const bool fromStart = angle >= arc->start;
    const bool untilEnd = angle <= arc->end;
    // An arc with start above end runs through angle 0, so one of the two tests is enough: from 5
    // to 1 both 6 and 0.5 are within, 3 is not. The opposite point may miss the arc too, as for 0
    // to 1 and an angle of 2.
    const bool within = arc->start < arc->end ? fromStart && untilEnd : fromStart || untilEnd;
    out = arc->PointAt(within ? angle : angle + kPi);
    return 1;
}

sds_point& GetPointOnCurve(const sds_name& entity, const sds_point& point, sds_point& out, int mode)
{
    const LineOrArcKind kind = GetLineOrArcKind(entity);
    if (kind == kKindLine)
        GetLinePerpendicularFoot(entity, point, out);
    else if (kind == kKindArc)
        GetArcPointToward(entity, point, out, mode);
    return out;
}

int SetArcStartAngle(const sds_name& entity, double angle)
{
    return Modify(entity, SetTypedAngle, angle, dxf::kStartAngle);
}

int SetArcEndAngle(const sds_name& entity, double angle)
{
    return Modify(entity, SetTypedAngle, angle, dxf::kEndAngle);
}

// Code 40 is a height in other entities and no type is checked, so the caller must know that this
// one has a radius.
int SetEntRadius(const sds_name& entity, double radius)
{
    return Modify(entity, SetTypedReal, radius, dxf::kRadius);
}

int SetLineStart(const sds_name& entity, const sds_point& point)
{
    return Modify(entity, SetTyped3DPoint, point, dxf::kPoint);
}

int SetLineEnd(const sds_name& entity, const sds_point& point)
{
    return Modify(entity, SetTyped3DPoint, point, dxf::kSecondPoint);
}

int MoveNearerLineEnd(const sds_name& entity, const sds_point& point)
{
    sds_point start, end;
    if (GetLineEndPoints(entity, start, end) != RTNORM)
        return RTERROR;
    return sds_distance(point, end) < sds_distance(point, start) ? SetLineEnd(entity, point)
                                                                 : SetLineStart(entity, point);
}

int MoveArcEndToAngle(const sds_name& entity, double angle)
{
    const auto arc = ReadArc(entity);
    if (!arc)
        return 0;
    const sds_point target = arc->PointAt(angle);
    // Distances between points need no care for the wrap at angle 0. On an arc from 0 to 1 the
    // angle 6 is nearer to the start, though as a number it is closer to 1.
    if (sds_distance(target, arc->PointAt(arc->end)) <= sds_distance(target, arc->PointAt(arc->start)))
        SetArcEndAngle(entity, angle);
    else
        SetArcStartAngle(entity, angle);
    return 1;
}
