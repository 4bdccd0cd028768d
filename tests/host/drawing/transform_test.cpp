/*
 * Applies matrices to entities and compares the resulting groups with values worked out by hand.
 * Transform maps a single record, while TransformEntities works on entities in a drawing and has
 * to take along their parts and the picture block of a dimension. Most cases share one matrix that
 * scales, turns and moves, so a group that misses one of these steps ends up elsewhere. The last
 * case checks that a failure halfway leaves the earlier entities alone.
 */
#include "host/drawing/transform.h"
#include "tests/host/drawing/drawing_test.h"

namespace host {
namespace {

using TransformTest = DrawingTest;

// The rightmost factor applies first: (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 2, 0) and
// moved to (10, 2, 0), the point that many cases expect.
const Matrix kTurnAndDouble =
    Matrix::Translation({10, 0, 0}) * Matrix::Rotation(kPi / 2) * Matrix::Scaling(2);
const Matrix kMirror = Matrix::Scaling(-1, 1, 1);
const Matrix kStretch = Matrix::Scaling(1, 3, 1);

TEST_F(TransformTest, MapsTheGroupsOfEachType)
{
    // A mirrored arc swaps its ends: 0 to 1 becomes pi - 1 to pi. A stretched arc turns into an
    // ellipse, with the axis (0, 3, 0) and the ratio 1/3. With the normal -z the circle's own x
    // axis points the other way, so its centre at 1 is -1 in the world, moves to 4 and is stored
    // as -4. A mirrored reference becomes a half turn with a negative y scale.
    const struct {
        Record entity;
        Matrix transform;
        Groups expected;
    } cases[] = {
        {Line(), kTurnAndDouble, {{10, Vec3{10, 0, 0}}, {11, Vec3{10, 2, 0}}}},
        {{Type::Arc, {{10, kXAxis}, {40, 1}, {50, 0}, {51, 1}}},
         kTurnAndDouble,
         {{10, Vec3{10, 2, 0}}, {40, 2}, {50, kPi / 2}, {51, kPi / 2 + 1}}},
        {{Type::Arc, {{40, 1}, {50, 0}, {51, 1}}}, kMirror, {{50, kPi - 1}, {51, kPi}, {210, kZAxis}}},
        {{Type::Circle, {{10, kXAxis}, {40, 1}, {210, -kZAxis}}},
         Matrix::Translation({5, 0, 0}),
         {{10, Vec3{-4, 0, 0}}, {210, -kZAxis}}},
        {{Type::Arc, {{40, 1}, {50, 0}, {51, kPi / 2}}},
         kStretch,
         {{11, Vec3{0, 3, 0}}, {40, 1.0 / 3}, {41, 1.5 * kPi}, {42, 0}}},
        {{Type::Ellipse, {{11, Vec3{2, 0, 0}}, {40, 0.5}, {41, 0}, {42, 1}}},
         kMirror,
         {{11, Vec3{-2, 0, 0}}, {40, 0.5}, {41, kTwoPi - 1}, {42, 0}}},
        {{Type::LwPolyline, {{43, 1}, {10, kXAxis}, {42, 0.5}}},
         Matrix::Translation(kZAxis) * kMirror * kTurnAndDouble,
         {{10, Vec3{-10, 2, 0}}, {38, 1}, {42, -0.5}, {43, 2}}},
        {{Type::Spline, {{12, kXAxis}, {40, 1}, {10, kXAxis}}},
         kTurnAndDouble,
         {{10, Vec3{10, 2, 0}}, {12, kYAxis}, {40, 1}}},
        {{Type::Text, {{10, kXAxis}, {11, kYAxis}, {40, 3}}},
         kTurnAndDouble,
         {{10, Vec3{10, 2, 0}}, {11, Vec3{8, 0, 0}}, {40, 6}, {41, 1}, {50, kPi / 2}}},
        {{Type::Text, {{40, 3}}}, kStretch, {{40, 9}, {41, 1.0 / 3}}},
        {{Type::MText, {{40, 3}, {41, 20}}}, kTurnAndDouble, {{40, 6}, {41, 40}, {50, kPi / 2}}},
        {{Type::Insert, {{41, 3}}}, kTurnAndDouble, {{41, 6}, {42, 2}, {43, 2}, {50, kPi / 2}}},
        {{Type::Insert}, kMirror, {{41, 1}, {42, -1}, {50, kPi}}},
        {{Type::Leader, {{10, kXAxis}}}, kTurnAndDouble, {{10, Vec3{10, 2, 0}}}},
        {{Type::Solid, {{13, kXAxis}}}, kTurnAndDouble, {{13, Vec3{10, 2, 0}}}},
    };
    for (const auto& each : cases) {
        Record entity = each.entity;
        ASSERT_TRUE(Transform(entity, each.transform));
        // Lists just the groups of interest; others may be added or changed without failing the
        // case.
        for (const Group& expected : each.expected) {
            SCOPED_TRACE(testing::Message() << "case " << &each - cases << ", group " << expected.code);
            EXPECT_THAT(entity.Point(expected.code), IsNear(expected.value.Point()));
            EXPECT_NEAR(entity.Real(expected.code), expected.value.Real(), 1e-9);
        }
    }
}

TEST_F(TransformTest, AHatchTakesItsEdgesAndItsPatternAlong)
{
    // Builds the full list for both the start and the result, so groups that must stay are
    // compared too. The first 10 is not the edge's centre and keeps its value, though the code is
    // the same.
    const auto hatch = [](Vec3 centre, double radius, double turn, Vec3 base, Vec3 offset) {
        return Groups{{10, Vec3{}}, {210, kZAxis},  {91, 1},        {92, 1},        {93, 1},     {72, 2},
                      {10, centre}, {40, radius},   {50, turn},     {51, 1 + turn}, {73, 1},     {97, 0},
                      {75, 0},      {52, turn},     {41, radius},   {78, 1},        {53, turn},  {43, base.x},
                      {44, base.y}, {45, offset.x}, {46, offset.y}, {79, 1},        {49, radius}};
    };
    Record entity(Type::Hatch, hatch(kXAxis, 1, 0, {}, kYAxis));
    Transform(entity, kTurnAndDouble);
    // The pattern's base point moves to (10, 0, 0), but its offset is a direction: (0, 1, 0) is
    // doubled and turned to (-2, 0, 0) without being moved.
    EXPECT_EQ(entity.groups, hatch({10, 2, 0}, 2, kPi / 2, {10, 0, 0}, {-2, 0, 0}));
}

TEST_F(TransformTest, AttributesVerticesAndADimensionsBlockFollow)
{
    Define("bolt");
    const Object& picture = Define("*D");
    const Object& reference =
        drawing.AddEntity({Named(Type::Insert, "bolt"), {{Type::Attrib, {{10, kXAxis}}}}});
    const Object& polyline = drawing.AddEntity({Type::Polyline, {{Type::Vertex, {{10, kXAxis}}}}});
    // The name is read back from the block rather than repeated as "*D".
    const Object& dimension = drawing.AddEntity(Record(Type::Dimension, {{2, picture.Name()}, {14, kXAxis}}));

    TransformEntities(drawing,
                      std::vector{reference.GetHandle(), polyline.GetHandle(), dimension.GetHandle()},
                      kTurnAndDouble);

    // Each of these points started at (1, 0, 0). The reference is checked by where it now shows
    // that point of its block, and the dimension also by the line inside its picture.
    for (const Vec3& point :
         {reference.FirstChild()->Point(10), polyline.FirstChild()->Point(10), dimension.Point(14),
          picture.FirstChild()->Point(11), InsertTransform(drawing, reference).MapPoint(kXAxis)})
        EXPECT_THAT(point, IsNear(Vec3{10, 2, 0}));
}

TEST_F(TransformTest, ATransformThatFailsMovesNothing)
{
    // The near line comes first in the list, so it would already have moved when the far one
    // fails. Scaling by 1e100 suits the near line but takes 1e300 beyond what a double can hold.
    const Object& near = drawing.AddEntity(Line());
    const Object& far = drawing.AddEntity(Line({1e300, 0, 0}));
    // TransformEntities refuses the uneven stretch here, although Transform accepts it for the
    // single records above.
    for (const Matrix& transform :
         {kStretch, Matrix::Scaling(0), Matrix::Scaling(NAN), Matrix::Scaling(1e100)}) {
        EXPECT_THROW(TransformEntities(drawing, std::vector{near.GetHandle(), far.GetHandle()}, transform),
                     DrawingError);
        EXPECT_EQ(near.Point(11), kXAxis);
    }
}

} // namespace
} // namespace host
