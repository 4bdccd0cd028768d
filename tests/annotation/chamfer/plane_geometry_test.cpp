/*
 * Checks the distance from a point to a polyline piece, straight or bulged, and the cases in which
 * a bulge gives no arc.
 */
#include "annotation/chamfer/plane_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(PolylineSegment, IsMeasuredAcrossWhereThePointFacesItAndElseToAnEnd)
{
    // The piece runs from (0, 0) to (10, 0). A positive bulge puts the arc below it, bulge times
    // the half chord deep: 0.5 reaches y = -2.5, so (5, -3) is 0.5 away.
    const struct {
        sds_point p;
        double bulge;
        int where;
        double distance;
    } cases[] = {
        {{4, 3}, 0, 0, 3},  {{13, 4}, 0, 1, 5}, {{5, -7}, 1, 0, 2},     {{7, 4}, 1, 1, 5},
        {{5, 7}, -1, 0, 2}, {{5, 0}, 1, 0, 5},  {{5, -3}, 0.5, 0, 0.5}, {{5, -11}, 2, 0, 1},
    };
    for (const auto& [p, bulge, where, expected] : cases) {
        SCOPED_TRACE(testing::Message() << p.x << ',' << p.y << " bulge " << bulge);
        double distance = 0;
        EXPECT_EQ(DistanceToPolylineSegment(p, {0, 0}, {10, 0}, bulge, distance), where);
        EXPECT_NEAR(distance, expected, 1e-9);
    }
}

TEST(PolylineSegment, ABulgeNeedsALevelChord)
{
    ArcGeometry arc;
    EXPECT_EQ(ArcFromBulge({0, 0, 0}, {10, 0, 1}, 1, arc), BulgeKind::DifferentHeights);
    EXPECT_EQ(ArcFromBulge({3, 3}, {3, 3}, 1, arc), BulgeKind::NoChord);
}

} // namespace
