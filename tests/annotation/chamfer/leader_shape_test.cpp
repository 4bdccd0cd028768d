#include "annotation/chamfer/leader_shape.h"
#include "tests/support/point_matcher.h"

#include <cmath>

using enum LeaderShape;
using enum TextDirection;

namespace {

auto Runs(double x1, double y1, double x2, double y2)
{
    return testing::FieldsAre(IsAt(x1, y1), IsAt(x2, y2));
}

// The chamfers of a shaft's end, whose lines cross at (10, 0), and those of a hole, crossing at (0, -10).
const LeaderRequest kShaftEnd{{{0, 10}, {2, 8}}, Segment{{0, -10}, {2, -8}}, 5, 7};
const LeaderRequest kHole{{{-10, 0}, {-8, -2}}, Segment{{10, 0}, {8, -2}}, 5, 7};

TEST(LeaderShape, OneLineBendsAtTheCursorsRowOrColumn)
{
    using testing::ElementsAre;
    const LeaderRequest request{{{10, 0}, {12, 2}}, {}, 4, 9};
    EXPECT_THAT(ShapeLeader(request, {20, 5}, Horizontal).lines,
                ElementsAre(Runs(12, 2, 15, 5), Runs(15, 5, 29, 5)));
    EXPECT_THAT(ShapeLeader(request, {20, 5}, Vertical).lines,
                ElementsAre(Runs(12, 2, 20, 10), Runs(20, 10, 20, 5)));
    EXPECT_THAT(ShapeLeader(request, {0, -5}, Horizontal).lines,
                ElementsAre(Runs(10, 0, 5, -5), Runs(5, -5, 0, -5)));
}

TEST(LeaderShape, TwoLinesTakeTheShapeThatTheCursorAsksFor)
{
    const struct {
        const LeaderRequest& request;
        sds_point cursor;
        TextDirection direction;
        LeaderShape shape;
        Segment shelf;
    } cases[] = {
        {kShaftEnd, {20, -0.4}, Horizontal, AtCrossing, {{10, 0}, {27, 0}}},
        {kShaftEnd, {20, 5}, Horizontal, AlongOpposite, {{15, 5}, {27, 5}}},
        {kShaftEnd, {20, -5}, Horizontal, AlongChamfer, {{15, -5}, {27, -5}}},
        {kShaftEnd, {6, 15}, Vertical, TwoKnees, {{6, 4}, {6, 22}}},
        // Between the knees: from the one behind the texts, on under them.
        {kShaftEnd, {6, 0}, Vertical, TwoKnees, {{6, -4}, {6, 7}}},
        {kShaftEnd, {6, -15}, Vertical, TwoKnees, {{6, 4}, {6, -15}}},
        {kShaftEnd, {15, 20}, Vertical, AlongOpposite, {{15, 5}, {15, 27}}},
        {kHole, {0.4, -20}, Vertical, AtCrossing, {{0, -10}, {0, -20}}},
        {kHole, {-5, -25}, Vertical, AlongOpposite, {{-5, -15}, {-5, -25}}},
        {kHole, {20, -10.2}, Horizontal, AlongChamfer, {{0.2, -10.2}, {27, -10.2}}},
        {kHole, {20, 5}, Horizontal, TwoKnees, {{-15, 5}, {27, 5}}},
    };
    for (const auto& [request, cursor, direction, shape, shelf] : cases) {
        SCOPED_TRACE(testing::Message() << cursor.x << ',' << cursor.y);
        const Leader leader = ShapeLeader(request, cursor, direction);
        EXPECT_EQ(leader.shape, shape);
        EXPECT_THAT(leader.Shelf(), Runs(shelf.from.x, shelf.from.y, shelf.to.x, shelf.to.y));
        // The shelf grows and shrinks about its knee with the drawing scale; the other knee keeps a line of
        // its own to it.
        if (shape == TwoKnees) {
            EXPECT_THAT(leader.lines.back(),
                        testing::FieldsAre(testing::_, IsAt(shelf.from.x, shelf.from.y)));
        }
    }
}

// Whether the point lies on one of the leader's lines other than the one that ends there.
bool EndsOnAnotherLine(const Leader& leader, const Segment& line)
{
    for (const Segment& other : leader.lines) {
        double distance = 0;
        sds_point foot;
        if (&other != &line &&
            PerpendicularFootOnSegment(line.to, other.from, other.to, distance, foot) != 0 && distance < 1e-6)
            return true;
    }
    return false;
}

// A leader begins at an end of a picked line; the other lines are pieces of the shelf, which may begin there
// too but run along the shelf.
bool IsLeaderFrom(const LeaderRequest& request, const Segment& line)
{
    for (const Segment& picked : {request.chamfer, *request.opposite}) {
        if (PointsEqual(line.from, picked.from) || PointsEqual(line.from, picked.to))
            return true;
    }
    return false;
}

Segment Turned(const Segment& line, double angle)
{
    const auto turn = [angle](const sds_point& p) {
        return sds_point{p.x * std::cos(angle) - p.y * std::sin(angle),
                         p.x * std::sin(angle) + p.y * std::cos(angle)};
    };
    return {turn(line.from), turn(line.to)};
}

TEST(LeaderShape, EveryLeaderOfTwoUnlikeOrTurnedLinesEndsOnALine)
{
    // Chamfers of another angle and size, and the shaft's end turned as in a turned UCS.
    const LeaderRequest unequal{{{0, 10}, {2, 5}}, Segment{{0, -10}, {2, -8}}, 5, 7};
    const LeaderRequest turned{Turned(kShaftEnd.chamfer, 0.5), Turned(*kShaftEnd.opposite, 0.5), 5, 7};
    for (const LeaderRequest& request : {unequal, turned}) {
        for (const TextDirection direction : {Horizontal, Vertical}) {
            for (double row = -30; row <= 30; row += 0.25) {
                const sds_point cursor = direction == Horizontal ? sds_point{40, row} : sds_point{row, 40};
                SCOPED_TRACE(testing::Message() << cursor.x << ',' << cursor.y);
                const Leader leader = ShapeLeader(request, cursor, direction);
                for (const Segment& line : leader.lines) {
                    const double across =
                        direction == Horizontal ? line.to.y - line.from.y : line.to.x - line.from.x;
                    if (IsLeaderFrom(request, line) && std::abs(across) > 1e-9) {
                        EXPECT_TRUE(EndsOnAnotherLine(leader, line)) << static_cast<int>(leader.shape);
                    }
                }
            }
        }
    }
}

TEST(LeaderShape, ALineAlongTheShelfHasItsKneeAtItsNearEnd)
{
    EXPECT_THAT(ShapeLeader({{{12, 2}, {10, 2}}}, {20, 5}, Horizontal).Shelf(), Runs(12, 2, 20, 2));
    EXPECT_THAT(ShapeLeader({{{10, 0}, {10, 2}}}, {20, 5}, Vertical).Shelf(), Runs(10, 2, 10, 5));
    EXPECT_THAT(ShapeLeader({{{2, 2}, {4, 4}}, Segment{{-9, 0}, {-5, 0}}}, {20, 9}, Horizontal).lines,
                testing::ElementsAre(Runs(4, 4, 9, 9), Runs(9, 9, 20, 9), Runs(-5, 0, 0, 0)));
}

TEST(LeaderShape, ParallelLinesGiveTheSingleLineForm)
{
    EXPECT_EQ(ShapeLeader({{{0, 0}, {2, 2}}, Segment{{7, 2}, {5, 1e-12}}}, {20, 5}, Horizontal).shape,
              SingleLine);
}

} // namespace
