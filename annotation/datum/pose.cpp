/*
 * Works out where a symbol stands and which way it points for a given cursor. PoseAt picks the
 * PoseOn overload for the attached element; each finds the foot on that element and the angle away
 * from it, and TransformOf turns the two into the matrix that moves the symbol there. Only a
 * segment uses the symbol's height, for the line that extends it.
 */
#include "annotation/datum/attachment.h"
#include "hostlib/angles.h"
#include "hostlib/geometry.h"
#include "hostlib/intersections.h"
#include "modulekit/matrix.h"

#include <algorithm>
#include <cmath>

namespace {

Pose PoseOn(const sds_point& point, const sds_point& cursor, double)
{
    return {point, sds_angle(point, cursor)};
}

// The foot lies on the ray from the centre through the cursor, or at the nearer end when that ray
// misses the arc. With radius 10 around the origin, cursor (20, 0) gives foot (10, 0) and angle 0;
// cursor (5, 0) gives the same foot and angle pi.
Pose PoseOn(const Circle& circle, const sds_point& cursor, double)
{
    sds_point foot = sds_polar(circle.centre, sds_angle(circle.centre, cursor), circle.radius);
    if (const auto& arc = circle.arc;
        arc && ArcPointTest(foot, circle.centre, circle.radius, arc->start, arc->end) != kPlaceOnArc) {
        const sds_point start = sds_polar(circle.centre, arc->start, circle.radius);
        const sds_point end = sds_polar(circle.centre, arc->end, circle.radius);
        foot = sds_distance(cursor, start) < sds_distance(cursor, end) ? start : end;
    }
    const bool isOutside = Distance2D(circle.centre, cursor) > circle.radius;
    return {foot, isOutside ? sds_angle(circle.centre, foot) : sds_angle(foot, circle.centre)};
}

// Square to the curve: along its normal at the foot, outwards from outside and inwards from inside.
Pose PoseOn(const Ellipse& ellipse, const sds_point& cursor, double)
{
    const double parameter = NearestParameter(ellipse, cursor);
    const sds_point& x = ellipse.xAxis;
    const sds_point& y = ellipse.yAxis;
    const sds_point tangent = -std::sin(parameter) * x + std::cos(parameter) * y;
    const double turn = x.x * y.y - x.y * y.x; // negative where the block mirrors it
    // The tangent runs counterclockwise when turn is positive, so outwards is a quarter turn to
    // its right, else to its left. Axes (4, 0) and (0, 2) at parameter 0 give a tangent at 90
    // degrees and outwards at 0.
    const double outwards = std::atan2(tangent.y, tangent.x) + (turn > 0 ? -kPi / 2 : kPi / 2);

    // The cursor in the circle's own axes, where the curve is the unit circle.
    const sds_point offset = cursor - ellipse.centre;
    // Solves offset = along * x + across * y, so the axes must not be parallel. With the axes (4,
    // 0) and (0, 2), offset (6, 0) gives along 1.5 and across 0, which is outside.
    const double along = (offset.x * y.y - offset.y * y.x) / turn;
    const double across = (x.x * offset.y - x.y * offset.x) / turn;
    const bool isOutside = std::hypot(along, across) > 1;
    return {PointAt(ellipse, parameter), isOutside ? outwards : outwards + kPi};
}

Pose PoseOn(const Segment& segment, const sds_point& cursor, double symbolHeight)
{
    Pose pose;
    // The foot is taken on the endless line, so it may lie beyond either end.
    PerpendicularFoot(cursor, segment.start, segment.end, pose.foot);
    // A cursor on the line gives no direction, and the symbol must not lie along its element.
    pose.angle = IsSamePoint(InPlan(pose.foot), InPlan(cursor))
                     ? sds_angle(segment.start, segment.end) + kPi / 2
                     : sds_angle(pose.foot, cursor);

    const double toStart = sds_distance(pose.foot, segment.start);
    const double toEnd = sds_distance(pose.foot, segment.end);
    // A foot within the segment is never farther from an end than the segment is long. For (0, 0)
    // to (10, 0) with foot (14, 0) and height 3, the distances are 14 and 4, and the extension
    // runs from (10, 0) for 4 + 6 units to (20, 0).
    if (std::max(toStart, toEnd) > sds_distance(segment.start, segment.end) + kPointTolerance) {
        const sds_point& nearEnd = toEnd > toStart ? segment.start : segment.end;
        const double length = std::min(toStart, toEnd) + 2 * symbolHeight;
        pose.extension = {nearEnd, sds_polar(nearEnd, sds_angle(nearEnd, pose.foot), length)};
    }
    return pose;
}

} // namespace

Pose PoseAt(const Attachment& attachment, const sds_point& cursor, double symbolHeight)
{
    return std::visit([&](const auto& element) { return PoseOn(element, cursor, symbolHeight); }, attachment);
}

sds_matrix TransformOf(const Pose& pose)
{
    // The symbol is turned about its origin before it is moved, so the origin lands on the foot.
    sds_matrix transform = kIdentityMatrix;
    RotateMatrix(transform, Axis::Z, pose.angle);
    TranslateMatrix(transform, pose.foot);
    return transform;
}
