// System variables, geometry and numbers as text.
#include "host/drawing/variables.h"
#include "tests/host/sds/data_test.h"

namespace {

using ValuesTest = HostTest;

TEST_F(ValuesTest, EveryVariableTakesItsOwnValueBackUnlessItIsReadOnly)
{
    for (const host::VariableInfo& variable : host::AllVariables()) {
        const std::string name(variable.name);
        // An empty node for the host to fill in, which is freed on every round.
        const ResbufList value(sds_newrb(RTNONE));
        ASSERT_EQ(sds_getvar(name, *value), RTNORM) << name;
        EXPECT_EQ(sds_setvar(name, *value), variable.readOnly ? RTERROR : RTNORM) << name;
    }
    // Setting variables to the values they already have must not mark the drawing as changed.
    EXPECT_FALSE(Drawing().IsChanged());
    EXPECT_EQ(sds_setvar("ctab", *ResbufList(sds_buildlist(RTSTR, "MODEL"))), RTNORM);
    // The layer name has to be a string, so a number is refused.
    EXPECT_EQ(sds_setvar("CLAYER", *ResbufList(sds_buildlist(RTSHORT, 1))), RTERROR);
    resbuf value;
    EXPECT_EQ(sds_getvar("NOSUCH", value), RTERROR);
}

TEST_F(ValuesTest, TransGoesBetweenWorldUcsAndObjectCoordinates)
{
    // The origin of the UCS is at 10,0 and its x axis points along the world's y axis.
    host::SetUcs(Drawing(), host::Matrix::Translation({10, 0, 0}) * host::Matrix::Rotation(host::kPi / 2));
    // Code 0 stands for world coordinates and 1 for the UCS. An entity name stands for that
    // entity's object coordinates.
    const ResbufList world(sds_buildlist(RTSHORT, 0)), ucs(sds_buildlist(RTSHORT, 1));
    const ResbufList below(sds_buildlist(RTENAME, Made("CIRCLE", 40, 1, 210, sds_point{0, 0, -1})));
    const auto trans = [](const ResbufList& from, const ResbufList& to, bool displacement) {
        sds_point result;
        EXPECT_EQ(sds_trans({1, 0, 0}, *from, *to, displacement, result), RTNORM);
        return result;
    };
    // One unit along the UCS x axis is 0,1 in the world, and the origin adds 10. A displacement
    // leaves the origin out.
    EXPECT_EQ(trans(ucs, world, false), (sds_point{10, 1, 0}));
    EXPECT_EQ(trans(ucs, world, true), (sds_point{0, 1, 0}));
    // Relative to the origin the point is -9,0, and turning that back by 90 degrees gives 0,9.
    EXPECT_EQ(trans(world, ucs, false), (sds_point{0, 9, 0}));
    // The point is 10,1 in the world. A normal that points down reverses the x axis and keeps the
    // y axis.
    EXPECT_EQ(trans(ucs, below, false), (sds_point{-10, 1, 0}));
}

TEST_F(ValuesTest, IntersFindsTheCrossingOfLinesOrSegments)
{
    sds_point crossing;
    // True asks for a crossing within both segments. The lines meet at x 4, but the first segment
    // ends at 1.
    EXPECT_EQ(sds_inters({0, 0}, {1, 0}, {4, -1}, {4, 1}, true, crossing), RTERROR);
    EXPECT_EQ(sds_inters({0, 0}, {1, 0}, {4, -1}, {4, 1}, false, crossing), RTNORM);
    EXPECT_EQ(crossing, (sds_point{4, 0}));
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so the end of a segment needs a tolerance.
    EXPECT_EQ(sds_inters({0, 0}, {0.3, 0}, {0.1 + 0.2, 0}, {0.1 + 0.2, 1}, true, crossing), RTNORM);
    // Parallel lines have no crossing, and neither does a line without length.
    EXPECT_EQ(sds_inters({0, 0}, {1, 1}, {0, 1}, {2, 3}, false, crossing), RTERROR);
    EXPECT_EQ(sds_inters({0, 0}, {0, 0}, {0, 1}, {2, 3}, false, crossing), RTERROR);
    // The angle is so little below zero that adding a full turn rounds to the full turn itself,
    // which must not be returned.
    EXPECT_LT(sds_angle({}, {1, -1e-300}), host::kTwoPi);
}

TEST_F(ValuesTest, NumbersGetTheDecimalsAskedForLessTheZerosThatDimzinDrops)
{
    // Takes either sds_rtos or sds_angtos, which share their parameters. DIMZIN is set on each
    // call, so no case depends on the one before.
    const auto written = [this](int zeroRule, auto write, double value, int unit, int decimals) {
        Drawing().SetVariable("DIMZIN", zeroRule);
        std::string text;
        return write(value, unit, decimals, text) == RTNORM ? text : "error";
    };
    EXPECT_EQ(written(0, sds_rtos, 12, 2, 2), "12.00");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(written(0, sds_rtos, -0.001, 2, 2), "0.00");
    EXPECT_EQ(written(0, sds_rtos, 0.5, 2, 2), "0.50");
    EXPECT_EQ(written(0, sds_rtos, 1234.5, 1, 1), "1.2E+03");
    EXPECT_EQ(written(0, sds_rtos, NAN, 2, 2), "error");
    // The angle of -45 degrees is raised by a full turn. Unit 0 writes degrees and unit 3 radians.
    EXPECT_EQ(written(0, sds_angtos, -host::kPi / 4, 0, 0), "315");
    EXPECT_EQ(written(0, sds_angtos, host::kPi, 3, 3), "3.142");
    EXPECT_EQ(written(0, sds_angtos, host::kPi / 3, 0, 2), "60.00");
    // Trailing zeros go, and with them a bare point, but not the zeros of a whole number.
    EXPECT_EQ(written(8, sds_rtos, 4, 2, 2), "4");
    EXPECT_EQ(written(8, sds_rtos, 2.5, 2, 2), "2.5");
    EXPECT_EQ(written(8, sds_rtos, 10, 2, 0), "10");
    EXPECT_EQ(written(8, sds_rtos, -0.001, 2, 2), "0");
    EXPECT_EQ(written(8, sds_rtos, 1234.5, 1, 1), "1.2E+03");
    EXPECT_EQ(written(8, sds_angtos, host::kPi / 3, 0, 2), "60");
    EXPECT_EQ(written(8, sds_angtos, host::kPi, 3, 3), "3.142");
    // A leading zero goes, but a zero that is the whole number stays.
    EXPECT_EQ(written(4, sds_rtos, 0.5, 2, 2), ".50");
    EXPECT_EQ(written(4, sds_rtos, -0.5, 2, 2), "-.50");
    // 12 is 4 + 8, so the zeros at both ends go.
    EXPECT_EQ(written(12, sds_rtos, 0.5, 2, 2), ".5");
    EXPECT_EQ(written(12, sds_rtos, 0, 2, 2), "0");
}

} // namespace
