/*
 * Checks how dimensions and leaders are laid out: the text, its place, the lines and the arrows.
 * Records are built from a kind and a few points, with style values overridden where a case needs
 * it. Drawn adds such a record and regenerates it, which fills the block that Pieces and Label
 * then read. An entity merely added has no such block and is examined through its extents or by
 * picking. Expected positions follow from the style GB of the fixture, so a change of its values
 * shifts most of the numbers.
 */
#include "host/display/picking.h"
#include "host/display/regeneration.h"
#include "tests/host/display/display_test.h"

namespace host {
namespace {

using testing::ElementsAre;

Record Dimension(int kind, Groups points)
{
    return Record(Type::Dimension, std::move(points)).Set(70, kind).Set(3, "GB");
}

// Its line lies 10 above the X axis.
Record Horizontal(double length)
{
    // The second point lies 3 higher than the first, so that other directions measure something
    // else: Horizontal(40) turned upright gives 3, and Horizontal(4) measured along its points
    // gives 5.
    return Dimension(0, {{13, At(0, 0)}, {14, At(length, 3)}, {10, At(0, 10)}});
}

Record Overridden(Record entity, const Groups& values)
{
    // Overrides are extended data of ACAD: the mark DSTYLE, then between braces pairs of a group
    // code and its value.
    Groups data{{1000, "DSTYLE"}, {1002, "{"}};
    for (const Group& value : values) {
        // The C++ type of the value picks the code, so a real must be written as 2.0 and not 2.
        // The character ',' is no string here: it is stored under 1070 as the integer 44.
        const int code = value.value.Holds<double>() ? 1040 : value.value.Holds<std::string>() ? 1000 : 1070;
        data.insert(data.end(), {{1070, value.code}, {code, value.value}});
    }
    data.emplace_back(1002, "}");
    entity.SetXData("ACAD", data);
    return entity;
}

class Dimensions : public DisplayTest {
protected:
    const Object& Drawn(const Record& dimension)
    {
        const Object& added = Add(dimension);
        // Without this there is no block, and Pieces would have nothing to read.
        Regenerate(drawing, added);
        return added;
    }

    std::vector<Record> Pieces(const Object& dimension, Type type)
    {
        // Copies, so they keep the old state when the dimension is regenerated; ask again after a
        // change.
        std::vector<Record> pieces;
        for (const Object& piece : BlockOf(drawing, dimension)->Children()) {
            if (piece.type == type)
                pieces.push_back(piece);
        }
        return pieces;
    }

    // Throws if the dimension has no text, which fails the test instead of reading past the end.
    Record Label(const Object& dimension) { return Pieces(dimension, Type::MText).at(0); }

    // A reference into the drawing, so that tests can modify the style in place. Arrows are 3
    // long, text is 3.5 high and the gap is 1.
    const Object& style = drawing.AddTableRecord({Type::DimStyle,
                                                  {{2, "GB"},
                                                   {41, 3},
                                                   {42, 0},
                                                   {44, 2},
                                                   {140, 3.5},
                                                   {147, 1},
                                                   {73, 0},
                                                   {74, 0},
                                                   {77, 1},
                                                   {78, 8},
                                                   {172, 1},
                                                   {271, 2}}});
};

TEST_F(Dimensions, EachKindStatesItsMeasurement)
{
    // The two lines would meet at the origin at 45 degrees. The arc point (30,10) lies between
    // them and gives 45; (0,30) lies in the neighbouring sector and gives 135.
    const Groups lines{{13, At(10, 0)}, {14, At(50, 0)}, {15, At(10, 10)}, {10, At(50, 50)}};
    // A vertex and two points at right angles. The arc through (20,20) spans 90 degrees, the one
    // through (-20,5) goes the long way round, 270.
    const Groups points{{15, At(0, 0)}, {13, At(50, 0)}, {14, At(0, 50)}};
    // In the overridden cases, 40 * 0.01 to two places is 0.40, which loses its leading zero and
    // gets a comma: ",40". Equal tolerances merge into one plus-minus figure; 0.2 against none is
    // stacked at 0.7 of the height.
    const std::pair<Record, const char*> cases[] = {
        {Horizontal(40.125), "40.13"},
        {Horizontal(40).Set(50, kPi / 2), "3"},
        {Horizontal(4).Set(70, 1), "5"},
        {Dimension(3, {{10, At(-20, 0)}, {15, At(20, 0)}}), "%%c40"},
        {Dimension(4, {{10, At(0, 0)}, {15, At(0, 12.5)}}), "R12.5"},
        {Dimension(2, lines).Set(16, At(30, 10)), "45%%d"},
        {Dimension(2, lines).Set(16, At(0, 30)), "135%%d"},
        {Dimension(5, points).Set(10, At(20, 20)), "90%%d"},
        {Dimension(5, points).Set(10, At(-20, 5)), "270%%d"},
        {Horizontal(40).Set(1, "M<>×2"), "M40×2"},
        {Horizontal(40).Set(1, "见表"), "见表"},
        {Overridden(Horizontal(40), {{144, 0.01}, {78, 4}, {278, ','}, {3, "<> m"}}), ",40 m"},
        {Overridden(Horizontal(40), {{71, 1}, {47, 0.1}, {48, 0.1}, {272, 1}}), "40%%p0.1"},
        {Overridden(Horizontal(40), {{71, 1}, {47, 0.2}, {146, 0.7}, {272, 1}}), "40{\\H0.7x;\\S+0.2^  0;}"},
    };
    for (const auto& [dimension, text] : cases)
        EXPECT_EQ(Label(Drawn(dimension)).Text(1), text);
}

TEST_F(Dimensions, TheTextStandsOnTheLineAndGrowsWithTheScale)
{
    const Object& dimension = Drawn(Horizontal(100));
    const std::string block = dimension.Name();
    // Half the length across; the line at 10, the gap of 1 and half the text height of 3.5 make
    // 12.75 up.
    EXPECT_THAT(InPlan(Label(dimension).Point(10)), IsAt(50, 12.75));

    drawing.Modify(style, 40, 2);
    Regenerate(drawing, dimension);
    // The block is filled again under its old name, not replaced by another.
    EXPECT_EQ(dimension.Name(), block);
    EXPECT_EQ(dimension.Real(42), 100);
    EXPECT_EQ(Label(dimension).Real(40), 7);
    // At scale 2 the text is 7 high and the gap 2: 10 + 2 + 3.5 = 15.5 for its centre and 19 for
    // its top. The measured length stays 100.
    EXPECT_THAT(InPlan(dimension.Point(11)), IsAt(50, 15.5));
    EXPECT_THAT(BoxOf(dimension), IsBox(0, 0, 100, 19));
    EXPECT_EQ(Pieces(dimension, Type::Line).size(), 3u);
    const std::vector<Record> arrows = Pieces(dimension, Type::Solid);
    EXPECT_THAT(InPlan(arrows.at(1).Point(12)), IsAt(100, 10));
    // The arrow of 3 doubles to 6, so it runs from 94 to its tip at 100.
    EXPECT_EQ(arrows.at(1).Point(10).x, 94);

    const Record upright =
        Label(Drawn(Dimension(0, {{13, At(0, 80)}, {10, At(-10, 0)}, {50, Radians(270)}})));
    // A direction of 270 degrees would read from above downwards, so the text is turned to 90. The
    // style is still at scale 2, which puts it at -10 - 2 - 3.5 = -15.5.
    EXPECT_NEAR(upright.Real(50), kPi / 2, 1e-9);
    EXPECT_THAT(InPlan(upright.Point(10)), IsAt(-15.5, 40));
}

TEST_F(Dimensions, ItsFiguresAreCentredOnItsTextPointAndTheToleranceReachesAbove)
{
    // A dimension writes the height of its tolerances itself, so that text placed above the dimension line
    // stays clear of it.
    const Object& dimension = Drawn(Overridden(Horizontal(40), {{71, 1}, {47, 0.2}, {146, 0.7}, {272, 1}}));
    const Record label = Label(dimension);
    const double height = label.Real(40);
    // The foot of the figures is half a height below the text point. From there the stacked
    // tolerance reaches 3.5 * 0.7 * 2.3 = 5.635 up.
    EXPECT_NEAR(BoxOf(dimension).max.y, label.Point(10).y - height / 2 + height * 0.7 * 2.3, 0.15);
}

TEST_F(Dimensions, WhatFollowsALineBreakStandsBelowTheLine)
{
    const Object& dimension = Drawn(Horizontal(100).Set(1, "4×<>\\X均布"));
    const std::vector<Record> labels = Pieces(dimension, Type::MText);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].Text(1), "4×100");
    EXPECT_THAT(InPlan(labels[0].Point(10)), IsAt(50, 12.75));
    EXPECT_EQ(labels[1].Text(1), "均布");
    EXPECT_EQ(labels[1].Point(10).x, 50);
    // The upper edge of the second label stays a gap of 1 below the line at 10; the tiny surplus
    // allows for rounding.
    EXPECT_LT(labels[1].Point(10).y + labels[1].Real(40) / 2, 10 - 1 + 1e-9);
    // The line runs on whole beneath the text.
    EXPECT_EQ(Pieces(dimension, Type::Line).size(), 3u);
}

TEST_F(Dimensions, WhatDoesNotFitGoesOutsideAndWhatTheUserPlacedStays)
{
    const Object& narrow = Drawn(Horizontal(2.5));
    // Two arrows of 3 do not fit into 2.5. They turn outside, the first one starting at -3, and
    // the text goes beyond the second, past 5.5.
    EXPECT_GT(Label(narrow).Point(10).x, 2.5 + 3);
    EXPECT_EQ(Pieces(narrow, Type::Solid).at(0).Point(10).x, -3);

    // With 128 in group 70 the text stays at the point in group 11.
    const Object& placed = Drawn(Horizontal(100).Set(70, 128).Set(11, At(20, 30)));
    EXPECT_THAT(InPlan(Label(placed).Point(10)), IsAt(20, 30));
    // With 77 at 0 the text interrupts the line, whose two parts and the two extension lines make
    // four.
    EXPECT_EQ(Pieces(Drawn(Overridden(Horizontal(100), {{77, 0}})), Type::Line).size(), 4u);
}

TEST_F(Dimensions, AnOrdinateHasALeaderFromTheFeatureAndItsTextAtTheEnd)
{
    const Groups points{{10, At(100, 0)}, {13, At(150, 50)}, {14, At(150, 80)}};
    const Object& ofX = Drawn(Dimension(6 | 64, points));
    // The feature at x = 150 counts from the origin in group 10, at x = 100.
    EXPECT_EQ(Label(ofX).Text(1), "50");
    EXPECT_EQ(ofX.Real(42), 50);
    EXPECT_NEAR(Label(ofX).Real(50), kPi / 2, 1e-9);
    const std::vector<Record> leader = Pieces(ofX, Type::Line);
    ASSERT_EQ(leader.size(), 1u);
    EXPECT_THAT(InPlan(leader[0].Point(10)), IsAt(150, 50));
    // The text stands on the leader, which runs on beneath it.
    EXPECT_GT(leader[0].Point(11).y, 80 + 2 * 3.5);
    EXPECT_LT(Label(ofX).Point(10).x, 150);
    EXPECT_GT(Label(ofX).Point(10).y, 80);

    const Object& ofY = Drawn(Dimension(6, {{10, At(100, 0)}, {13, At(160, 20)}, {14, At(190, 35)}}));
    EXPECT_EQ(Label(ofY).Text(1), "20");
    EXPECT_EQ(Label(ofY).Real(50), 0);
    const std::vector<Record> jogged = Pieces(ofY, Type::Line);
    // Feature and end differ in height, 20 against 35, so the leader runs level, slants between x
    // = 178 and 184, and runs level again.
    ASSERT_EQ(jogged.size(), 3u);
    EXPECT_THAT(InPlan(jogged[0].Point(11)), IsAt(178, 20));
    EXPECT_THAT(InPlan(jogged[1].Point(11)), IsAt(184, 35));
    EXPECT_GT(Label(ofY).Point(10).x, 190);

    // Without its block it is drawn all the same, and counts in the extents.
    const Rect box = BoxOf(Add(Dimension(6 | 64, points)));
    // The text stands left of the leader by the gap of 1 and is 3.5 deep, which makes 145.5.
    EXPECT_THAT(box.min, IsAt(150 - 1 - 3.5, 50));
    EXPECT_EQ(box.max.x, 150);
    EXPECT_EQ(box.max.y, leader[0].Point(11).y);
}

TEST_F(Dimensions, OneInAMirroredPlaneIsLaidOutThereAndReadsFromAbove)
{
    // With the normal pointing down, the X axis of the dimension's own plane points along the
    // world's -X. The text must still not come out mirrored.
    const Record mirrored =
        Dimension(0, {{13, At(0, 0)}, {14, At(-100, 0)}, {10, At(0, 20)}}).Set(210, -kZAxis);
    const Object& shown = Add(mirrored);
    // The line at 20, the gap of 1 and the text of 3.5 reach 24.5, as they will once the block is
    // made.
    EXPECT_THAT(BoxOf(shown), IsBox(-100, 0, 0, 24.5));
    SpatialIndex index(drawing);
    EXPECT_EQ(PickAt(index, At(-100, 10), 0.1).value().innermost, &shown);
    // Leaves only the regenerated copy in the drawing.
    drawing.Erase(shown);

    const Object& drawn = Drawn(mirrored);
    const Record label = Label(drawn);
    EXPECT_EQ(label.Text(1), "100");
    // The label has no normal of its own, so its point is already in world coordinates, unlike
    // those of the arrows below.
    EXPECT_FALSE(label.Has(210));
    EXPECT_EQ(label.Real(50), 0);
    EXPECT_THAT(InPlan(label.Point(10)), IsAt(-50, 22.75));
    // Group 11 is in the dimension's own coordinates, whose X axis points the other way.
    EXPECT_THAT(InPlan(drawn.Point(11)), IsAt(50, 22.75));
    const std::vector<Record> arrows = Pieces(drawn, Type::Solid);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_THAT(InPlan(OcsToWorld(arrows[0].Point(210)).MapPoint(arrows[0].Point(12))), IsAt(0, 20));
    EXPECT_THAT(BoxOf(drawn), IsBox(-100, 0, 0, 24.5));
}

TEST_F(Dimensions, WhatCannotBeLaidOutKeepsItsBlock)
{
    Define("*D90", {Line(0, 0, 7, 7)});
    // Neither can be computed: kind 7 is not one of those laid out above, and the two lines of the
    // other are parallel, since its missing point counts as the origin. Both keep the picture of
    // the block they name.
    for (const Record& kept :
         {Dimension(7, {}), Dimension(2, {{14, At(1, 0)}, {15, At(0, 1)}, {10, At(1, 1)}})})
        EXPECT_THAT(BoxOf(Drawn(Record(kept).Set(2, "*D90"))), IsBox(0, 0, 7, 7));
}

TEST_F(Dimensions, ALeaderTakesItsArrowAndColourFromItsOverrides)
{
    const Record leader(Type::Leader, {{3, "GB"}, {62, 1}, {10, At(0, 0)}, {10, At(20, 0)}});
    // The line has no height, so the half unit to either side comes from the arrow alone; without
    // the arrow the box is flat.
    EXPECT_THAT(BoxOf(Add(leader)), IsBox(0, -0.5, 20, 0.5));
    EXPECT_THAT(BoxOf(Add(Record(leader).Set(71, 0))), IsBox(0, 0, 20, 0));

    const Object& scaled = Add(Overridden(leader, {{40, 2.0}, {176, 4}}));
    // Scale 2 doubles the arrow and not the leader's length.
    EXPECT_THAT(BoxOf(scaled), IsBox(0, -1, 20, 1));
    std::vector<int> colors;
    ListPrimitives(drawing, scaled, [&](const Primitive& shown) { colors.push_back(shown.pen.color); });
    // The line and the arrow both take 4 from group 176 instead of the entity's own colour 1.
    EXPECT_THAT(colors, ElementsAre(4, 4));

    drawing.Modify(style, 341, Define("_DOT", {Circle(0, 0, 0.5)}).GetHandle());
    SpatialIndex index(drawing);
    // The circle of radius 0.5 is enlarged by 3 * 2 = 6 on the scaled leader, so its edge passes
    // (-3,0). The other leaders, at scale 1, reach only to -1.5.
    EXPECT_EQ(PickAt(index, At(-3, 0), 0.1).value().innermost, &scaled);
}

} // namespace
} // namespace host
