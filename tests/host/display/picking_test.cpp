/*
 * Checks that a point, a window or a snap finds the right entity, and that the spatial index
 * behind them keeps up with the drawing. Each question goes through the fixture's index, which is
 * built once and never rebuilt by a test. Entities are therefore compared by address or handle
 * with what Add returned. The aperture is 1 unit for picks and snaps alike.
 */
#include "host/display/picking.h"
#include "tests/host/display/display_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Picking : public DisplayTest {
protected:
    // Gives the entity in the drawing itself, so a hit inside a block comes back as its outermost
    // insert.
    const Object* Picked(double x, double y)
    {
        const auto pick = PickAt(index, At(x, y), 1);
        return pick ? pick->entity : nullptr;
    }

    std::vector<Handle> Select(WindowKind kind, double x1, double y1, double x2, double y2,
                               const Matrix& ucs = {})
    {
        return SelectByWindow(index, kind, At(x1, y1), At(x2, y2), ucs);
    }

    SpatialIndex index{drawing};
};

TEST_F(Picking, TheNearestVisibleEntityIsPicked)
{
    const Object& border = Add(Line(0, 0, 20, 0));
    const Object& hatch = Add(HatchedSquare(20, 5));
    const Object& circle = Add(Circle(100, 0, 10));
    const Object& tangent = Add(Line(110.5, -5, 110.5, 5));
    const Object& text = Add(Record(Type::Text, {{1, "口口"}, {10, At(200, 0)}, {40, 20}}));
    Add(Line(110.1, -5, 110.1, 5).Set(60, 1));

    // The point lies within the hatch, yet the border half a unit away goes first. At (10, 10) the
    // nearest pattern lines are 2.5 away, so the hatch is found by its area.
    EXPECT_EQ(Picked(10, 0.5), &border);
    EXPECT_EQ(Picked(10, 10), &hatch);
    // The circle is 0.1 away and the tangent 0.4; the line right under the point is invisible
    // through 60 and must not count. At 110.3 the distances are 0.3 and 0.2, so the tangent wins.
    EXPECT_EQ(Picked(110.1, 0), &circle);
    EXPECT_EQ(Picked(110.3, 0), &tangent);
    // This is the hollow middle of a character, so text is picked by its box and not by its
    // strokes.
    EXPECT_EQ(Picked(210, 10), &text);
    EXPECT_EQ(Picked(100, 0), nullptr);
    // Inside the circle's box but about 2 units from its curve, and 2 from the tangent.
    EXPECT_EQ(Picked(108.5, 8.5), nullptr);
}

TEST_F(Picking, ANestedPickGivesTheInnermostEntityAndTheWayToIt)
{
    const Object& inner = Define("inner", {Line(0, 0, 10, 0)});
    const Object& outer = Define("outer", {Insert("inner", 0, 5).Set(50, kPi / 2)});
    const Object& insert = Add(Insert("outer", 100, 0, 2));

    // The inner line stands from (0, 5) to (0, 15) in the outer block, and from (100, 10) to (100,
    // 30) in the world after the scale of 2. The containers run from the innermost insert
    // outwards.
    const Pick pick = PickAt(index, At(100, 20), 1).value();
    EXPECT_EQ(pick.entity, &insert);
    EXPECT_EQ(pick.innermost, inner.FirstChild());
    EXPECT_THAT(pick.containers, ElementsAre(outer.FirstChild(), &insert));
    EXPECT_THAT(InPlan(pick.innermostToWorld.MapPoint(At(10, 0))), IsAt(100, 30));
}

TEST_F(Picking, WindowsGoByTheShapeAndNotByItsBox)
{
    const Handle diagonal = Add(Line(0, 0, 100, 100)).GetHandle();
    const Handle ring = Add(Circle(50, 50, 30)).GetHandle();
    const Handle dot = Add(Record(Type::Point, {{10, At(90, 10)}})).GetHandle();

    // This window lies within the boxes of both the line and the ring but touches neither. Its
    // corners come in no fixed order.
    EXPECT_THAT(Select(WindowKind::crossing, 55, 45, 60, 40), IsEmpty());
    EXPECT_THAT(Select(WindowKind::crossing, 70, 50, 90, 10), ElementsAre(ring, dot));
    EXPECT_THAT(Select(WindowKind::inside, 10, 5, 95, 95), ElementsAre(ring, dot));
    // The corners are in the turned system, where the diagonal runs along the x axis from 0 to
    // about 141.4. The ring reaches 30 to either side of that axis and the dot is some 56 away.
    EXPECT_THAT(Select(WindowKind::inside, -1, -5, 150, 5, Matrix::Rotation(kPi / 4)), ElementsAre(diagonal));
}

TEST_F(Picking, TheIndexFollowsEveryKindOfChange)
{
    // So many that a few changes are entered one by one.
    for (int i = 0; i < 40; ++i)
        Add(Circle(i, -100, 1));
    Define("inner", {Line(0, 0, 1, 0)});
    Define("outer", {Insert("inner", 0, 0)});
    const Object& insert = Add(Insert("outer", 0, 50));
    const Object& layer = AddLayer("off", {{62, -1}});
    const Object& line = Add(Line(0, 0, 10, 0).Set(8, "off"));
    EXPECT_EQ(Picked(5, 0), nullptr);

    // A negative colour number turns a layer off. Changing only the layer's record must bring back
    // the line on it, though the line itself is untouched.
    drawing.Modify(layer, 62, 1);
    EXPECT_EQ(Picked(5, 0), &line);
    drawing.Modify(line, 11, At(0, 10));
    EXPECT_EQ(Picked(0, 9), &line);
    drawing.Erase(line);
    EXPECT_EQ(Picked(0, 9), nullptr);
    // The reference still serves after the erasure, because an erased object is kept for this.
    drawing.Unerase(line);
    EXPECT_THAT(index.Near(Rect::Around({0, 5}, 6)), ElementsAre(&line));

    {
        // The step closes with the scope, so one Undo takes back both the new definition and the
        // circle.
        const UndoStep step(drawing);
        Define("inner", {Line(0, 0, 30, 0)});
        Add(Circle(300, 0, 1));
    }
    EXPECT_EQ(Picked(25, 50), &insert);
    EXPECT_NE(Picked(301, 0), nullptr);
    drawing.Undo();
    EXPECT_THAT(index.Near({{20, -5}, {400, 60}}), IsEmpty());

    // A block that comes to hold another one follows its changes from then on.
    Define("later", {Line(0, 0, 1, 0)});
    const Object& later = Add(Insert("later", 0, 200));
    EXPECT_EQ(Picked(0.5, 200), &later);
    Define("later", {Insert("inner", 0, 0).Set(50, kPi)});
    EXPECT_EQ(Picked(-0.5, 200), &later);
    // The change has to climb through every level: to the insert of `later` directly, and to the
    // first insert by way of `outer`.
    Define("inner", {Line(0, 0, 50, 0)});
    EXPECT_EQ(Picked(-40, 200), &later);
    EXPECT_EQ(Picked(40, 50), &insert);

    // Another program's table names its picture as a reference names its block.
    Define("picture", {Line(0, 0, 1, 0)});
    Record table(Type::OtherEntity, {{2, "picture"}, {10, At(0, 300)}});
    table.otherType = "ACAD_TABLE";
    const Object& shown = Add(table);
    EXPECT_EQ(Picked(0.5, 300), &shown);
    Define("picture", {Line(0, 0, 30, 0)});
    EXPECT_EQ(Picked(25, 300), &shown);
}

TEST_F(Picking, SnapsAreThoseThatOsmodeAsksFor)
{
    // A bulge of 1 makes a half circle from (10, 0) to (10, 20), with its centre at (10, 10) and
    // its middle at (20, 10).
    Add(Record(Type::LwPolyline, {{10, At(0, 0)}, {10, At(10, 0)}, {42, 1}, {10, At(10, 20)}}));
    const auto snap = [&](double x, double y, int osmode) {
        // (-1, -1) stands for no snap, as none of the expected points lies there.
        return InPlan(SnapNear(index, At(x, y), 1, osmode).value_or(Snap{{}, At(-1, -1)}).point);
    };
    EXPECT_THAT(snap(9.7, 0.2, 7), IsAt(10, 0));
    EXPECT_THAT(snap(5.3, 0.2, 7), IsAt(5, 0));
    EXPECT_THAT(snap(20, 10.5, 7), IsAt(20, 10));
    // The bits are 1 for ends, 2 for middles and 4 for centres. The centre is found from the arc
    // under the cursor, though it is itself some 10 units away.
    EXPECT_THAT(snap(20, 10.5, 4), IsAt(10, 10));
    EXPECT_THAT(snap(5.3, 0.2, 5), IsAt(-1, -1));
    // The bit 0x4000 switches running snaps off, whichever others are set.
    EXPECT_THAT(snap(9.7, 0.2, 7 | 0x4000), IsAt(-1, -1));

    // One whose linetype runs on across its vertices still snaps to them, to the middles of its lines and to
    // the middles and centres of its arcs.
    drawing.Erase(*drawing.ModelSpace().FirstChild());
    Add(Record(Type::LwPolyline, {{70, 128}, {10, At(0, 0)}, {10, At(10, 0)}, {42, 1}, {10, At(10, 20)}}));
    EXPECT_THAT(snap(9.7, 0.2, 7), IsAt(10, 0));
    EXPECT_THAT(snap(5.3, 0.2, 7), IsAt(5, 0));
    EXPECT_THAT(snap(10.3, 19.6, 7), IsAt(10, 20));
    EXPECT_THAT(snap(20, 10.5, 7), IsAt(20, 10));
    EXPECT_THAT(snap(20, 10.5, 4), IsAt(10, 10));
}

} // namespace
} // namespace host
