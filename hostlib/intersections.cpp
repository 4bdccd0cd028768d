/*
 * Finds where lines, circles and arcs cross, and tells how a point lies to an arc. Most crossings
 * are worked out in plan on whole lines and circles, and the answer adds up bits that say which
 * point lies on which shape; the bits must be looked at, since points may be written with none
 * set. IntersectCurves reads two entities and hands their numbers to the function for that pair.
 * The rule for being inside a sweep is passed in as a SweepTest, so variants share one body.
 */
#include "hostlib/intersections.h"

#include "hostlib/arc_geometry.h"
#include "hostlib/entity_queries.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr sds_point kUnsetPoint{kNotSet, kNotSet, kNotSet};

using SweepTest = bool (*)(double angle, double start, double end);

// Whether the arc's sweep holds the direction of the point.
bool Faces(ArcGeometry arc, const sds_point& p, SweepTest holds)
{
    if (IsWholeTurn(arc.start, arc.end))
        return true;
    double angle = Atan2Safe(p.y - arc.centre.y, p.x - arc.centre.x);
    // Plain comparisons work only once the end and the direction are counted from start: a sweep
    // from 5 to 1 becomes 5 to about 7.28, and the direction 0.5 becomes about 6.78. The arc is a
    // copy, so the caller's end does not change.
    NormalizeAnglePair(arc.start, &arc.end);
    NormalizeAnglePair(arc.start, &angle);
    return holds(angle, arc.start, arc.end);
}

bool InSweep(double angle, double start, double end)
{
    return start <= angle && angle <= end;
}

// For a point of the line a-b: whether it lies between them.
bool IsWithin(const sds_point& p, const sds_point& a, const sds_point& b, double tolerance)
{
    const auto axis = DominantAxis(InPlan(b - a));
    // The offsets from a and b have opposite signs between the two, so the product is negative
    // there, 0 at an end and positive outside. For 0 to 10, 4 gives -24 and 11 gives 11. The
    // dominant axis is used because the other may have no extent.
    return (p - a).*axis * (p - b).*axis <= tolerance;
}

// The tolerances of crossing lines, which hold for geometry of unit size and more, shrink with smaller
// geometry.
double ForSize(double tolerance, double size)
{
    return tolerance * std::min(1.0, size);
}

// As IsWithin, in squared units of the segment's dominant axis.
bool IsWithinSegment(const sds_point& p, const sds_point& a, const sds_point& b)
{
    const double span = (b - a).*DominantAxis(InPlan(b - a));
    return IsWithin(p, a, b, ForSize(kPointTolerance, span * span));
}

double HeightAt(const sds_point& p, const sds_point& a, const sds_point& b)
{
    const sds_point step = b - a;
    // Divides by the longer step in plan, so vertical and level lines need no case of their own.
    // The segment must have some length in plan; LineLineIntersect has made sure of that by its
    // determinant.
    const double along = std::abs(step.y) <= std::abs(step.x) ? (p.x - a.x) / step.x : (p.y - a.y) / step.y;
    return a.z + step.z * along;
}

int Bit(bool set, int bit)
{
    return set ? bit : 0;
}

sds_point TurnedLeft(const sds_point& direction)
{
    return {-direction.y, direction.x, 0};
}

int IntersectLineAndArc(const sds_point& a, const sds_point& b, const ArcGeometry& arc, SweepTest holds,
                        sds_point& out1, sds_point& out2)
{
    out1.z = out2.z = 0;
    const double radius = std::abs(arc.radius);
    double distance = 0;
    sds_point foot;
    if (radius < kFineTolerance || PointLineDistance3D(arc.centre, a, b, &distance, &foot) < 0)
        return kNoIntersection;
    const double halfChordSquared = radius * radius - distance * distance;
    // A line that misses the circle by a hair counts as touching; the root is then taken of 0 and
    // both points fall on the foot.
    if (halfChordSquared < -kFineTolerance)
        return kNoIntersection;

    sds_point halfChord;
    if (distance / radius > kFineTolerance) {
        // With radius 5 and distance 3 the half chord is 4, and the vector from centre to foot, 3
        // long, is turned and scaled by 4/3.
        halfChord = TurnedLeft(foot - arc.centre) * (std::sqrt(std::max(halfChordSquared, 0.0)) / distance);
    } else {
        // Through the centre, the vector to the foot is too short to give a direction, so the
        // line's own angle is used with the whole radius.
        foot = arc.centre;
        halfChord = sds_polar({}, sds_angle(a, b), radius);
    }
    out1 = InPlan(foot + halfChord);
    out2 = InPlan(foot - halfChord);
    return Bit(IsWithin(out1, a, b, 0), kPoint1OnFirst) + Bit(Faces(arc, out1, holds), kPoint1OnSecond) +
           Bit(IsWithin(out2, a, b, 0), kPoint2OnFirst) + Bit(Faces(arc, out2, holds), kPoint2OnSecond);
}

// An entity that cannot be read has no radius, and so meets nothing.
ArcGeometry ReadArc(const sds_name& entity)
{
    return ReadArcGeometry(entity).value_or(ArcGeometry{});
}

bool IsVertical(const sds_point& p1, const sds_point& p2)
{
    return std::abs(p1.x - p2.x) < kPointTolerance;
}

// The number of points that the endless line shares with the circle; a single one is given twice.
int CrossCircle(const sds_point& p1, const sds_point& p2, const sds_point& centre, double radius,
                sds_point& first, sds_point& second)
{
    const auto square = [](double value) { return value * value; };
    // A vertical line has no slope, so x is fixed and the quadratic is in y: for x 3 and a circle
    // of radius 5 about the origin it is y * y - 16 = 0.
    if (IsVertical(p1, p2)) {
        first.x = second.x = p1.x;
        return SolveQuadratic(1, -2 * centre.y, square(centre.y) - square(radius) + square(p1.x - centre.x),
                              first.y, second.y);
    }
    const double slope = (p2.y - p1.y) / (p2.x - p1.x);
    const double intercept = (p1.y * p2.x - p2.y * p1.x) / (p2.x - p1.x);
    const int count =
        SolveQuadratic(square(slope) + 1, 2 * (slope * (intercept - centre.y) - centre.x),
                       square(intercept - centre.y) + square(centre.x) - square(radius), first.x, second.x);
    first.y = slope * first.x + intercept;
    second.y = slope * second.x + intercept;
    return count;
}

ArcPlace PlaceOf(const sds_point& p, const ArcGeometry& arc, SweepTest holds)
{
    if (std::abs(p.z - arc.centre.z) > kPointTolerance) {
        sds_printf("\n Not Plan!!");
        return kPlaceOffArc;
    }
    const double distance = Distance2D(p, arc.centre);
    if (std::abs(distance - arc.radius) < kPointTolerance)
        return holds(sds_angle(arc.centre, p), arc.start, arc.end) ? kPlaceOnArc : kPlaceOffArc;
    return distance > arc.radius ? kPlaceOutsideCircle : kPlaceInsideCircle;
}

bool InNarrowSweep(double angle, double start, double end)
{
    constexpr double kSlack = 0.001;
    if (start < 0)
        start += kCoarseTwoPi;
    else if (start > kCoarseTwoPi)
        start -= kCoarseTwoPi;
    // A sweep through angle 0 gets its end raised by a turn, and the direction is tried a turn up
    // and down to match: from 5 to 1, the direction 0.5 passes as about 6.78.
    if (end < start)
        end += kCoarseTwoPi;
    const auto inside = [=](double candidate) { return start < candidate && candidate < end; };
    return inside(angle) || inside(angle + kCoarseTwoPi) || inside(angle - kCoarseTwoPi) ||
           std::abs(angle - start) < kSlack || std::abs(angle - end) < kSlack;
}

} // namespace

int LineLineIntersect(const sds_point& a1, const sds_point& a2, const sds_point& b1, const sds_point& b2,
                      sds_point& out)
{
    const sds_point da = a2 - a1;
    const sds_point db = b2 - b1;
    const double determinant = db.y * da.x - da.y * db.x;
    const double size = std::hypot(da.x, da.y) * std::hypot(db.x, db.y);
    // The determinant is the product of the two lengths and the sine of the angle between them. A
    // segment of no length makes the tolerance 0 as well, and 0 is not below 0, hence the separate
    // test.
    if (determinant == 0 || std::abs(determinant) < ForSize(kPointTolerance, size))
        return kNoIntersection;

    sds_point crossing;
    crossing.x = (db.y * da.x * b1.x - da.y * db.x * a1.x - (b1.y - a1.y) * db.x * da.x) / determinant;
    crossing.y = std::abs(da.x) <= std::abs(db.x) ? b1.y + (crossing.x - b1.x) * db.y / db.x
                                                  : a1.y + (crossing.x - a1.x) * da.y / da.x;
    const int where = Bit(IsWithinSegment(crossing, a1, a2), kPoint1OnFirst) +
                      Bit(IsWithinSegment(crossing, b1, b2), kPoint1OnSecond);
    // A crossing on the first segment alone takes its Z from there; on both or on neither, it
    // comes from the second line. out is written last, so it may be one of the input points.
    crossing.z = where == kPoint1OnFirst ? HeightAt(crossing, a1, a2) : HeightAt(crossing, b1, b2);
    out = crossing;
    return where;
}

bool SegmentsIntersect(const sds_point& a1, const sds_point& a2, const sds_point& b1, const sds_point& b2,
                       sds_point& out)
{
    return sds_inters(a1, a2, b1, b2, true, out) == RTNORM;
}

int LineArcIntersect(const sds_point& a, const sds_point& b, const sds_point& centre, double radius,
                     double start, double end, sds_point& out1, sds_point& out2)
{
    return IntersectLineAndArc(a, b, {centre, radius, start, end}, AngleInArc, out1, out2);
}

int LineArcIntersectSweep(const sds_point& a, const sds_point& b, const sds_point& centre, double radius,
                          double start, double end, sds_point& out1, sds_point& out2)
{
    return IntersectLineAndArc(a, b, {centre, radius, start, end}, InSweep, out1, out2);
}

int ArcArcIntersect(const sds_point& c1, double r1, double start1, double end1, const sds_point& c2,
                    double r2, double start2, double end2, sds_point& out1, sds_point& out2)
{
    out1.z = out2.z = c2.z;
    r1 = std::abs(r1);
    r2 = std::abs(r2);
    const double gap = Distance2D(c1, c2);
    // Also turns away circles about one centre, which would leave no direction to step in.
    if (std::min({r1, r2, gap}) < kFineTolerance || gap - kFineTolerance > r1 + r2 ||
        gap + kFineTolerance < std::abs(r1 - r2))
        return kNoIntersection;
    // The law of cosines at c1, factored. Radii of 5 with a gap of 6 give 6 * 16 / 60 - 1 = 0.6,
    // so the chord crosses the gap 3 from c1 and the points lie 4 to either side.
    const double cosine = (gap + r1 - r2) * (gap + r1 + r2) / (2 * gap * r1) - 1;
    if (std::abs(cosine) > 1 + kFineTolerance)
        return kNoIntersection;

    const double along = cosine * r1;
    const sds_point step = InPlan(c2 - c1);
    const sds_point middle = sds_point{c1.x, c1.y, c2.z} + step * (along / gap);
    const sds_point halfChord = TurnedLeft(step) * (std::sqrt(std::max(r1 * r1 - along * along, 0.0)) / gap);
    out1 = middle + halfChord;
    out2 = middle - halfChord;

    const ArcGeometry first{c1, r1, start1, end1};
    const ArcGeometry second{c2, r2, start2, end2};
    return Bit(Faces(first, out1, InSweep), kPoint1OnFirst) +
           Bit(Faces(second, out1, InSweep), kPoint1OnSecond) +
           Bit(Faces(first, out2, InSweep), kPoint2OnFirst) +
           Bit(Faces(second, out2, InSweep), kPoint2OnSecond);
}

int IntersectCurves(const sds_name& entity1, const sds_name& entity2, sds_point& out1, sds_point& out2)
{
    out1 = out2 = kUnsetPoint;
    sds_point a1, a2, b1, b2;
    const bool firstIsLine =
        GetLineOrArcKind(entity1) == kKindLine && GetLineEndPoints(entity1, a1, a2) == RTNORM;
    const bool secondIsLine =
        GetLineOrArcKind(entity2) == kKindLine && GetLineEndPoints(entity2, b1, b2) == RTNORM;
    if (firstIsLine && secondIsLine)
        return LineLineIntersect(a1, a2, b1, b2, out1);
    if (firstIsLine)
        return IntersectLineAndArc(a1, a2, ReadArc(entity2), AngleInArc, out1, out2);
    // The line is passed as the first shape, so the bits for the first stand for entity2 here.
    if (secondIsLine)
        return IntersectLineAndArc(b1, b2, ReadArc(entity1), AngleInArc, out1, out2);
    const ArcGeometry a = ReadArc(entity1);
    const ArcGeometry b = ReadArc(entity2);
    return ArcArcIntersect(a.centre, a.radius, a.start, a.end, b.centre, b.radius, b.start, b.end, out1,
                           out2);
}

int LineCircleIntersect(const sds_point& p1, const sds_point& p2, const sds_point& centre, double radius,
                        double start, double end, bool check, sds_point& out1, sds_point& out2)
{
    sds_point first = kUnsetPoint;
    sds_point second = kUnsetPoint;
    const int count = CrossCircle(p1, p2, centre, radius, first, second);
    if (count == 0)
        return 0;

    const auto valid = [&](const sds_point& p) {
        return PointOnArc(p, centre, radius, start, end) == kPlaceOnArc && IsPointOnSegmentFine(p1, p2, p);
    };
    const bool firstValid = !check || valid(first);
    const bool secondValid = !check || ((count == 2 || IsVertical(p1, p2)) && valid(second));
    if (firstValid != secondValid) {
        out1 = firstValid ? first : second;
        return 1;
    }
    // Here both points count or neither does: with both, the answer is the number of roots; with
    // neither, the outputs are marked unset.
    out1 = firstValid ? first : kUnsetPoint;
    out2 = firstValid ? second : kUnsetPoint;
    return firstValid ? count : 0;
}

int SolveQuadratic(double a, double b, double c, double& x1, double& x2)
{
    if (std::abs(a) < kFineTolerance) {
        if (std::abs(b) < kFineTolerance)
            return 0;
        x1 = x2 = -c / b;
        return 1;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return 0;
    if (discriminant < kFineTolerance) {
        x1 = x2 = -b / (2 * a);
        return 1;
    }
    // For a above 0 the larger root comes first: 1, -3, 2 gives 2 and then 1.
    x1 = (std::sqrt(discriminant) - b) / (2 * a);
    x2 = (-b - std::sqrt(discriminant)) / (2 * a);
    return 2;
}

double LineToLineDistance(const sds_name& line1, const sds_name& line2)
{
    sds_point a, b, c, d, crossing;
    if (GetLineEndPoints(line1, a, b) != RTNORM || GetLineEndPoints(line2, c, d) != RTNORM)
        return 0;
    // A perpendicular to line1 at its start is crossed with the endless line2, so the length drawn
    // does not limit the reach. An answer of 0 can mean a touch, an unread line or no crossing.
    const sds_point across = sds_polar(a, sds_angle(a, b) + kRoughHalfPi, kPerpendicularLength);
    return sds_inters(c, d, a, across, false, crossing) == RTNORM ? sds_distance(crossing, a) : 0;
}

ArcPlace PointOnArc(const sds_point& p, const sds_point& centre, double radius, double start, double end)
{
    return PlaceOf(p, {centre, radius, start, end}, AngleInArc);
}

ArcPlace ArcPointTest(const sds_point& p, const sds_point& centre, double radius, double start, double end)
{
    return PlaceOf(p, {centre, radius, start, end}, InNarrowSweep);
}

void ArcExtents(const sds_point& centre, double radius, double start, double end, sds_point& min,
                sds_point& max)
{
    radius = std::abs(radius);
    const bool whole = IsWholeTurn(start, end);
    NormalizeAnglePair(start, &end, kCoarseTwoPi);
    const sds_point from = sds_polar(centre, start, radius);
    const sds_point to = sds_polar(centre, end, radius);
    const auto passes = [&](double angle) {
        // An angle below start is met one turn later. From 1 to 2, the quarter turn at about 1.57
        // is passed and the circle's top counts; the half turn at about 3.14 is not, so the ends
        // decide min.x.
        return whole || end > (start > angle ? angle + kCoarseTwoPi : angle);
    };

    // With start in the first turn, angle 0 is passed when the end goes beyond a full turn. Z is
    // left alone in both corners.
    max.x = whole || end > kCoarseTwoPi ? centre.x + radius : std::max(from.x, to.x);
    max.y = passes(kCoarseHalfPi) ? centre.y + radius : std::max(from.y, to.y);
    min.x = passes(kCoarsePi) ? centre.x - radius : std::min(from.x, to.x);
    min.y = passes(kCoarseThreeHalvesPi) ? centre.y - radius : std::min(from.y, to.y);
}
