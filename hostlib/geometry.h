// Arithmetic on points, distances, tolerant comparisons, and how a point lies to a line, triangle or circle.
#pragma once

#include "hostlib/angles.h"

// ---- Arithmetic ------------------------------------------------------------------------------------------

constexpr sds_point operator+(const sds_point& a, const sds_point& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr sds_point operator-(const sds_point& a, const sds_point& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr sds_point operator*(const sds_point& p, double factor)
{
    return {p.x * factor, p.y * factor, p.z * factor};
}

constexpr sds_point operator*(double factor, const sds_point& p)
{
    return p * factor;
}

// The point at Z 0.
constexpr sds_point InPlan(const sds_point& p)
{
    return {p.x, p.y, 0};
}

// These answer RTNORM; the last two RTERROR for a divisor or a length of at most 1e-7.
int PointAdd(const sds_point& a, const sds_point& b, sds_point& out);
int PointSub(const sds_point& a, const sds_point& b, sds_point& out);
int PointScale(const sds_point& p, double factor, sds_point& out);
int PointDivide(const sds_point& p, double divisor, sds_point& out);
int UnitVector(const sds_point& from, const sds_point& to, sds_point& out);

void CrossProduct(const sds_point& u, const sds_point& v, sds_point& out);
void MidPoint(const sds_point& a, const sds_point& b, sds_point& out);
// These answer 1.
int GetMidPoint(const sds_point& a, const sds_point& b, sds_point& out);
int Polar3D(const sds_point& base, double azimuth, double elevation, double distance, sds_point& out);
// The step from a to b divided by a scale for each axis. 1, or 0 with the output unchanged for a scale of 0.
int PointRatio(const sds_point& a, const sds_point& b, double sx, double sy, double sz, sds_point& out);

// ---- Distances and comparisons ---------------------------------------------------------------------------

constexpr double kPointTolerance = 0.001;

double Distance3D(const sds_point& a, const sds_point& b);
double Distance2D(const sds_point& a, const sds_point& b);

// Nearer than kPointTolerance: as the crow flies, and along each axis.
bool IsSamePoint(const sds_point& p, const sds_point& q);
bool IsSamePoint3(const sds_point& p, const sds_point& q);
// Within one part in ten million of the second value.
bool IsEqualRelative(double a, double b);
bool PointsEqualRelative(const sds_point& p, const sds_point& q);

// Zero, or a finite number that is not denormal.
bool IsNormalDouble(double value);
void RoundHalfAway(double& value);

// The coordinate in which a direction is largest; X wins no tie against Y, and Z wins none.
double sds_point::*DominantAxis(const sds_point& direction);
// Whether q1-q2 runs the way of p1-p2, and whether it runs either way, along the dominant axis of p1-p2.
bool SameDirection(const sds_point& p1, const sds_point& p2, const sds_point& q1, const sds_point& q2);
bool AxisSignTest(const sds_point& p1, const sds_point& p2, const sds_point& q1, const sds_point& q2);

void PrintPoint(const sds_point& p);

// ---- Points and lines ------------------------------------------------------------------------------------

// Whether the detour from a to b through p is less than 0.00001, than 0.0001 and than the tolerance.
bool IsPointOnSegment(const sds_point& a, const sds_point& b, const sds_point& p);
bool IsPointOnSegmentFine(const sds_point& a, const sds_point& b, const sds_point& p);
bool IsPointOnSegment3D(const sds_point& p, const sds_point& a, const sds_point& b, double tolerance);
bool IsCollinear3(const sds_point& a, const sds_point& b, const sds_point& c);
bool IsPointInRect(const sds_point& corner1, const sds_point& corner2, const sds_point& p);
bool IsCounterClockwise(const sds_point& a, const sds_point& b, const sds_point& c);

// 1 when p is to the right of a-b or straight behind a, -1 when it is to the left or straight ahead.
int TurnSide(const sds_point& p, const sds_point& a, const sds_point& b);
// -1 to the right, else 1.
int SideOfLine(const sds_point& p, const sds_point& a, const sds_point& b);
// 1 to the right, -1 to the left, 0 on the line.
int SideOfLine2(const sds_point& p, const sds_point& a, const sds_point& b);
// 1 to the right of a LINE, -1 to its left. For an ARC, -1 inside its circle and else the side of its chord.
int SideOfCurve(const sds_name& entity, const sds_point& p);

// How long a constructed perpendicular is drawn before it is crossed with a line.
constexpr double kPerpendicularLength = 100.0;

// Whether the foot lies between a and b. On a segment of no length the foot is a, and the answer false.
bool PerpendicularFoot(const sds_point& p, const sds_point& a, const sds_point& b, sds_point& foot);
// Whether there is a foot on the endless line; else it is a.
bool PerpendicularFootInters(const sds_point& p, const sds_point& a, const sds_point& b, sds_point& foot);
// 1 when the foot lies between a and b, 0 when not, -1 when they are one point. Either output may be null.
int PointLineDistance3D(const sds_point& p, const sds_point& a, const sds_point& b, double* distance,
                        sds_point* foot);

void ReflectThroughPoint(const sds_point& p, const sds_point& centre, sds_point& out);
// In XY, keeping the Z of p. Nothing is written when a and b are one point.
void MirrorAboutLine(const sds_point& p, const sds_point& a, const sds_point& b, sds_point& out);

// ---- Triangles and circles -------------------------------------------------------------------------------

// Answers the radius and leaves the centre's Z alone. 0, with the centre unchanged, for points on one line.
double CircumCircle2D(const sds_point& a, const sds_point& b, const sds_point& c, sds_point& centre);
// These answer whether there is such a point.
bool CircleCentreFrom3Points(const sds_point& p1, const sds_point& p2, const sds_point& p3,
                             sds_point& centre);
bool TriangleCentroid(const sds_point& a, const sds_point& b, const sds_point& c, sds_point& out);
bool TriangleCentroid2(const sds_point& a, const sds_point& b, const sds_point& c, sds_point& out);
bool Orthocentre(const sds_point& a, const sds_point& b, const sds_point& c, sds_point& out);
// 1 inside, -1 outside, 0 where TurnSide cannot tell.
int IsPointInTriangle(const sds_point& p, const sds_point& a, const sds_point& b, const sds_point& c);
// The bulge of the arc from a to b whose middle is p.
double BulgeFromMidPoint(const sds_point& a, const sds_point& b, const sds_point& p);
