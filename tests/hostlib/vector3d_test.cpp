/*
 * Checks the vector class on short vectors, products with a default axis, nearness to a line,
 * random turns and its byte image. The cases need no host, so they run without a fixture.
 */
#include "hostlib/vector3d.h"

#include <gtest/gtest.h>

namespace {

TEST(Vector3d, AShortVectorHasNoDirection)
{
    CVector3d vector(3, 4, 0);
    EXPECT_EQ(vector.Normalize(), 0);
    EXPECT_EQ(vector, CVector3d(0.6, 0.8, 0));

    CVector3d tiny(1e-7, 0, 0);
    double cosine = 9;
    EXPECT_EQ(tiny.Normalize(), ZERO_LENGTH_VECTOR);
    // The refused call leaves cosine at 9. Equality has a tolerance too: 1e-7 differs from zero,
    // its half does not.
    EXPECT_EQ(VectorCosAngle(tiny, {1, 0, 0}, cosine), ZERO_LENGTH_VECTOR);
    EXPECT_EQ(cosine, 9);
    EXPECT_NE(tiny, CVector3d());
    EXPECT_EQ(tiny / 2, CVector3d());
}

TEST(Vector3d, ProductsTakeNullForTheZAxis)
{
    CVector3d vector(1, 2, 3);
    vector.AxisCross(nullptr);
    // The axis is the left operand: (0, 0, 1) x (1, 2, 3) = (-2, 1, 0).
    EXPECT_EQ(vector, CVector3d(-2, 1, 0));
    EXPECT_EQ(TripleProduct({1, 0, 0}, {0, 1, 0}, nullptr), 1);

    const CVector3d a(1, 2, 3), b(-4, 5, 6), c(7, -8, 10);
    EXPECT_EQ(ScalarTripleProduct(a, b, c), a.Dot(b.Cross(c)));

    double angle = 0;
    VectorAngleXY({1, 1, 0}, {1, 0, 0}, angle);
    EXPECT_DOUBLE_EQ(angle, 4.71238898038469);
    // The line counts beyond its end at 10, and the limit lies between 0.19 and 0.21 for a
    // tolerance of 0.1. A line shorter than the tolerance accepts even a far point.
    EXPECT_TRUE(IsPointNearLine({}, {10, 0, 0}, {50, 0.19, 0}, 0.1));
    EXPECT_FALSE(IsPointNearLine({}, {10, 0, 0}, {50, 0.21, 0}, 0.1));
    EXPECT_TRUE(IsPointNearLine({}, {0.05, 0, 0}, {50, 50, 0}, 0.1));
}

TEST(Vector3d, ARandomTurnStaysBetween60And120Degrees)
{
    for (int i = 0; i < 100; ++i) {
        CVector3d vector(1, 0, 0);
        vector.RotateRandom();
        EXPECT_NEAR(vector.X(), 0, 0.5);
        EXPECT_GT(vector.Y(), 0);
        EXPECT_NEAR(vector.Length(), 1, 1e-12);
    }
}

TEST(Vector3d, TheArchiveImageIsThreeLittleEndianDoubles)
{
    char image[CVector3d::ArchiveSize()];
    char* writer = image;
    CVector3d(1, 2, 3).WriteTo(writer);
    // The length is explicit because the text starts with zeros.
    EXPECT_EQ(std::string_view(image, 8), std::string_view("\0\0\0\0\0\0\xF0\x3F", 8));

    const char* reader = image;
    CVector3d vector;
    vector.ReadFrom(reader);
    EXPECT_EQ(vector, CVector3d(1, 2, 3));
    EXPECT_EQ(reader, image + 24);
    EXPECT_EQ(writer, image + 24);
}

} // namespace
