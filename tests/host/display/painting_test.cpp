/*
 * Checks what is drawn for a drawing, first as strokes and fills caught by a recording surface,
 * then as pixels of a real image. The fixture's index sits on the drawing and is expected to
 * follow it, so entities are added after it is built and nothing is refreshed by hand. Expected
 * values are in pixels with y running down, so world y = 5 appears as 95.
 */
#include "host/display/painting.h"
#include "tests/host/display/display_test.h"

#include <QImage>
#include <QPainter>

namespace host {
namespace {

using testing::ElementsAre;

// The world from (0, 0) to (100, 100), a pixel to the unit.
const ViewTransform kView{{50, 50}, 1, {100, 100}};

// Keeps just the box of each stroke and the kind of each fill, in the order drawn; pens and the
// points themselves are dropped.
struct Recorder : Surface {
    void Stroke(std::span<const Vec2> points, const Pen&) override { strokes.push_back(Rect::Of(points)); }
    void Fill(const Loops&, FillKind kind, const Pen&) override { fills.push_back(kind); }

    std::vector<Rect> strokes;
    std::vector<FillKind> fills;
};

class Painting : public DisplayTest {
protected:
    // A dash of 6 and a gap of 4, so one repeat is 10 units before scaling.
    Painting() { drawing.AddTableRecord({Type::Linetype, {{2, "dashed"}, {73, 2}, {49, 6}, {49, -4}}}); }

    // Erases the entity again after rendering, so that each call sees it alone and one test can
    // render many in turn.
    Recorder Rendered(const Record& entity)
    {
        const Object& added = Add(entity);
        Recorder recorder;
        RenderDrawing(index, kView, recorder);
        drawing.Erase(added);
        return recorder;
    }

    SpatialIndex index{drawing};
};

TEST_F(Painting, DashesFollowTheLinetypeScalesAndReachBothEnds)
{
    drawing.SetVariable("LTSCALE", 4);
    // The scales multiply to 4 × 0.5 = 2, giving dashes of 12 and gaps of 8. Two repeats fill the
    // 40 units when the line starts and ends with half a dash: 0 to 6, 14 to 26, 34 to 40.
    EXPECT_THAT(Rendered(Line(0, 50, 40, 50).Set(6, "dashed").Set(48, 0.5)).strokes,
                ElementsAre(IsBox(0, 50, 6, 50), IsBox(14, 50, 26, 50), IsBox(34, 50, 40, 50)));
}

TEST_F(Painting, PointsTakeTheFigureAndSizeOfThePointStyle)
{
    const Record point(Type::Point, {{10, At(50, 50)}});
    EXPECT_THAT(Rendered(point).strokes, ElementsAre(IsBox(50, 50, 50, 50)));
    // 35 is 32 for a circle plus 3 for a cross: two diagonals and then the circle, each 10 across.
    drawing.SetVariable("PDMODE", 35);
    drawing.SetVariable("PDSIZE", 10.0);
    const Recorder circled = Rendered(point);
    ASSERT_EQ(circled.strokes.size(), 3u);
    EXPECT_THAT(circled.strokes[0], IsBox(45, 45, 55, 55));
    EXPECT_THAT(circled.strokes[2], IsBox(45, 45, 55, 55));
    EXPECT_THAT(BoxOf(Add(point)), IsBox(45, 45, 55, 55));

    // Otherwise a share of the view's height, which here is 100.
    const std::pair<int, double> cases[] = {{2, -20}, {64, 0}, {4, -20}};
    // A size of -20 means 20 percent, here 20 pixels, and 0 means 5 percent. Figure 4 is a tick
    // upwards by half the size, so it goes from y = 50 to the smaller y = 40.
    const Rect figures[] = {{{40, 40}, {60, 60}}, {{47.5, 47.5}, {52.5, 52.5}}, {{50, 40}, {50, 50}}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        drawing.SetVariable("PDMODE", cases[i].first);
        drawing.SetVariable("PDSIZE", cases[i].second);
        Rect all;
        for (const Rect& stroke : Rendered(point).strokes) {
            all.Add(stroke.min);
            all.Add(stroke.max);
        }
        EXPECT_THAT(all, IsBox(figures[i].min.x, figures[i].min.y, figures[i].max.x, figures[i].max.y))
            << cases[i].first;
    }
    drawing.SetVariable("PDMODE", 1);
    EXPECT_THAT(Rendered(point).strokes, testing::IsEmpty());
}

TEST_F(Painting, AFinerLinetypeThanTheViewCanShowStillLooksBroken)
{
    drawing.AddTableRecord({Type::Linetype, {{2, "dot"}, {73, 2}, {49, 0}, {49, -0.5}}});
    drawing.SetVariable("LTSCALE", 0.1);
    // Each repeat is stretched to two and a half pixels, and the dashes at the ends are halves.
    EXPECT_EQ(Rendered(Line(0, 50, 40, 50).Set(6, "dashed")).strokes.size(), 17u);
    // 40 / 2.5 gives 16 repeats, so there are 17 dots with both ends counted, and the second lies
    // at 2.5.
    const Recorder dots = Rendered(Line(0, 50, 40, 50).Set(6, "dot"));
    ASSERT_EQ(dots.strokes.size(), 17u);
    EXPECT_THAT(dots.strokes[1], IsBox(2.5, 50, 2.5, 50));
}

TEST_F(Painting, PatternLinesEndAtTheBoundary)
{
    EXPECT_THAT(Rendered(HatchedSquare(20, 10)).strokes,
                ElementsAre(IsBox(0, 95, 20, 95), IsBox(0, 85, 20, 85)));
}

TEST_F(Painting, AbsurdEntitiesCostNoMoreThanTheViewCanShow)
{
    EXPECT_THAT(Rendered(HatchedSquare(90, 1e-9)).fills, ElementsAre(Surface::FillKind::tint));
    // Huge sizes, zero spacing, minute scales and a very high degree could each ask for endless
    // strokes or leave coordinates far outside the view. The first circle passes through the
    // middle of the view, so there it is nearly a straight line.
    const Record cases[] = {HatchedSquare(1e12, 5),
                            HatchedSquare(1e300, 0),
                            Line(-1e12, 50, 1e12, 50).Set(6, "dashed"),
                            Line(-1e300, -1e300, 1e300, 1e300).Set(6, "dashed"),
                            Line(0, 50, 90, 50).Set(6, "dashed").Set(48, 1e-12),
                            Circle(50, -1e9, 1e9 + 50).Set(6, "dashed"),
                            Circle(0, 0, 1e300),
                            {Type::Spline, {{71, 30000}, {10, At(0, 0)}, {10, At(9, 9)}}},
                            {Type::Text, {{1, "大"}, {40, 1e200}}}};
    for (const Record& entity : cases) {
        const Recorder recorder = Rendered(entity);
        EXPECT_LT(recorder.strokes.size(), 200u) << entity.TypeName();
        for (const Rect& stroke : recorder.strokes)
            EXPECT_TRUE(Rect::Around({50, 50}, 100).Holds(stroke)) << entity.TypeName();
    }
}

TEST_F(Painting, ThePainterGetsColoursHighlightsAndDraggedEntities)
{
    // A solid's third and fourth corners run in the same direction as its first two, not around
    // the outline.
    const Record square(Type::Solid, {{10, At(0, 0)}, {11, At(20, 0)}, {12, At(0, 20)}, {13, At(20, 20)}});
    const Handle handle = Add(square).GetHandle();
    Add(Line(0, 60, 100, 60).Set(62, 1).Set(370, 200));
    // The true colour in 420 has to win over the colour number in 62.
    Add(Line(0, 70, 100, 70).Set(62, 5).Set(420, 0xFF8000).Set(370, 200));

    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintDrawing(painter, index, kView, 0xFFFFFF);
    PaintEntities(painter, drawing, {&handle, 1}, kView,
                  {0xFFFFFF, 0x0000FF, Matrix::Translation(At(50, 0))});
    // A paint device takes one painter at a time, so this one must end before the next begins on
    // the same image.
    painter.end();

    EXPECT_EQ(image.pixel(10, 90), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(60, 90), qRgb(0, 0, 255));
    // The line's middle is at row 40. Red two rows further down shows that its weight was drawn.
    EXPECT_EQ(image.pixel(50, 42), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 30), qRgb(255, 128, 0));
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 255, 255));

    // A drawing saved with its lineweights hidden shows every line thin.
    drawing.SetVariable("LWDISPLAY", 0);
    image.fill(Qt::white);
    QPainter again(&image);
    PaintDrawing(again, index, kView, 0xFFFFFF);
    again.end();
    EXPECT_NE(image.pixel(50, 40), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(50, 42), qRgb(255, 255, 255));
}

} // namespace
} // namespace host
