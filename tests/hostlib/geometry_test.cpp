/*
 * Checks the plane-geometry and point-chain helpers against small figures whose answers can be
 * worked out by hand. The Angles tests need nothing but numbers, while the GeometryTest ones run
 * on the host fixture, which also collects printed messages. Chain and Points translate between
 * lists of points and resbuf chains, so that chain results can be compared as vectors. Many checks
 * seed an output with 9, or reuse the output of the call before, to show whether a refused call
 * leaves it alone; the order of statements inside a test therefore matters.
 */
#include "hostlib/intersections.h"
#include "hostlib/point_chains.h"
#include "hostlib/resbuf_list.h"
#include "tests/support/host_test.h"
#include "tests/support/point_matcher.h"

#include <cmath>

using testing::ElementsAre;

namespace {

using GeometryTest = HostTest;

constexpr sds_point kOrigin;
const double kRoot3 = std::sqrt(3);

// Builds one single-node list per point and hands it to the growing chain, which then owns it. No
// points give an empty owner.
ResbufList Chain(std::initializer_list<sds_point> points)
{
    ResbufList chain;
    for (const sds_point& point : points)
        AppendResbuf(chain, sds_buildlist(RT3DPOINT, point));
    return chain;
}

// Reads rpoint without looking at restype, so it suits chains made wholly of points. The
// coordinates are copied, which lets callers pass a temporary chain that is freed at the end of
// the statement.
std::vector<sds_point> Points(const ResbufList& chain)
{
    std::vector<sds_point> points;
    for (const resbuf* node = chain.get(); node; node = node->rbnext)
        points.push_back(node->resval.rpoint);
    return points;
}

TEST(Angles, EachNormalisationUsesItsOwnTurn)
{
    // The turn here is the short 6.283185307, which itself becomes 0. For -1e-20, adding a turn
    // would round to the turn itself and fall outside the range, so 0 is expected.
    for (auto [angle, expected] : {std::pair{-0.5, 5.783185307}, {6.283185307, 0.0}, {-1e-20, 0.0}})
        EXPECT_NEAR(NormalizeAngle(angle), expected, 1e-14);
    // Degrees keep their sign and a full 360 stays: 720 drops to 360 rather than 0, and -370
    // becomes -10.
    for (auto [degrees, expected] : {std::pair{360.0, 360.0}, {720.0, 360.0}, {-370.0, -10.0}}) {
        NormalizeDegrees(degrees);
        EXPECT_EQ(degrees, expected);
    }

    // The first angle is brought into one turn, 7 - 6.2832 = 0.7168. The second, 0.5, now lies
    // below it and is raised by a turn to 6.7832, so that the pair runs forwards.
    double first = 7;
    double second = 0.5;
    NormalizeAnglePair(first, &second);
    EXPECT_EQ(std::pair(first, second), std::pair(7 - 6.283185307179586, 0.5 + 6.283185307179586));
    // The expected values contain a pi cut to 3.1415926535, so a quarter turn is exactly half of
    // that and not kPi / 2.
    EXPECT_EQ(Atan2Safe(1, 0), 1.57079632675);
    EXPECT_NEAR(Atan2Safe(-1, -1), kPi / 4 - 3.1415926535, 1e-14);
}

TEST(Angles, NormalisationEndsForEveryInput)
{
    // Taking one turn off 1e300 changes nothing, because neighbouring doubles lie much further
    // apart there; a loop that subtracts turns would not end. NaN must also come out as a number,
    // since it would fail every comparison below.
    for (const double wild : {HUGE_VAL, -HUGE_VAL, std::nan(""), 1e300, -1e300}) {
        double angle = wild, degrees = wild, first = wild, second = 1;
        NormalizeAngle(angle);
        NormalizeDegrees(degrees);
        NormalizeAnglePair(first, &second);
        EXPECT_TRUE(angle >= 0 && angle < kCoarseTwoPi) << wild;
        EXPECT_LE(std::abs(degrees), 360) << wild;
        // A first angle that cannot be reduced becomes 0, and the usable second angle keeps its
        // value.
        EXPECT_EQ(std::pair(first, second), std::pair(0.0, 1.0)) << wild;
    }
}

TEST(Angles, SweepsPassAngleZeroButTheirSlackDoesNot)
{
    // The sweep from 6 to 0.5 runs through zero and so contains 0.1, whereas 3 to 6 does not.
    EXPECT_TRUE(IsAngleBetween(0.1, 6, 0.5));
    EXPECT_FALSE(IsAngleBetween(3, 6, 0.5));
    EXPECT_TRUE(AngleInArc(0.1, 6, 0.5));
    // 0.005 lies just before the start 0.01 and is forgiven. 6.278 is about as close to the start
    // 0, but on the far side of the zero angle, where the slack does not reach.
    EXPECT_TRUE(AngleInArc(0.005, 0.01, 1));
    EXPECT_FALSE(AngleInArc(6.278, 0, 1));
    // kTwoPi counts as equal to 0 and kCoarseTwoPi does not, so the two constants cannot be
    // swapped.
    EXPECT_TRUE(AnglesEqual(kTwoPi, 0));
    EXPECT_FALSE(AnglesEqual(kCoarseTwoPi, 0));
}

TEST_F(GeometryTest, AnArcOfAWholeTurnIsTheWholeCircle)
{
    // A sweep 0.1 short of a turn keeps its gap: 6.25 lies between the end at 6.183 and the start
    // at 6.283.
    EXPECT_FALSE(AngleInArc(6.25, 0, kTwoPi - 0.1));
    for (const double start : {0.0, 1.0, 3.0, -2.0}) {
        // Once reduced to one turn, start and end coincide, which could equally be read as an
        // empty arc. The starts include a negative one and ones whose end lies beyond a turn.
        const double end = start + kTwoPi;
        EXPECT_TRUE(AngleInArc(start + kPi, start, end) && IsAngleBetween(start + kPi, start, end)) << start;
        EXPECT_EQ(PointOnArc({-1, 0}, kOrigin, 1, start, end), kPlaceOnArc) << start;

        sds_point first, second;
        // 15 sets all four bits: both crossing points lie on the segment and on the arc.
        EXPECT_EQ(LineArcIntersect({-2, 0}, {2, 0}, kOrigin, 1, start, end, first, second), 15) << start;
        EXPECT_EQ(LineArcIntersectSweep({-2, 0}, {2, 0}, kOrigin, 1, start, end, first, second), 15) << start;
        EXPECT_EQ(LineCircleIntersect({-2, 0}, {2, 0}, kOrigin, 1, start, end, true, first, second), 2)
            << start;
        ArcExtents(kOrigin, 1, start, end, first, second);
        EXPECT_THAT((std::array{first, second}), ElementsAre(IsAt(-1, -1), IsAt(1, 1))) << start;
    }
}

TEST_F(GeometryTest, ComparesWithinTolerances)
{
    sds_point out;
    EXPECT_TRUE(IsEqualRelative(0, 0) && IsEqualRelative(1.00000001, 1) && !IsEqualRelative(1.001, 1));
    EXPECT_EQ(PointDivide({1, 1, 1}, 1e-8, out), RTERROR);
    // The seed shows that a PointRatio that returns 0 does not write its output.
    out = {9, 9, 9};
    EXPECT_EQ(PointRatio(kOrigin, {1, 1, 1}, 1, 0, 1, out), 0);
    EXPECT_THAT(out, IsAt(9, 9, 9));
    // The point is 0.0009 off along each axis but about 0.00127 away in a straight line; one test
    // accepts that and the other does not.
    EXPECT_TRUE(IsSamePoint3(kOrigin, {0.0009, 0.0009}) && !IsSamePoint(kOrigin, {0.0009, 0.0009}));
    // A point 0.01 beside the segment passes the first test and fails the second, so they are not
    // interchangeable.
    EXPECT_TRUE(IsPointOnSegmentFine(kOrigin, {10, 0}, {5, 0.01}) &&
                !IsPointOnSegment(kOrigin, {10, 0}, {5, 0.01}));
    // These answers follow the signs of the y parts, not the dot product: {-9, 1} passes with a
    // product of -9 + 5 = -4, while {9, -1} fails with 9 - 5 = 4.
    EXPECT_TRUE(SameDirection(kOrigin, {1, 5}, kOrigin, {-9, 1}));
    EXPECT_FALSE(SameDirection(kOrigin, {1, 5}, kOrigin, {9, -1}));
    EXPECT_FALSE(AxisSignTest(kOrigin, {1, 5}, kOrigin, {9, 0}));
    EXPECT_NEAR(ElevationAngle(kOrigin, {1, 0, 1}), kPi / 4, 1e-12);
    EXPECT_EQ(ElevationAngle(kOrigin, {0, 0, -1}), -ElevationAngleUp(kOrigin, {0, 0, -1}));
}

TEST_F(GeometryTest, EachSideTestHasItsOwnConvention)
{
    const sds_point b{10, 0};
    // Puts the three answers for one point side by side, for the line running from the origin
    // along +x.
    const auto sides = [&](const sds_point& p) {
        return std::array{TurnSide(p, kOrigin, b), SideOfLine(p, kOrigin, b), SideOfLine2(p, kOrigin, b)};
    };
    // Left of the line is -1, 1 and -1, so SideOfLine has the opposite sign to the other two.
    EXPECT_THAT(sides({5, 1}), ElementsAre(-1, 1, -1));
    EXPECT_THAT(sides({5, -1}), ElementsAre(1, -1, 1));
    // On the line itself SideOfLine2 alone reports 0. SideOfLine answers as for the left side, and
    // TurnSide tells a point between the ends (-1) from one behind the start (1).
    EXPECT_THAT(sides({5, 0}), ElementsAre(-1, 1, 0));
    EXPECT_THAT(sides({-5, 0}), ElementsAre(1, 1, 0));
}

TEST_F(GeometryTest, DropsPerpendicularsAlsoOnASegmentOfNoLength)
{
    // The fixed start is (1, 0). The foot falls inside the segment, then beyond its end, and in
    // the last case the segment has no length and the start itself serves as the foot.
    const struct {
        sds_point p, b, foot;
        int where;
    } cases[] = {{{5, 5}, {11, 0}, {5, 0}, 1}, {{15, 5}, {11, 0}, {15, 0}, 0}, {{5, 5}, {1, 0}, {1, 0}, -1}};
    for (const auto& [p, b, expected, where] : cases) {
        sds_point foot{9, 9}, foot3d{9, 9};
        // The result is true just for a foot within the segment, yet the foot is written in all
        // three cases, as the 9 seeds prove.
        EXPECT_EQ(PerpendicularFoot(p, {1, 0}, b, foot), where == 1);
        EXPECT_EQ(PointLineDistance3D(p, {1, 0}, b, nullptr, &foot3d), where);
        EXPECT_THAT((std::array{foot, foot3d}), testing::Each(IsAt(expected.x, expected.y)));
    }

    sds_point image;
    // Mirroring about the diagonal swaps x and y. The point keeps its own height 7, and the height
    // 2 of the line has no effect.
    MirrorAboutLine({3, 1, 7}, kOrigin, {1, 1, 2}, image);
    EXPECT_THAT(image, IsAt(1, 3, 7));
}

TEST_F(GeometryTest, ConstructsTheCentresOfATriangle)
{
    // Side ab is level, so one altitude is upright and has no finite slope. The altitudes x = 2
    // and y = (6 - x) / 2 meet at (2, 2); the circle centre (3, 1) is sqrt(10) from each corner.
    const sds_point a{0, 0}, b{6, 0}, c{2, 4};
    sds_point centroid, orthocentre, centre, centre2d;
    EXPECT_TRUE(TriangleCentroid2(a, b, c, centroid) && Orthocentre(a, b, c, orthocentre) &&
                CircleCentreFrom3Points(a, b, c, centre));
    EXPECT_NEAR(CircumCircle2D(a, b, c, centre2d), std::sqrt(10), 1e-9);
    EXPECT_THAT((std::array{centroid, orthocentre, centre, centre2d}),
                ElementsAre(IsAt(8.0 / 3, 4.0 / 3), IsAt(2, 2), IsAt(3, 1), IsAt(3, 1)));
    // The same triangle at 1/200 of its size: a fixed tolerance on lengths or areas could wrongly
    // call it flat.
    EXPECT_TRUE(Orthocentre({0, 0}, {0.03, 0}, {0.01, 0.02}, orthocentre));
    EXPECT_THAT(orthocentre, IsAt(0.01, 0.01));

    // Points on one line have no circle.
    centre2d = {9, 9};
    // Radius 0 reports failure, and the centre keeps its seed.
    EXPECT_EQ(CircumCircle2D(a, {1, 1}, {2, 2}, centre2d), 0);
    EXPECT_THAT(centre2d, IsAt(9, 9));
    EXPECT_EQ(IsPointInTriangle(centroid, a, b, c), 1);
    EXPECT_EQ(IsPointInTriangle({9, 9}, a, b, c), -1);
    // The arc rises 3 over a half chord of 3, which gives a bulge of size 1, a half circle. It is
    // negative because the arc runs clockwise from a to b.
    EXPECT_DOUBLE_EQ(BulgeFromMidPoint(a, b, {3, 3}), -1);
}

TEST_F(GeometryTest, CrossingLinesTellOnWhichSegmentsThePointLies)
{
    sds_point out;
    // Bit 1 says that the point lies on the first segment and bit 2 that it lies on the second. At
    // (5, 0) the first line has height 5 and the second has 2; a point on both takes the second's
    // height, and a point on the first alone takes the first's.
    EXPECT_EQ(LineLineIntersect(kOrigin, {10, 0, 10}, {5, -5}, {5, 5, 4}, out), 3);
    EXPECT_THAT(out, IsAt(5, 0, 2));
    EXPECT_EQ(LineLineIntersect(kOrigin, {10, 0, 10}, {5, 1}, {5, 5}, out), 1);
    EXPECT_THAT(out, IsAt(5, 0, 5));
    EXPECT_EQ(LineLineIntersect(kOrigin, {10, 0}, {20, -5}, {20, 5}, out), 2);
    EXPECT_EQ(LineLineIntersect(kOrigin, {10, 0}, {0, 1}, {10, 1}, out), kNoIntersection);
    // Parallel lines leave the result of the previous call in place.
    EXPECT_THAT(out, IsAt(20, 0));

    // Small geometry is judged as large geometry is.
    EXPECT_EQ(LineLineIntersect(kOrigin, {0.01, 0}, {0.005, -0.005}, {0.005, 0.005}, out), 3);
    EXPECT_THAT(out, IsAt(0.005, 0));
    // The crossing at x = 0.031 is a mere 0.03 past the end, but that is thirty times the
    // segment's length, so it is not on it. In the next case the slopes differ by 1e-7 / 0.002 =
    // 5e-5, which counts as parallel.
    EXPECT_EQ(LineLineIntersect(kOrigin, {0.001, 0}, {0.031, -1}, {0.031, 1}, out), 2);
    EXPECT_EQ(LineLineIntersect(kOrigin, {0.001, 0}, {0, 1e-6}, {0.002, 1.1e-6}, out), kNoIntersection);
}

TEST_F(GeometryTest, ArcsMeetLinesAndOtherArcs)
{
    sds_point first, second;
    // The arc ends 0.005 short of the first point, which only the test with slack forgives.
    EXPECT_EQ(LineArcIntersect({1, 0}, {1, 5}, kOrigin, 2, 0, kPi / 3 - 0.005, first, second), 3);
    // Bit 1 stands for the first point on the segment and bit 2 for the same point on the arc. The
    // second point, at y = -1.73, is on neither.
    EXPECT_EQ(LineArcIntersectSweep({1, 0}, {1, 5}, kOrigin, 2, 0, kPi / 3 - 0.005, first, second), 1);
    EXPECT_THAT((std::array{first, second}), ElementsAre(IsAt(1, kRoot3), IsAt(1, -kRoot3)));
    EXPECT_EQ(LineArcIntersect({3, 0}, {3, 5}, kOrigin, 2, 0, 1, first, second), kNoIntersection);

    // The first point is on both arcs and gives 1 + 2. The second is below the axis, on the full
    // first arc but off the upper half of the other, and adds 4.
    EXPECT_EQ(ArcArcIntersect(kOrigin, 1, 0, kCoarseTwoPi, {1, 0}, 1, 0, kPi, first, second), 7);
    EXPECT_THAT((std::array{first, second}), ElementsAre(IsAt(0.5, kRoot3 / 2), IsAt(0.5, -kRoot3 / 2)));
    EXPECT_EQ(ArcArcIntersect(kOrigin, 1, 0, 6, {3, 0}, 1, 0, 6, first, second), kNoIntersection);
}

TEST_F(GeometryTest, LineAndCircleGiveOnlyTheCheckedPoints)
{
    sds_point first, second;
    EXPECT_EQ(LineCircleIntersect({-5, 0}, {5, 0}, kOrigin, 2, 0, kPi, true, first, second), 2);
    // Of the crossings at 0 and pi, just the one at pi lies in the sweep from 1 to 4. It is moved
    // up into the first output, with its height marked as not set.
    EXPECT_EQ(LineCircleIntersect({-5, 0}, {5, 0}, kOrigin, 2, 1, 4, true, first, second), 1);
    EXPECT_EQ(first, (sds_point{-2, 0, kNotSet}));
    // With the check off, the segment's end at y = 1 and the empty sweep are ignored and both
    // crossings are returned. With it on, neither is within the segment, and the first output is
    // reset instead of keeping old values.
    EXPECT_EQ(LineCircleIntersect({1, 0}, {1, 1}, kOrigin, 2, 0, 0, false, first, second), 2);
    EXPECT_THAT((std::array{first, second}), ElementsAre(IsAt(1, kRoot3), IsAt(1, -kRoot3)));
    EXPECT_EQ(LineCircleIntersect({1, 0}, {1, 1}, kOrigin, 2, 0, 6, true, first, second), 0);
    EXPECT_EQ(first, (sds_point{kNotSet, kNotSet, kNotSet}));

    // Each row holds a, b, c, the number of roots and the expected x2. A double root counts once,
    // a = 0 falls back to the linear 2x - 4 = 0, no real root leaves x2 at 9, and with two roots
    // x2 is the smaller.
    for (const auto& [a, b, c, count, root] :
         {std::array{2, -4, 2, 1, 1}, {0, 2, -4, 1, 2}, {1, 0, 1, 0, 9}, {1, 0, -1, 2, -1}}) {
        double x1 = 9, x2 = 9;
        EXPECT_EQ(SolveQuadratic(a, b, c, x1, x2), count);
        EXPECT_EQ(x2, root);
    }
}

TEST_F(GeometryTest, PlacesAPointAgainstAnArcAndBoxesTheArc)
{
    const std::pair<sds_point, ArcPlace> cases[] = {{{1, 0}, kPlaceOnArc},
                                                    {{-1, 0}, kPlaceOffArc},
                                                    {{1.002, 0}, kPlaceOutsideCircle},
                                                    {{0.5, 0}, kPlaceInsideCircle},
                                                    {{1, 0, 0.002}, kPlaceOffArc}};
    for (const auto& [p, place] : cases) {
        EXPECT_EQ(PointOnArc(p, kOrigin, 1, -1, 1), place) << p.x;
        EXPECT_EQ(ArcPointTest(p, kOrigin, 1, -1, 1), place) << p.x;
    }
    // The last point, raised by 0.002, goes through both functions, hence two messages.
    EXPECT_EQ(TakeOutput(), "\n Not Plan!!\n Not Plan!!");

    sds_point min, max;
    // From 270 to 30 degrees the arc passes 0, so the box reaches x = 1 although neither end does.
    // From 60 to 300 degrees it passes 90, 180 and 270, and x stops at cos 60 = 0.5.
    ArcExtents(kOrigin, 1, 3 * kPi / 2, kPi / 6, min, max);
    EXPECT_THAT((std::array{min, max}), ElementsAre(IsAt(0, -1), IsAt(1, 0.5)));
    ArcExtents(kOrigin, 1, kPi / 3, 5 * kPi / 3, min, max);
    EXPECT_THAT((std::array{min, max}), ElementsAre(IsAt(-1, -1), IsAt(0.5, 1)));
}

TEST_F(GeometryTest, SortsAChainAndFindsItsExtremes)
{
    const ResbufList chain = Chain({{3, 0}, {1, 5}, {2, 0}, {1, 5.5}});
    // Points with equal x collapse into the one that came first, so (1, 5.5) is missing here.
    EXPECT_THAT(Points(SortPointsByX(chain.get())), ElementsAre(IsAt(1, 5), IsAt(2, 0), IsAt(3, 0)));
    // There are four places to fill and one point may fill several, as (3, 0) does.
    EXPECT_THAT(Points(ExtremePoints(chain.get())),
                ElementsAre(IsAt(1, 5.5), IsAt(3, 0), IsAt(1, 5), IsAt(3, 0)));
    // The first call must yield null for the second to run at all; the two messages below confirm
    // that both did.
    EXPECT_FALSE(SortPointsByX(nullptr) || ExtremePoints(nullptr));
    EXPECT_EQ(TakeOutput(), "\n chain1 is null\n 链表为空！");
}

TEST_F(GeometryTest, AnOvalStandsUprightAndEndsForEveryInput)
{
    // With a quarter turn of rotation the radius 3 points along y and the radius 2 points up: (1,
    // 1 + 3, 1), then (1, 1, 1 + 2).
    EXPECT_THAT(Points(OvalPoints({1, 1, 1}, 3, 2, 0, 2, 4, kPi / 2)),
                ElementsAre(IsAt(1, 4, 1), IsAt(1, 1, 3), testing::_));
    // A start beyond the end gives one point, the one at the end angle 0.
    EXPECT_THAT(Points(OvalPoints(kOrigin, 3, 2, 1, 0, 4, 0)), ElementsAre(IsAt(3, 0, 0)));
    // A stride that is zero, backwards or lost against a huge sweep would add nodes without end,
    // so the result is null.
    for (const auto& [end, steps] :
         {std::pair{1.0, 0.0}, {1.0, -4.0}, {1.0, HUGE_VAL}, {1e300, 4.0}, {std::nan(""), 4.0}})
        EXPECT_EQ(OvalPoints(kOrigin, 3, 2, 0, end, steps, 0), nullptr) << end << ' ' << steps;
}

TEST_F(GeometryTest, APolygonsVerticesCountOnce)
{
    // The chain repeats its first point to close the figure.
    const ResbufList diamond = Chain({{-2, 0}, {0, -2}, {2, 0}, {0, 2}, {-2, 0}});
    // A level line through the origin hits the corners at (-2, 0) and (2, 0), where two edges
    // meet. Counting both edges there would turn inside into outside; (1, -2) is level with a
    // corner that is merely touched.
    EXPECT_EQ(PointInPolygon(diamond.get(), kOrigin, 0), 1);
    EXPECT_EQ(PointInPolygon(diamond.get(), {3, 0}, 0), 0);
    EXPECT_EQ(PointInPolygon(diamond.get(), {1, -2}, 0), 0);
    // (1, 1) lies on an edge, and the last argument decides whether the edge belongs to the
    // inside.
    EXPECT_EQ(PointInPolygon(diamond.get(), {1, 1}, 0), 0);
    EXPECT_EQ(PointInPolygon(diamond.get(), {1, 1}, 1), 1);
    EXPECT_EQ(PointInPolygon(Chain({kOrigin}).get(), kOrigin, 0), -1);
}

} // namespace
