/*
 * Measures directions and slopes between points, and brings angles into one turn so that they can
 * be compared. The normalising functions rewrite the caller's variable, whereas the comparisons
 * work on copies. Sweeps are first tested for a whole turn, because normalising would make their
 * two ends coincide.
 */
#include "hostlib/angles.h"

#include "hostlib/geometry.h"

#include <cmath>

namespace {

// About 3e-9 more than half of pi, so compare it with a tolerance.
constexpr double kStraightUp = 1.57079633;

// False, and the angle 0, when it is too large or no proper number.
bool BringIntoTurn(double& angle, double turn)
{
    // The limit also bounds the loops below, which subtract instead of dividing.
    if (!IsNormalDouble(angle) || std::abs(angle) > 1000000.0) {
        angle = 0;
        return false;
    }
    // Big strides first. With a turn of 2 pi, 1000000 drops to 371681.5 in one step and to about
    // 973.6 in 59 more, which leaves 154 single turns for the last loop.
    for (const double turns : {turn * 100000, turn * 1000}) {
        while (std::abs(angle) > turns)
            angle -= std::copysign(turns, angle);
    }
    while (angle + kFineTolerance < 0)
        angle += turn;
    // A full turn stays a full turn and does not become 0, and values within the tolerance outside
    // the range are left alone.
    while (angle - kFineTolerance >= turn)
        angle -= turn;
    return true;
}

} // namespace

double AngleXY(const sds_point& a, const sds_point& b)
{
    return sds_angle(a, b);
}

double AngleXZ(const sds_point& a, const sds_point& b)
{
    return sds_angle({a.x, a.z}, {b.x, b.z});
}

double AngleYZ(const sds_point& a, const sds_point& b)
{
    return sds_angle({a.y, a.z}, {b.y, b.z});
}

double AngleZY(const sds_point& a, const sds_point& b)
{
    return sds_angle({a.z, a.y}, {b.z, b.y});
}

double ElevationAngle(const sds_point& a, const sds_point& b)
{
    // Straight down is the answer when b lies directly below a, and also when the two points
    // coincide.
    return Distance2D(a, b) <= kPointTolerance && b.z <= a.z ? -kStraightUp : ElevationAngleUp(a, b);
}

double ElevationAngleUp(const sds_point& a, const sds_point& b)
{
    const double run = Distance2D(a, b);
    return run > kPointTolerance ? std::atan((b.z - a.z) / run) : kStraightUp;
}

double Atan2Safe(double y, double x)
{
    constexpr double kTiny = 1e-300;
    const bool noX = std::abs(x) < kTiny;
    const bool noY = std::abs(y) < kTiny;
    if (noX && noY)
        return 0;
    // Here y / x would pass 1e300 and might overflow. For y = 1e200 and x = 1e-150 the logarithms
    // differ by 350, so the answer is a quarter turn.
    if (noX || (!noY && std::log10(std::abs(y)) - std::log10(std::abs(x)) > 300))
        return y > 0 ? kCoarseHalfPi : -kCoarseHalfPi;

    const double angle = std::atan(y / x);
    // atan covers only the right half-plane, so the left half is moved by half a turn: y = 1, x =
    // -1 gives -0.785 + 3.142 = 2.356.
    if (x < 0)
        return y < 0 ? angle - kCoarsePi : angle + kCoarsePi;
    return angle;
}

double NormalizeAngle(double& angle)
{
    angle = std::fmod(angle, kCoarseTwoPi);
    if (angle < 0)
        angle += kCoarseTwoPi;
    // A tiny negative angle has been rounded up to a whole turn, and an infinite one has become NaN.
    if (!(angle < kCoarseTwoPi))
        angle = 0;
    return angle;
}

void NormalizeDegrees(double& degrees)
{
    if (!std::isfinite(degrees)) {
        degrees = 0;
    } else if (std::abs(degrees) > 360) {
        const double rest = std::fmod(degrees, 360);
        // A multiple of 360 ends as one full turn, not as 0: 720 becomes 360, -720 becomes -360,
        // and 725 becomes 5.
        degrees = rest == 0 ? std::copysign(360, degrees) : rest;
    }
}

void NormalizeAnglePair(double& first, double* second, double turn)
{
    // With first = 6 and second = 1, second becomes 7.283. If `first` is unusable it becomes 0 and
    // `second` is not touched.
    if (BringIntoTurn(first, turn) && second && BringIntoTurn(*second, turn) && *second < first)
        *second += turn;
}

bool AnglesEqual(double a, double b)
{
    // The tolerance is relative to b, except near zero, where a quotient would say nothing and the
    // plain size is compared.
    const auto matches = [b](double candidate) {
        return (std::abs(b) <= kFineTolerance && std::abs(candidate) < kFineTolerance) ||
               (b != 0 && std::abs(candidate / b - 1) < kFineTolerance);
    };
    return matches(a) || matches(a + kTwoPi) || matches(a - kTwoPi);
}

bool IsWholeTurn(double start, double end)
{
    return std::isfinite(end - start) && end - start + kFineTolerance >= kTwoPi;
}

bool IsAngleBetween(double angle, double start, double end)
{
    if (IsWholeTurn(start, end))
        return true;
    // End and angle are both moved into the turn that begins at start, so one comparison suffices.
    // For a sweep from 5 to 1, end becomes 7.283; the angle 0.5 becomes 6.783 and is inside, 2
    // becomes 8.283 and is not.
    NormalizeAnglePair(start, &end);
    NormalizeAnglePair(start, &angle);
    return angle <= end;
}

bool AngleInArc(double angle, double start, double end)
{
    constexpr double kSlack = 0.01;
    if (IsWholeTurn(start, end))
        return true;
    NormalizeAngle(angle);
    NormalizeAngle(start);
    NormalizeAngle(end);
    if (std::abs(angle - start) < kSlack || std::abs(angle - end) < kSlack)
        return true;
    // When start is greater than end the arc passes through angle 0, and being beyond either one
    // is enough.
    return start <= end ? start < angle && angle < end : start < angle || angle < end;
}
