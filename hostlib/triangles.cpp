// The part of geometry.h that constructs from three points.
#include "hostlib/intersections.h"

#include <cmath>

namespace {

sds_point Middle(const sds_point& a, const sds_point& b)
{
    sds_point middle;
    MidPoint(a, b, middle);
    return middle;
}

// A second point of the perpendicular bisector of a-b.
sds_point OnBisector(const sds_point& a, const sds_point& b)
{
    return sds_polar(Middle(a, b), sds_angle(a, b) + kCoarseHalfPi, 10.0);
}

} // namespace

double CircumCircle2D(const sds_point& a, const sds_point& b, const sds_point& c, sds_point& centre)
{
    const double u = 2 * (b.x - a.x);
    const double v = 2 * (b.y - a.y);
    const double g = a.x * a.x + a.y * a.y - b.x * b.x - b.y * b.y;
    const double s = 2 * (b.x - c.x);
    const double t = 2 * (b.y - c.y);
    const double h = c.x * c.x + c.y * c.y - b.x * b.x - b.y * b.y;
    sds_point found = centre;
    found.y = (h * u - s * g) / (s * v - t * u);
    found.x = u == 0 ? (-h - found.y * t) / s : (-g - found.y * v) / u;
    if (!std::isfinite(found.x) || !std::isfinite(found.y))
        return 0;
    centre = found;
    return Distance2D(centre, a);
}

bool CircleCentreFrom3Points(const sds_point& p1, const sds_point& p2, const sds_point& p3, sds_point& centre)
{
    return TurnSide(p1, p2, p3) != 0 && LineLineIntersect(Middle(p1, p2), OnBisector(p1, p2), Middle(p2, p3),
                                                          OnBisector(p2, p3), centre) != kNoIntersection;
}

bool TriangleCentroid(const sds_point& a, const sds_point& b, const sds_point& c, sds_point& out)
{
    return SegmentsIntersect(c, Middle(a, b), a, Middle(b, c), out);
}

bool TriangleCentroid2(const sds_point& a, const sds_point& b, const sds_point& c, sds_point& out)
{
    return TurnSide(c, a, b) != 0 && TriangleCentroid(a, b, c, out);
}

bool Orthocentre(const sds_point& a, const sds_point& b, const sds_point& c, sds_point& out)
{
    if (TurnSide(a, b, c) == 0)
        return false;
    sds_point footOfA, footOfB;
    PerpendicularFoot(a, b, c, footOfA);
    PerpendicularFoot(b, a, c, footOfB);
    return LineLineIntersect(a, footOfA, b, footOfB, out) != kNoIntersection;
}

int IsPointInTriangle(const sds_point& p, const sds_point& a, const sds_point& b, const sds_point& c)
{
    for (const auto& [from, to, opposite] : {std::array{a, b, c}, std::array{b, c, a}, std::array{c, a, b}}) {
        const int side = TurnSide(p, from, to);
        if (side != TurnSide(opposite, from, to))
            return side != 0 ? -1 : 0;
    }
    return 1;
}

double BulgeFromMidPoint(const sds_point& a, const sds_point& b, const sds_point& p)
{
    if (IsCollinear3(a, b, p))
        return 0;
    const sds_point middle = Middle(a, b);
    const double bulge = Distance3D(middle, p) / Distance3D(a, middle);
    return IsCounterClockwise(a, b, p) ? -bulge : bulge;
}
