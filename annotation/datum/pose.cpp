#include "annotation/datum/attachment.h"
#include "hostlib/geometry.h"
#include "hostlib/intersections.h"
#include "modulekit/matrix.h"

#include <algorithm>

namespace {

Pose PoseOn(const sds_point& point, const sds_point& cursor, double)
{
    return {point, sds_angle(point, cursor)};
}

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

Pose PoseOn(const Segment& segment, const sds_point& cursor, double symbolHeight)
{
    Pose pose;
    PerpendicularFoot(cursor, segment.start, segment.end, pose.foot);
    // A cursor on the line gives no direction, and the symbol must not lie along its element.
    pose.angle = IsSamePoint(InPlan(pose.foot), InPlan(cursor))
                     ? sds_angle(segment.start, segment.end) + kPi / 2
                     : sds_angle(pose.foot, cursor);

    const double toStart = sds_distance(pose.foot, segment.start);
    const double toEnd = sds_distance(pose.foot, segment.end);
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
    sds_matrix transform = kIdentityMatrix;
    RotateMatrix(transform, Axis::Z, pose.angle);
    TranslateMatrix(transform, pose.foot);
    return transform;
}
