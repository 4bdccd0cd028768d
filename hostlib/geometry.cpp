/*
 * Does arithmetic on points, measures distances, and compares values and directions. Nothing is
 * kept between calls. Two tolerances are at work: 1e-7 for divisors and ratios, and
 * kPointTolerance for the position of points. The direction tests choose one coordinate through a
 * pointer to member and compare only that one.
 */
#include "hostlib/geometry.h"

#include "hostlib/vector3d.h"

#include <algorithm>
#include <cmath>

namespace {

using Axis = double sds_point::*;

constexpr Axis kAxes[] = {&sds_point::x, &sds_point::y, &sds_point::z};
constexpr double kRelativeTolerance = 1e-7;

bool IsNegligible(double value)
{
    return std::abs(value) <= kRelativeTolerance;
}

// As DominantAxis, with every tie going to the other axis.
Axis DominantAxisOtherTies(const sds_point& direction)
{
    const Axis inPlan = std::abs(direction.x) >= std::abs(direction.y) ? &sds_point::x : &sds_point::y;
    return std::abs(direction.z) >= std::abs(direction.*inPlan) ? &sds_point::z : inPlan;
}

} // namespace

int PointAdd(const sds_point& a, const sds_point& b, sds_point& out)
{
    out = a + b;
    return RTNORM;
}

int PointSub(const sds_point& a, const sds_point& b, sds_point& out)
{
    out = a - b;
    return RTNORM;
}

int PointScale(const sds_point& p, double factor, sds_point& out)
{
    out = p * factor;
    return RTNORM;
}

int PointDivide(const sds_point& p, double divisor, sds_point& out)
{
    if (IsNegligible(divisor))
        return RTERROR;
    // Measured from the origin the step is p itself, so this divides each coordinate by the same
    // divisor.
    PointRatio({}, p, divisor, divisor, divisor, out);
    return RTNORM;
}

int UnitVector(const sds_point& from, const sds_point& to, sds_point& out)
{
    return PointDivide(to - from, Distance3D(from, to), out);
}

void CrossProduct(const sds_point& u, const sds_point& v, sds_point& out)
{
    out = CVector3d(u).Cross(v).Point();
}

void MidPoint(const sds_point& a, const sds_point& b, sds_point& out)
{
    out = (a + b) * 0.5;
}

int GetMidPoint(const sds_point& a, const sds_point& b, sds_point& out)
{
    MidPoint(a, b, out);
    return 1;
}

int PointRatio(const sds_point& a, const sds_point& b, double sx, double sy, double sz, sds_point& out)
{
    if (sx == 0 || sy == 0 || sz == 0)
        return 0;
    const sds_point step = b - a;
    out = {step.x / sx, step.y / sy, step.z / sz};
    return 1;
}

int Polar3D(const sds_point& base, double azimuth, double elevation, double distance, sds_point& out)
{
    // The share of the distance that stays in plan: 1 at elevation 0, practically none straight
    // up.
    const double level = std::cos(elevation);
    out = base +
          distance * sds_point{std::cos(azimuth) * level, std::sin(azimuth) * level, std::sin(elevation)};
    return 1;
}

double Distance3D(const sds_point& a, const sds_point& b)
{
    return VectorDistance(a, b);
}

double Distance2D(const sds_point& a, const sds_point& b)
{
    return Distance3D(InPlan(a), InPlan(b));
}

bool IsSamePoint(const sds_point& p, const sds_point& q)
{
    return sds_distance(p, q) < kPointTolerance;
}

// Looser than IsSamePoint at a slant: offsets of 0.0008 in X and Y pass here, while their distance
// of about 0.00113 fails there.
bool IsSamePoint3(const sds_point& p, const sds_point& q)
{
    return CVector3d(p).IsEqual(q, kPointTolerance);
}

bool IsEqualRelative(double a, double b)
{
    // Dividing by a b near 0 would tell nothing, so a must then be negligible itself. For 5 and 4
    // the ratio less 1 is 0.25, so they differ.
    return IsNegligible(IsNegligible(b) ? a : a / b - 1);
}

bool PointsEqualRelative(const sds_point& p, const sds_point& q)
{
    return std::ranges::all_of(kAxes, [&](Axis axis) {
        return IsNegligible(q.*axis) ? IsNegligible(p.*axis)
                                     : std::abs(p.*axis / q.*axis - 1) < kRelativeTolerance;
    });
}

bool IsNormalDouble(double value)
{
    return value == 0 || std::isnormal(value);
}

void RoundHalfAway(double& value)
{
    // 2.5 becomes 3 and -2.5 becomes -3.
    value = std::round(value);
}

Axis DominantAxis(const sds_point& direction)
{
    // For (3,4,4) Y beats X, and Z, being only equal to it, does not replace it.
    const Axis inPlan = std::abs(direction.x) <= std::abs(direction.y) ? &sds_point::y : &sds_point::x;
    return std::abs(direction.z) > std::abs(direction.*inPlan) ? &sds_point::z : inPlan;
}

bool SameDirection(const sds_point& p1, const sds_point& p2, const sds_point& q1, const sds_point& q2)
{
    const Axis axis = DominantAxis(p2 - p1);
    // A p1-p2 of no length gives a product of 0 and so false.
    return (p2 - p1).*axis * (q2 - q1).*axis > 0;
}

bool AxisSignTest(const sds_point& p1, const sds_point& p2, const sds_point& q1, const sds_point& q2)
{
    const Axis axis = DominantAxisOtherTies(p2 - p1);
    // On a tie the two halves look at different coordinates: for a p1-p2 of (1,1,0) the same way
    // is judged by Y and the opposite way by X.
    return SameDirection(p1, p2, q1, q2) || (p2 - p1).*axis * (q1 - q2).*axis > 0;
}

void PrintPoint(const sds_point& p)
{
    sds_printf("\n%f,%f,%f", p.x, p.y, p.z);
}
