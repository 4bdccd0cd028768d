// What a datum symbol stands on, and where it stands for a position of the cursor. All in world coordinates.
#pragma once

#include "host/include/sds.h"

#include <optional>
#include <variant>

struct Segment {
    sds_point start;
    sds_point end;
};

// A circle, or an arc of it that runs anticlockwise from the start angle to the end angle.
struct Circle {
    struct Span {
        double start;
        double end;
    };

    sds_point centre;
    double radius;
    std::optional<Span> arc = {};
};

// A circle or an arc of it as a block that is scaled unevenly draws it. The point at parameter t lies at
// centre + cos t * xAxis + sin t * yAxis; an arc runs from the start parameter to the end one as t rises.
struct Ellipse {
    sds_point centre;
    sds_point xAxis;
    sds_point yAxis;
    std::optional<Circle::Span> arc = {};
};

// A free point, a straight element or a curved one.
using Attachment = std::variant<sds_point, Segment, Circle, Ellipse>;

// The circle or arc as it is drawn under the transform, which may turn, scale and mirror it; the arc is that
// of the circle's own angles.
std::variant<Circle, Ellipse> DrawnCircle(const Circle& own, const sds_matrix& toWorld);
// The parameter of the point of the ellipse, or of its arc, that is nearest to the point.
double NearestParameter(const Ellipse& ellipse, const sds_point& point);
sds_point PointAt(const Ellipse& ellipse, double parameter);

struct Pose {
    sds_point foot;
    double angle = 0;
    // From the segment's end out past the foot, when the foot lies beyond that end.
    std::optional<Segment> extension = {};
};

// The symbol stands square on its element and points towards the cursor. On an arc, its foot stays between
// the arc's ends. The height is that of its texts
// in the drawing.
Pose PoseAt(const Attachment& attachment, const sds_point& cursor, double symbolHeight);
sds_matrix TransformOf(const Pose& pose);

// Asks for the element, or failing that for a point. Nothing when the draftsman gives up.
std::optional<Attachment> PickAttachment();
