/*
 * Measures how far a point lies from straight and bulged polyline segments, so that the picked one
 * can be found. DistanceToPolylineSegment lets ArcFromBulge sort the segment first and then takes
 * the perpendicular or the radial distance. Where the point faces no part of the segment, or no
 * arc can be built, the nearer end counts.
 */
#include "annotation/chamfer/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Nothing when p lies outside the arc's range of angles.
std::optional<double> RadialDistance(const sds_point& p, const ArcGeometry& arc)
{
    const double fromCentre = Distance2D(p, arc.centre);
    // At the centre the point has no direction to test, and the whole arc is one radius away.
    if (fromCentre <= kChamferTolerance)
        return arc.radius;
    if (IsAngleBetween(sds_angle(arc.centre, p), arc.start, arc.end))
        return std::abs(fromCentre - arc.radius);
    return std::nullopt;
}

std::optional<double> PerpendicularDistance(const sds_point& p, const sds_point& s, const sds_point& t)
{
    double distance = 0;
    sds_point foot;
    return PerpendicularFootOnSegment(p, s, t, distance, foot) == 1 ? std::optional(distance) : std::nullopt;
}

} // namespace

bool RealsEqual(double a, double b, double tolerance)
{
    // Against 100 with a tolerance of 0.01, 100.5 is equal, for 100.5 / 100 - 1 is 0.005. Near 0
    // the quotient would be useless, so a itself is tested.
    return std::abs(std::abs(b) > tolerance ? a / b - 1 : a) <= tolerance;
}

bool PointsEqual(const sds_point& p, const sds_point& q, double tolerance)
{
    const auto equal = [tolerance](double a, double b) {
        return std::abs(b) > tolerance ? std::abs(a / b - 1) < tolerance : std::abs(a) <= tolerance;
    };
    return equal(p.x, q.x) && equal(p.y, q.y) && equal(p.z, q.z);
}

int PerpendicularFootOnSegment(const sds_point& p, const sds_point& a, const sds_point& b, double& distance,
                               sds_point& foot)
{
    return PointLineDistance3D(p, a, Distance3D(a, b) > kChamferTolerance ? b : a, &distance, &foot);
}

BulgeKind ArcFromBulge(const sds_point& s, const sds_point& t, double bulge, ArcGeometry& arc)
{
    if (std::abs(bulge) <= kChamferTolerance)
        return BulgeKind::Straight;
    if (!RealsEqual(t.z, s.z, kFineTolerance))
        return BulgeKind::DifferentHeights;
    const double chord = Distance2D(s, t);
    if (chord <= kChamferTolerance)
        return BulgeKind::NoChord;

    // For s (0, 0), t (2, 0) and a bulge of 0.5 the factor is (2 - 0.5) / 4 = 0.375, so the centre
    // is (1, 0.75) and the radius 2.5 * 2 / 4 = 1.25. A negative bulge puts the centre on the
    // other side.
    const sds_point toTheLeft{s.y - t.y, t.x - s.x, 0};
    arc.centre = (s + t) * 0.5 + toTheLeft * ((1 / bulge - bulge) / 4);
    arc.radius = std::abs((1 / bulge + bulge) * chord / 4);
    // A negative bulge runs clockwise from s to t, so the ends change places to keep the arc
    // anticlockwise.
    arc.start = sds_angle(arc.centre, bulge > 0 ? s : t);
    arc.end = sds_angle(arc.centre, bulge > 0 ? t : s);
    return BulgeKind::Arc;
}

int DistanceToPolylineSegment(const sds_point& p, const sds_point& s, const sds_point& t, double bulge,
                              double& distance)
{
    ArcGeometry arc;
    std::optional<double> facing;
    if (const BulgeKind kind = ArcFromBulge(s, t, bulge, arc); kind == BulgeKind::Straight)
        facing = PerpendicularDistance(p, s, t);
    else if (kind == BulgeKind::Arc)
        facing = RadialDistance(p, arc);

    distance = facing.value_or(std::min(Distance2D(p, s), Distance2D(p, t)));
    return facing ? 0 : 1;
}
