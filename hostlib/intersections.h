// Where lines, circles and arcs meet, and how a point lies to an arc. Arcs run counter-clockwise.
#pragma once

#include "hostlib/geometry.h"

// The functions that say where the points lie answer kNoIntersection or a sum of these bits.
constexpr int kNoIntersection = -1;
constexpr int kPoint1OnFirst = 1;
constexpr int kPoint1OnSecond = 2;
constexpr int kPoint2OnFirst = 4;
constexpr int kPoint2OnSecond = 8;

// Marks a coordinate that was not computed.
constexpr double kNotSet = 1e-10;

// The endless lines' crossing in XY, with an interpolated Z. Its tolerances for parallel lines and for the
// ends of the segments are those of geometry of unit size; for smaller geometry they shrink in proportion.
int LineLineIntersect(const sds_point& a1, const sds_point& a2, const sds_point& b1, const sds_point& b2,
                      sds_point& out);
bool SegmentsIntersect(const sds_point& a1, const sds_point& a2, const sds_point& b1, const sds_point& b2,
                       sds_point& out);

// The line is the first element. The first of the two gives the arc 0.01 more at each end.
int LineArcIntersect(const sds_point& a, const sds_point& b, const sds_point& centre, double radius,
                     double start, double end, sds_point& out1, sds_point& out2);
int LineArcIntersectSweep(const sds_point& a, const sds_point& b, const sds_point& centre, double radius,
                          double start, double end, sds_point& out1, sds_point& out2);
// out1 lies to the left of the direction from c1 to c2.
int ArcArcIntersect(const sds_point& c1, double r1, double start1, double end1, const sds_point& c2,
                    double r2, double start2, double end2, sds_point& out1, sds_point& out2);
// Two entities, each a LINE or an ARC; a line is always the first element.
int IntersectCurves(const sds_name& entity1, const sds_name& entity2, sds_point& out1, sds_point& out2);

// The number of points. With `check` only those count that lie on the segment and on the arc.
int LineCircleIntersect(const sds_point& p1, const sds_point& p2, const sds_point& centre, double radius,
                        double start, double end, bool check, sds_point& out1, sds_point& out2);
// The number of real roots.
int SolveQuadratic(double a, double b, double c, double& x1, double& x2);

// From the start of the first LINE, at right angles to it, to the second; 0 when that never meets it.
double LineToLineDistance(const sds_name& line1, const sds_name& line2);

enum ArcPlace : int {
    kPlaceInsideCircle = -1,
    kPlaceOffArc = 0, // on the rest of the circle, or out of its plane
    kPlaceOnArc = 1,
    kPlaceOutsideCircle = 2,
};

// The first gives the arc 0.01 more at each end, the second 0.001.
ArcPlace PointOnArc(const sds_point& p, const sds_point& centre, double radius, double start, double end);
ArcPlace ArcPointTest(const sds_point& p, const sds_point& centre, double radius, double start, double end);

// The box in XY; the outputs keep their Z.
void ArcExtents(const sds_point& centre, double radius, double start, double end, sds_point& min,
                sds_point& max);
