/*
 * Checks the helper library that builds, measures and edits entities. A test makes an entity with
 * a builder, picks it up as the newest one in the drawing and passes its name to the function
 * under test. The results are compared as points, statuses or printed messages. The tests also
 * settle what happens on ties, on bad input and where no answer exists, such as which end of a
 * line moves and whether an output point stays as it was.
 */
#include "hostlib/entity_builders.h"
#include "hostlib/entity_queries.h"
#include "hostlib/intersections.h"
#include "hostlib/owners.h"
#include "hostlib/resbuf_access.h"
#include "tests/support/host_test.h"
#include "tests/support/point_matcher.h"

#include <cmath>

using testing::HasSubstr;

namespace {

// Several builders return a status but no name, so the helpers ask for the newest entity right
// after the call.
class EntityTest : public HostTest {
protected:
    static sds_name Last()
    {
        sds_name last;
        sds_entlast(last);
        return last;
    }

    static sds_name Line(const sds_point& from, const sds_point& to)
    {
        EXPECT_EQ(MakeLine(from, to), RTNORM);
        return Last();
    }

    // Takes degrees for the sake of readable tests, while MakeArc takes radians.
    static sds_name Arc(const sds_point& centre, double radius, double startDegrees, double endDegrees)
    {
        EXPECT_EQ(MakeArc(centre, radius, startDegrees * kPi / 180, endDegrees * kPi / 180), RTNORM);
        return Last();
    }

    // The status is dropped, so on failure the points are as GetCurveEndPoints left them.
    static std::pair<sds_point, sds_point> Ends(const sds_name& entity)
    {
        std::pair<sds_point, sds_point> ends;
        GetCurveEndPoints(entity, ends.first, ends.second);
        return ends;
    }
};

TEST_F(EntityTest, ArcAnglesAreRaisedToPositiveAndBadArcsRefused)
{
    const sds_name arc = Arc({}, 2, -90, 90);
    double start = 0;
    GetEntRealByCode(50, arc, start);
    // The start of -90 degrees is stored as 270.
    EXPECT_NEAR(start, 3 * kPi / 2, 1e-12);

    EXPECT_EQ(MakeArc({}, -1, 0, 1), RTERROR);
    // The start and the end lie a full turn apart, which makes them the same angle.
    EXPECT_EQ(MakeArc({}, 1, -kTwoPi, 0), RTERROR);
    EXPECT_EQ(TakeOutput(), "\n Raidus Must Not Be Less Than 0.0!! \n Start Angle & End Angle Are Same!! ");
    EXPECT_EQ(MakeArc({}, 1, -HUGE_VAL, 1), RTERROR);
    EXPECT_EQ(MakeArc({}, 1, 0, std::nan("")), RTERROR);
    // None of the refused calls has added an entity.
    EXPECT_EQ(Last(), arc);
    // At this size adding a turn does not change a double, so raising the angle turn by turn would
    // never end.
    EXPECT_EQ(MakeArc({}, 1, -1e300, 1), RTNORM);
}

TEST_F(EntityTest, ArcThroughThreePointsRunsFromTheFirstToTheSecond)
{
    sds_name arc;
    // Three points on one line define no circle.
    EXPECT_EQ(MakeArcThrough3PointsX(arc, {0, 0}, {1, 1}, {2, 2}, "0", 1), RTERROR);
    // The circle has its centre at 1,1 and radius 5. The third point helps to define it but lies
    // outside the quarter from the first point to the second.
    ASSERT_EQ(MakeArcThrough3PointsX(arc, {6, 1}, {1, 6}, {-4, 1}, "0", 1), RTNORM);
    EXPECT_NEAR(GetEntRadius(arc), 5, 1e-6);
    EXPECT_THAT(Ends(arc), testing::Pair(IsAt(6, 1), IsAt(1, 6)));
}

TEST_F(EntityTest, BuildsABlockAndItsReference)
{
    CString name;
    EXPECT_EQ(MakeBlockEnd(name), RTERROR);
    EXPECT_THAT(TakeOutput(), HasSubstr("Error: Can't make block tail!"));

    // "*U" asks for an unnamed block. The host chooses the name, and MakeBlockEnd hands it back
    // for the insert.
    ASSERT_EQ(MakeBlockHeader("*U", {}), RTNORM);
    EXPECT_EQ(MakeCircle({}, 1), RTNORM);
    EXPECT_EQ(MakeText({}, 2.5, 0, "A"), RTNORM);
    ASSERT_EQ(MakeBlockEnd(name), RTNORM);
    EXPECT_EQ(MakeInsert(name, {5, 5}, 0, 0), RTNORM);
    EXPECT_EQ(GetEntityType(Last()), kEntityInsert);
    // The circle and the text went into the block, so the reference is the one entity in the
    // drawing.
    EXPECT_EQ(SelectionSet::All(nullptr).Length(), 1);

    EXPECT_EQ(MakeInsert("missing", {}, 0, 0), RTERROR);
    EXPECT_THAT(TakeOutput(), HasSubstr("Error: Can't insert block entity"));
}

TEST_F(EntityTest, ALayerCountsAsCreatedOnlyWhenTheHostMadeIt)
{
    EXPECT_TRUE(CreateLayerIfMissing("轮廓", 3, "CONTINUOUS", 25, 0));
    // The layer exists by now, so this is false, and the colour stays 3, not 5.
    EXPECT_FALSE(CreateLayerIfMissing("轮廓", 5, "CONTINUOUS", 25, 0));
    EXPECT_FALSE(CreateLayerIfMissing("", 5, "CONTINUOUS", 25, 0));

    int color = 0;
    GetShortByCode(ResbufList(sds_tblsearch("LAYER", "轮廓")).get(), 62, color);
    EXPECT_EQ(color, 3);

    sds_name line;
    CString layer;
    ASSERT_EQ(MakeLineOnLayerX(line, {}, {1, 0}, "轮廓", 2), RTNORM);
    GetEntStringByCode(8, line, layer);
    EXPECT_EQ(layer, "轮廓");
}

TEST_F(EntityTest, PolylinesAreToldApartByTheirFlags)
{
    // 72 contains both 8 and 64 and must count as a 3D polyline, so the bit 8 decides before 64.
    const std::pair<int, EntityType> cases[] = {{1, kEntityPolyline},
                                                {8 + 64, kEntityPolyline3d},
                                                {16, kEntityPolygonMesh},
                                                {64, kEntityPolyfaceMesh}};
    for (const auto& [flags, type] : cases) {
        // The three lists are built before the first is used. The vertex and SEQEND must follow at
        // once, since they complete the polyline just opened.
        for (resbuf* groups :
             {sds_buildlist(RTDXF0, "POLYLINE", 66, 1, 70, flags),
              sds_buildlist(RTDXF0, "VERTEX", 10, sds_point{}), sds_buildlist(RTDXF0, "SEQEND")})
            sds_entmake(ResbufList(groups).get());
        EXPECT_EQ(GetEntityType(Last()), type) << flags;
    }
    // An empty name gives the type "other" without a message.
    EXPECT_EQ(GetEntityType({}), kEntityOther);
    EXPECT_EQ(TakeOutput(), "");
}

TEST_F(EntityTest, FindsTheEndsOfLinesArcsAndPolylines)
{
    const sds_name arc = Arc({1, 1, 4}, 2, 0, 90);
    sds_point start, end{9, 9, 9};
    // An arc is no line, and the refusal leaves the output point alone.
    EXPECT_EQ(GetLineEndPoints(arc, start, end), RTERROR);
    EXPECT_THAT(end, IsAt(9, 9, 9));
    EXPECT_EQ(GetEndPoints(arc, start, end), RTNORM);
    // Radius 2 around 1,1,4 gives 3,1,4 at 0 degrees and 1,3,4 at 90.
    EXPECT_THAT(start, IsAt(3, 1, 4));
    EXPECT_THAT(end, IsAt(1, 3, 4));
    CVector3d from, to;
    EXPECT_EQ(GetEndVectors(arc, from, to), RTNORM);
    EXPECT_THAT(from.Point(), IsAt(3, 1, 4));

    const ResbufList polyline(sds_buildlist(RTDXF0, "LWPOLYLINE", 90, 3, 70, 1, 10, sds_point{1, 2}, 10,
                                            sds_point{3, 4}, 10, sds_point{5, 0}));
    ASSERT_EQ(sds_entmake(polyline.get()), RTNORM);
    // The polyline is closed, yet its ends are the first and the last vertex.
    EXPECT_THAT(Ends(Last()), testing::Pair(IsAt(1, 2), IsAt(5, 0)));
    // For a polyline this function returns 0, which is neither RTNORM nor RTERROR.
    EXPECT_EQ(GetEndPoints(Last(), start, end), 0);
    EXPECT_FALSE(GetNearerEndPoint(Last(), {}, end));

    const sds_name line = Line({0, 0}, {10, 0});
    // The columns are the x of the point, of the nearer end and of the farther end. At 5 both
    // distances are equal, and both functions choose the second end.
    for (const auto& [x, nearer, farther] :
         {std::array{1.0, 0.0, 10.0}, {9.0, 10.0, 0.0}, {5.0, 10.0, 10.0}}) {
        EXPECT_TRUE(GetNearerEndPoint(line, {x, 3}, start) && GetFartherEndVector(line, {x, 3, 0}, to));
        EXPECT_EQ(std::pair(start.x, to.X()), std::pair(nearer, farther)) << x;
    }
}

TEST_F(EntityTest, ProjectsOntoLinesAndOntoArcsThatPassAngleZero)
{
    sds_point out;
    EXPECT_THAT(GetPointOnCurve(Line({0, 0}, {10, 10}), {10, 0, 7}, out, kOnArcOrOpposite), IsAt(5, 5));
    // The line ends at y 1, but the projection runs along its extension to y 8.
    EXPECT_THAT(GetPointOnCurve(Line({3, 0}, {3, 1}), {10, 8}, out, kOnArcOrOpposite), IsAt(3, 8));
    EXPECT_FALSE(GetArcMidPoint(Last(), out));

    // The arc runs from 300 over 0 to 60 degrees, so its middle lies at 0, not at the average of
    // 180.
    const sds_name arc = Arc({}, 2, 300, 60);
    EXPECT_THAT(GetPointOnCurve(arc, {5, 5}, out, kOnArcOrOpposite), IsAt(std::sqrt(2), std::sqrt(2)));
    // The direction of 180 degrees misses the arc, and its opposite, 0, lies on it. With kOnCircle
    // the limits of the arc do not matter.
    EXPECT_THAT(GetPointOnCurve(arc, {-5, 0}, out, kOnArcOrOpposite), IsAt(2, 0));
    EXPECT_THAT(GetPointOnCurve(arc, {-5, 0}, out, kOnCircle), IsAt(-2, 0));
    EXPECT_TRUE(GetArcMidPoint(arc, out));
    EXPECT_THAT(out, IsAt(2, 0));

    // Where there is no such point, the output stays.
    out = {9, 9};
    EXPECT_EQ(GetArcPointToward(arc, {5, 5}, out, 2), 0);
    EXPECT_EQ(GetArcPointToward(Line({0, 0}, {1, 0}), {5, 5}, out, kOnCircle), 0);
    // Built from a list because MakeArc refuses equal angles.
    const ResbufList closed(sds_buildlist(RTDXF0, "ARC", 10, sds_point{}, 40, 1.0, 50, 1.0, 51, 1.0));
    ASSERT_EQ(sds_entmake(closed.get()), RTNORM);
    EXPECT_EQ(GetArcPointToward(Last(), {5, 5}, out, kOnArcOrOpposite), 0);
    EXPECT_THAT(out, IsAt(9, 9));
}

TEST_F(EntityTest, EditsMoveTheNearerEnd)
{
    const sds_name line = Line({0, 0}, {10, 0});
    // Both ends are equally far from 5,1, and the first one moves. The next point, 12,0, is nearer
    // to the second end.
    EXPECT_EQ(MoveNearerLineEnd(line, {5, 1}), RTNORM);
    EXPECT_EQ(MoveNearerLineEnd(line, {12, 0}), RTNORM);
    EXPECT_THAT(Ends(line), testing::Pair(IsAt(5, 1), IsAt(12, 0)));
    EXPECT_EQ(SetEntRadius(line, 3), RTERROR);

    const sds_name arc = Arc({}, 1, 10, 100);
    // 180 degrees is nearer to the end at 100, and 0 is nearer to the start at 10. The arc becomes
    // a half circle from 3,0 to -3,0 once its radius is 3.
    EXPECT_EQ(MoveArcEndToAngle(arc, kPi), 1);
    MoveArcEndToAngle(arc, 0);
    EXPECT_EQ(MoveArcEndToAngle(line, 1.0), 0);
    EXPECT_EQ(MoveArcEndToAngle(sds_name{}, 1.0), 0);
    EXPECT_EQ(SetEntRadius(arc, 3), RTNORM);
    EXPECT_THAT(Ends(arc), testing::Pair(IsAt(3, 0), IsAt(-3, 0)));
}

TEST_F(EntityTest, RelatesEntitiesToEachOtherAndToPoints)
{
    const sds_name line = Line({0, 0}, {10, 0});
    const sds_name arc = Arc({}, 2, 270, 90);
    sds_point first, second;
    // The line meets the arc at 2,0, which lies on both, so both flags are set.
    EXPECT_EQ(IntersectCurves(arc, line, first, second), kPoint1OnFirst + kPoint1OnSecond);
    EXPECT_THAT(first, IsAt(2, 0));
    // The crossing at 20,0 lies beyond the first line, which leaves the flag of the second. There
    // is no second crossing, and its output is marked as not set.
    EXPECT_EQ(IntersectCurves(line, Line({20, -1}, {20, 1}), first, second), kPoint1OnSecond);
    EXPECT_EQ(second, (sds_point{kNotSet, kNotSet, kNotSet}));
    EXPECT_NEAR(LineToLineDistance(line, Line({5, 3}, {8, 3})), 3, 1e-6);

    // Seen along the line, its left side is -1 and its right side 1. For an arc the inside is -1,
    // which is also the left when it is followed anticlockwise.
    EXPECT_EQ(SideOfCurve(line, {5, 1}), -1);
    EXPECT_EQ(SideOfCurve(line, {5, -1}), 1);
    EXPECT_EQ(SideOfCurve(arc, {1, 0}), -1);
    EXPECT_EQ(SideOfCurve(arc, {3, 0}), 1);
}

} // namespace
