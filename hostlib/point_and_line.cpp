// The part of geometry.h that tells how a point lies to a line.
#include "hostlib/entity_queries.h"
#include "hostlib/intersections.h"

#include <algorithm>
#include <cmath>

namespace {

// The angle from the direction a-b counter-clockwise to the direction a-p.
double TurnTo(const sds_point& p, const sds_point& a, const sds_point& b, double fullTurn)
{
    const double turn = sds_angle(a, p) - sds_angle(a, b);
    return turn < 0 ? turn + fullTurn : turn;
}

bool IsAtFoot(const sds_point& p, const sds_point& foot)
{
    return std::abs(p.x - foot.x) < kFineTolerance && std::abs(p.y - foot.y) < kFineTolerance;
}

// Whether a difference of two directions is +90 degrees, give or take a whole turn.
bool IsPlusQuarterTurn(double angle)
{
    constexpr double kAngularTolerance = 0.1;
    return std::abs(angle - kCoarseHalfPi) < kAngularTolerance ||
           std::abs(angle + kCoarseThreeHalvesPi) < kAngularTolerance;
}

} // namespace

bool IsPointOnSegment(const sds_point& a, const sds_point& b, const sds_point& p)
{
    return IsPointOnSegment3D(p, a, b, 0.00001);
}

bool IsPointOnSegmentFine(const sds_point& a, const sds_point& b, const sds_point& p)
{
    return IsPointOnSegment3D(p, a, b, 0.0001);
}

bool IsPointOnSegment3D(const sds_point& p, const sds_point& a, const sds_point& b, double tolerance)
{
    return std::abs(Distance3D(p, a) + Distance3D(p, b) - Distance3D(a, b)) < tolerance;
}

bool IsCollinear3(const sds_point& a, const sds_point& b, const sds_point& c)
{
    constexpr double kTolerance = 0.01;
    const double ab = sds_distance(a, b);
    const double ac = sds_distance(a, c);
    const double bc = sds_distance(b, c);
    return std::abs(bc - (ab + ac)) < kTolerance || std::abs(std::abs(ab - ac) - bc) < kTolerance;
}

bool IsPointInRect(const sds_point& corner1, const sds_point& corner2, const sds_point& p)
{
    const auto between = [](double value, double a, double b) {
        return std::min(a, b) <= value && value <= std::max(a, b);
    };
    return between(p.x, corner1.x, corner2.x) && between(p.y, corner1.y, corner2.y);
}

bool IsCounterClockwise(const sds_point& a, const sds_point& b, const sds_point& c)
{
    return CVector3d(b - a).Cross(c - a).Z() > 0;
}

int TurnSide(const sds_point& p, const sds_point& a, const sds_point& b)
{
    const double turn = TurnTo(p, a, b, kCoarseTwoPi);
    if (turn > kCoarsePi)
        return 1;
    return turn < kCoarsePi ? -1 : 0;
}

int SideOfLine(const sds_point& p, const sds_point& a, const sds_point& b)
{
    sds_point foot;
    PerpendicularFootInters(p, a, b, foot);
    return !IsAtFoot(p, foot) && IsPlusQuarterTurn(sds_angle(a, b) - sds_angle(foot, p)) ? -1 : 1;
}

int SideOfLine2(const sds_point& p, const sds_point& a, const sds_point& b)
{
    sds_point foot;
    PerpendicularFoot(p, a, b, foot);
    if (IsAtFoot(p, foot))
        return 0;
    return IsPlusQuarterTurn(sds_angle(foot, p) - sds_angle(a, b)) ? -1 : 1;
}

int SideOfCurve(const sds_name& entity, const sds_point& p)
{
    sds_point start, end;
    if (GetLineOrArcKind(entity) == kKindLine) {
        GetLineEndPoints(entity, start, end);
    } else {
        sds_point centre;
        GetArcEndPoints(entity, centre, start, end);
        if (Distance2D(centre, p) <= GetEntRadius(entity))
            return -1;
    }
    return TurnTo(p, start, end, kTwoPi) <= kCoarsePi ? -1 : 1;
}

bool PerpendicularFoot(const sds_point& p, const sds_point& a, const sds_point& b, sds_point& foot)
{
    const sds_point across = sds_polar(p, sds_angle(a, b) + kCoarseHalfPi, kPerpendicularLength);
    sds_point crossing = a;
    const int where = LineLineIntersect(a, b, p, across, crossing);
    foot = crossing;
    return where != kNoIntersection && (where & kPoint1OnFirst);
}

bool PerpendicularFootInters(const sds_point& p, const sds_point& a, const sds_point& b, sds_point& foot)
{
    const sds_point across = sds_polar(p, sds_angle(a, b) + kRoughHalfPi, kPerpendicularLength);
    sds_point crossing;
    const bool found = sds_inters(a, b, p, across, false, crossing) == RTNORM;
    foot = found ? crossing : a;
    return found;
}

int PointLineDistance3D(const sds_point& p, const sds_point& a, const sds_point& b, double* distance,
                        sds_point* foot)
{
    const CVector3d direction = b - a;
    const double squaredLength = direction.Dot(direction);
    sds_point projection = a;
    int where = -1;
    if (squaredLength > 0) {
        projection = a + (b - a) * (direction.Dot(p - a) / squaredLength);
        const auto axis = DominantAxis(b - a);
        where = (projection - a).*axis * (projection - b).*axis <= 0 ? 1 : 0;
    }
    if (distance)
        *distance = Distance3D(p, projection);
    if (foot)
        *foot = projection;
    return where;
}

void ReflectThroughPoint(const sds_point& p, const sds_point& centre, sds_point& out)
{
    const double z = 2 * centre.z - p.z;
    out = Distance2D(p, centre) < kFineTolerance ? centre : 2 * centre - p;
    out.z = z;
}

void MirrorAboutLine(const sds_point& p, const sds_point& a, const sds_point& b, sds_point& out)
{
    sds_point foot = a;
    if (Distance2D(a, b) >= kFineTolerance)
        PerpendicularFoot(InPlan(p), InPlan(a), InPlan(b), foot);
    else if (std::abs(a.z - b.z) < kFineTolerance)
        return;
    foot.z = p.z;
    ReflectThroughPoint(p, foot, out);
}
