/*
 * Works out how a circle or arc appears once a matrix has carried it into the world, and finds
 * points on the result. DrawnCircle keeps a circle while it still looks round in plan; otherwise
 * it gives an ellipse with two carried radii, which need not be square to each other. PointAt and
 * NearestParameter address that ellipse by its parameter, not by the angle about its centre.
 */
#include "annotation/datum/attachment.h"
#include "hostlib/angles.h"
#include "hostlib/geometry.h"
#include "modulekit/matrix.h"

#include <algorithm>
#include <cmath>

namespace {

// How finely the curve is searched before the nearest point is narrowed down.
constexpr int kSearchSteps = 720;
// Each step keeps about 0.618 of the interval, so 80 steps shrink it by a factor of roughly 10 to
// the power 17.
constexpr int kNarrowingSteps = 80;
constexpr int kNewtonSteps = 4;
constexpr double kGoldenRatio = 0.6180339887498949;

double PlanLength(const sds_point& v)
{
    return std::hypot(v.x, v.y);
}

// Whether the plan view shows the circle as a circle.
bool IsRound(const sds_point& xAxis, const sds_point& yAxis)
{
    const double x = PlanLength(xAxis);
    const double y = PlanLength(yAxis);
    // Both tests scale with the axes, so the size of the circle does not matter. Axes of 10 and 5
    // fail the first; equal axes that are skewed fail the second.
    return std::abs(x - y) <= kFineTolerance * std::max(x, y) &&
           std::abs(xAxis.x * yAxis.x + xAxis.y * yAxis.y) <= kFineTolerance * x * y;
}

} // namespace

std::variant<Circle, Ellipse> DrawnCircle(const Circle& own, const sds_matrix& toWorld)
{
    const sds_point centre = TransformPoint(toWorld, own.centre);
    // Taking the difference of two carried points drops the matrix's translation and leaves a pure
    // direction and length.
    const sds_point xAxis = TransformPoint(toWorld, own.centre + sds_point{own.radius}) - centre;
    const sds_point yAxis = TransformPoint(toWorld, own.centre + sds_point{0, own.radius}) - centre;
    // The arc's angles serve unchanged as parameters: the matrix carries the point at angle t to
    // cos t times one axis plus sin t times the other. This holds under mirroring too, so nothing
    // is swapped here.
    if (!IsRound(xAxis, yAxis))
        return Ellipse{centre, xAxis, yAxis, own.arc};

    Circle circle{centre, sds_distance(centre, centre + xAxis)};
    if (own.arc) {
        // A turned matrix shifts the angles, so each end is carried as a point and measured again
        // about the new centre.
        const auto angleInWorld = [&](double angle) {
            return sds_angle(centre, TransformPoint(toWorld, sds_polar(own.centre, angle, own.radius)));
        };
        circle.arc = {angleInWorld(own.arc->start), angleInWorld(own.arc->end)};
        // A mirroring turns the arc the other way round.
        if (toWorld[0][0] * toWorld[1][1] < toWorld[0][1] * toWorld[1][0])
            std::swap(circle.arc->start, circle.arc->end);
    }
    return circle;
}

sds_point PointAt(const Ellipse& ellipse, double parameter)
{
    return ellipse.centre + std::cos(parameter) * ellipse.xAxis + std::sin(parameter) * ellipse.yAxis;
}

double NearestParameter(const Ellipse& ellipse, const sds_point& point)
{
    double start = 0;
    double end = kTwoPi;
    const bool isArc = ellipse.arc && !IsWholeTurn(ellipse.arc->start, ellipse.arc->end);
    if (isArc) {
        start = ellipse.arc->start;
        end = ellipse.arc->end;
        NormalizeAnglePair(start, &end);
    }
    const auto distance = [&](double parameter) { return Distance2D(PointAt(ellipse, parameter), point); };

    // On a whole ellipse a step is half a degree.
    const double step = (end - start) / kSearchSteps;
    double best = start;
    for (int i = 1; i <= kSearchSteps; ++i) {
        if (const double parameter = start + i * step; distance(parameter) < distance(best))
            best = parameter;
    }
    // The distance has one least value between the neighbours of the best step.
    double low = best - step;
    double high = best + step;
    if (isArc) {
        low = std::max(low, start);
        high = std::min(high, end);
    }
    // The bounds before narrowing are kept so that Newton's steps cannot leave the valley found,
    // or the arc. On a whole ellipse they may reach one step below 0 or past a full turn.
    const double first = low;
    const double last = high;
    for (int i = 0; i < kNarrowingSteps; ++i) {
        const double lower = high - kGoldenRatio * (high - low);
        const double upper = low + kGoldenRatio * (high - low);
        if (distance(lower) < distance(upper))
            high = upper;
        else
            low = lower;
    }
    // Distances hardly differ about their least value; where the curve is square to the line from the
    // point, Newton's steps find it to the last digit.
    double parameter = (low + high) / 2;
    for (int i = 0; i < kNewtonSteps; ++i) {
        const sds_point offset = PointAt(ellipse, parameter) - point;
        const sds_point tangent = -std::sin(parameter) * ellipse.xAxis + std::cos(parameter) * ellipse.yAxis;
        const sds_point inwards = ellipse.centre - PointAt(ellipse, parameter);
        const double slope = offset.x * tangent.x + offset.y * tangent.y;
        // Slope and bend are half the first and second derivatives of the squared plan distance;
        // the curve's own second derivative points from the curve to the centre.
        const double bend =
            tangent.x * tangent.x + tangent.y * tangent.y + offset.x * inwards.x + offset.y * inwards.y;
        // Without a positive bend the step would divide by zero or head away from the least
        // distance.
        if (bend <= 0)
            break;
        parameter = std::clamp(parameter - slope / bend, first, last);
    }
    return parameter;
}
