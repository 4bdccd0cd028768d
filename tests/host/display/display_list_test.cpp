/*
 * Checks what is shown of a drawing: the extents of entities, the visible extents of the whole,
 * and the colours and lineweights that reach the screen. Single entities are measured through
 * BoxOf or listed as primitives, whose pens Shown collects. The visible extents are kept between
 * calls and brought up to date from the changes, so several tests alternate a change with a
 * question; their order matters, because the expected boxes build on what came before. One test
 * runs random changes and compares the kept result with one computed from nothing.
 */
#include "host/display/colors.h"
#include "tests/host/display/display_test.h"

#include <random>

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DisplayList : public DisplayTest {
protected:
    // The member pointer chooses which number of the pen is listed, the colour by default. The
    // values come in drawing order.
    std::vector<int> Shown(const Object& entity, int Pen::*property = &Pen::color)
    {
        std::vector<int> values;
        ListPrimitives(drawing, entity,
                       [&](const Primitive& shown) { values.push_back(shown.pen.*property); });
        return values;
    }
};

TEST_F(DisplayList, ExtentsOfCurvesAreExact)
{
    // Sine and cosine of 45 degrees: the arc from 315 to 135 degrees passes the right and top of
    // its circle but ends at (-0.707, 0.707), which sets its left side.
    const double root = std::sqrt(0.5);
    // The boxes must be tight. A bulge of 1 over 10 units is a half circle of radius 5 below the
    // chord, and -1 puts it above. The wide polyline reaches 11 at its mitred corner. The spline
    // rises only to 1, though its control point is at 2.
    const std::pair<Record, Rect> cases[] = {
        {Circle(1, 2, 3), {{-2, -1}, {4, 5}}},
        {Circle(1, 2, 3).Set(210, -kZAxis), {{-4, -1}, {2, 5}}},
        {{Type::Arc, {{40, 1}, {50, Radians(315)}, {51, Radians(135)}}}, {{-root, -root}, {1, 1}}},
        {{Type::Ellipse, {{11, At(0, 4)}, {40, 0.5}, {41, 0}, {42, kPi}}}, {{-2, -4}, {0, 4}}},
        {{Type::LwPolyline, {{10, At(0, 0)}, {42, 1}, {10, At(10, 0)}}}, {{0, -5}, {10, 0}}},
        {{Type::LwPolyline, {{10, At(0, 0)}, {42, -1}, {10, At(10, 0)}}}, {{0, 0}, {10, 5}}},
        {{Type::LwPolyline, {{43, 2}, {10, At(0, 0)}, {10, At(10, 0)}, {10, At(10, 5)}}}, {{0, -1}, {11, 5}}},
        {{Type::Spline,
          {{71, 2},
           {40, 0},
           {40, 0},
           {40, 0},
           {40, 1},
           {40, 1},
           {40, 1},
           {10, At(0, 0)},
           {10, At(1, 2)},
           {10, At(2, 0)}}},
         {{0, 0}, {2, 1}}},
        {HatchedSquare(8, 1), {{0, 0}, {8, 8}}},
    };
    for (const auto& [record, box] : cases)
        EXPECT_THAT(BoxOf(Add(record)), IsBox(box.min.x, box.min.y, box.max.x, box.max.y))
            << record.TypeName();
    // Extents have a height too, which the plan boxes above leave out.
    EXPECT_EQ(ExtentsOf(drawing, Add(Line(0, 0, 1, 1).Set(11, Vec3{1, 1, 7})))->max.z, 7);
}

TEST_F(DisplayList, ExtentsOfAReferenceAreThoseOfWhatIsVisibleInIt)
{
    AddLayer("frozen", {{70, 1}});
    // An invisible attribute far away, which would spoil the box if it were counted.
    const Record attribute(Type::Attrib, {{2, "TAG"}, {1, "value"}, {10, At(500, 500)}, {70, 1}});
    // Only the circle counts: one line is invisible, the other is on a frozen layer, and an
    // attribute definition does not show in a reference.
    Define("inner", {Circle(0, 0, 1), Line(0, 0, 90, 0).Set(60, 1), Line(0, 0, 0, 90).Set(8, "frozen"),
                     Record(Type::AttDef, {{2, "TAG"}, {10, At(-50, 0)}})});
    Define("outer", {Insert("inner", 0, 0).Set(41, 3)});

    const Object& turned = Add({Insert("outer", 10, 0, 2).Set(50, kPi / 2).Set(60, 1), {attribute}});
    // The circle, stretched to 3 by 1, doubled and turned by 90 degrees, is 2 across and 6 up
    // about (10,0). The reference is invisible itself, but BoxOf measures it all the same, while
    // the drawing shows nothing.
    EXPECT_THAT(BoxOf(turned), IsBox(8, -6, 12, 6));
    EXPECT_FALSE(VisibleExtents(drawing));
    // Three columns 10 apart put circles at 0, 10 and 20.
    EXPECT_THAT(BoxOf(Add(Insert("inner", 0, 0).Set(70, 3).Set(44, 10))), IsBox(-1, -1, 21, 1));
}

// Zooming and saving ask for them of a drawing that mostly has not changed since the last time.
TEST_F(DisplayList, TheVisibleExtentsFollowEveryChangeOfTheDrawing)
{
    // With nothing visible this yields the box of default extents instead of failing.
    const auto visible = [](const Database& of) { return VisibleExtents(of).value_or(Extents{}).Plan(); };
    Define("part", {Line(0, 0, 1, 1)});
    const Object& line = Add(Line(0, 0, 10, 10));
    const Object& insert = Add(Insert("part", 0, 0));
    const Object& layer = AddLayer("hidden", {{70, 1}});
    Add(Circle(100, 0, 1).Set(8, "hidden"));
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 10, 10));

    drawing.Modify(line, 11, At(20, 5));
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 20, 5)) << "modified";
    {
        // The scope closes the undo step before Undo is called, so that the thawing is taken back
        // as one step.
        const UndoStep step(drawing);
        drawing.Modify(layer, 70, 0);
    }
    EXPECT_THAT(visible(drawing), IsBox(0, -1, 101, 5)) << "thawed";
    drawing.Undo();
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 20, 5)) << "undone";
    // The reference itself is not touched; its box must follow the block it names.
    Define("part", {Line(0, 0, -5, 30)});
    EXPECT_THAT(visible(drawing), IsBox(-5, 0, 20, 30)) << "block redefined";
    drawing.Erase(insert);
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 20, 5)) << "erased";

    // Extents kept for one drawing must not be given out for another, nor be lost by asking about
    // another in between.
    Database other;
    other.AddEntity(Circle(0, 0, 3));
    EXPECT_THAT(visible(other), IsBox(-3, -3, 3, 3)) << "another drawing";
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 20, 5)) << "back to the first";

    // What is new joins what was there, unless something older names it or shows it.
    drawing.SetVariable("CLAYER", "hidden");
    drawing.SetVariable("CLAYER", "0");
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 20, 5)) << "a setting changed";
    const Object& circle = Add(Circle(0, 50, 1));
    // Added and erased between two questions, so it may leave no trace at y = 900.
    drawing.Erase(Add(Circle(0, 900, 1)));
    EXPECT_THAT(visible(drawing), IsBox(-1, 0, 20, 51)) << "added, and one added and erased";
    // The circle had set the left and top sides. Moved to (5,10), it reaches only 11 up, and the
    // left side falls back to the line.
    drawing.Modify(circle, 10, At(5, 10));
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 20, 11)) << "what was added, moved back";

    const Object& reference = Add(Insert("part", 200, 0));
    drawing.Erase(*drawing.FindBlock("part"));
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 20, 11)) << "its block erased";
    // The older reference at x = 200 finds its block by name, so it shows again and extends the
    // box to 201.
    Define("part", {Line(0, 0, 1, 1)});
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 201, 11))
        << "a block made under the name of an older reference";
    drawing.Erase(reference);

    Add(Circle(0, -50, 1).Set(8, "ghost"));
    // Adding the circle made the layer as well. With the layer gone the circle is still shown,
    // down to -51.
    drawing.Erase(*drawing.Find(Type::Layer, "ghost"));
    EXPECT_THAT(visible(drawing), IsBox(-1, -51, 20, 11)) << "on a layer that is missing";
    // The names differ only in case, so the new frozen layer hides the circle that was there
    // first.
    AddLayer("GHOST", {{70, 1}});
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 20, 11)) << "a frozen layer made under that name";

    Add(Record(Type::Point, {{10, At(30, 0)}}));
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 30, 11)) << "a point";
    drawing.SetVariable("PDSIZE", 4.0);
    // The figure is 4 wide and centred on the point: 30 + 2 = 32 to the right and -2 downwards.
    drawing.SetVariable("PDMODE", 3);
    EXPECT_THAT(visible(drawing), IsBox(0, -2, 32, 11)) << "the figure of points";

    // Names and handles given in text: a table keeps the name of its picture when the block is renamed, a
    // style may name an arrow without the underscore of its block, and the overrides of a dimension may give
    // an arrow by name or by handle.
    Define("grid", {Line(0, 0, 0, 40)});
    Record table(Type::OtherEntity, {{2, "grid"}, {10, At(-10, 0)}});
    table.otherType = "ACAD_TABLE";
    Add(table);
    EXPECT_THAT(visible(drawing), IsBox(-10, -2, 32, 40)) << "a table";
    // The table still says "grid", which now names no block, so its picture vanishes.
    drawing.Modify(*drawing.FindBlock("grid"), 2, "squares");
    EXPECT_THAT(visible(drawing), IsBox(0, -2, 32, 11)) << "its picture's block renamed";
    // So large that the arrows set the box: with radius 50 at both ends of a line from 0 to 10 at
    // y = -200, it spans -50 to 60 and reaches down to -250.
    Define("_DOT", {Circle(0, 0, 50)});
    const Object& mark = Define("_MARK", {Circle(0, 0, 50)});
    // Names the arrow as DOT, while the block is called _DOT.
    drawing.AddTableRecord(Record(Type::DimStyle, {{2, "dots"}, {5, "DOT"}, {41, 1.0}}));
    const Record dimension(Type::Dimension, {{10, At(0, -200)}, {13, At(0, -200)}, {14, At(10, -200)}});
    const auto overridden = [&dimension](int code, const std::string& arrow) {
        Record overriding = dimension;
        // Sets the arrow's length to 1 as well, so that the block is drawn at its own size.
        overriding.SetXData("ACAD", Groups{{1000, "DSTYLE"},
                                           {1002, "{"},
                                           {1070, code},
                                           {1000, arrow},
                                           {1070, 41},
                                           {1040, 1.0},
                                           {1002, "}"}});
        return overriding;
    };
    const std::tuple<const char*, Record, const char*> arrows[] = {
        {"named by the style", Record(dimension).Set(3, "dots"), "_DOT"},
        {"named by the overrides", overridden(5, "MARK"), "_MARK"},
        {"given by its handle in the overrides", overridden(342, ToString(mark.GetHandle())), "_MARK"},
    };
    for (const auto& [arrow, shows, block] : arrows) {
        const Object& shown = Add(shows);
        EXPECT_THAT(visible(drawing), IsBox(-50, -250, 60, 11)) << "an arrow " << arrow;
        Define(block, {Circle(0, 0, 20)});
        EXPECT_THAT(visible(drawing), IsBox(-20, -220, 32, 11)) << "an arrow " << arrow << ", redefined";
        // Back to radius 50, because the next case may use the same block, as the last two do with
        // _MARK.
        Define(block, {Circle(0, 0, 50)});
        drawing.Erase(shown);
    }
}

// Only the furthest few of those that reach a side are known by name; the others by how far they may reach.
TEST_F(DisplayList, KeptExtentsFollowASideThatMoreReachThanAreKnown)
{
    const auto visible = [](const Database& of) { return VisibleExtents(of).value_or(Extents{}).Plan(); };
    // Sets the right side once the hundred long lines are gone.
    Add(Line(0, 0, 50, 0));
    // Enough else that listing a hundred entities again is worth it.
    for (int filler = 0; filler < 1000; ++filler)
        Add(Circle(25, 50, 1));
    std::vector<const Object*> far;
    for (int y = 0; y < 100; ++y)
        far.push_back(&Add(Line(0, y, 100, y)));
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 100, 99));
    // Shortens a range of the lines to x = 60, one change at a time.
    const auto bringIn = [&](std::size_t from, std::size_t to) {
        for (std::size_t line = from; line < to; ++line)
            drawing.Modify(*far[line], 11, At(60, static_cast<double>(line)));
    };
    // Thirty of the hundred still end at x = 100, so the side must hold, although many that
    // reached it have gone.
    bringIn(0, 70);
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 100, 99)) << "some still reach as far";
    bringIn(70, 100);
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 60, 99)) << "none does";
    for (const Object* line : far)
        drawing.Erase(*line);
    // What remains is the first line, up to x = 50, and the filler circles, whose top is at 50 + 1
    // = 51.
    EXPECT_THAT(visible(drawing), IsBox(0, 0, 50, 51)) << "all erased";
}

// Kept extents, brought up to date change by change, against extents worked out afresh after each change.
TEST_F(DisplayList, KeptExtentsAgreeWithAFreshCountAfterEveryKindOfChange)
{
    // A fixed seed repeats the same changes on every run, so that a failing step can be found
    // again.
    std::mt19937 random(7);
    const auto anywhere = [&random] { return std::uniform_real_distribution<double>(-100, 100)(random); };
    const auto oneOf = [&random](std::size_t count) {
        // Both ends of the range can be drawn, hence count - 1; count must be at least 1.
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const Object& layer = AddLayer("hidden", {});
    const Object& style = *drawing.Find(Type::DimStyle, "Standard");
    std::vector<const Object*> blocks{&Define("part", {Line(0, 0, 1, 1)})};
    blocks.push_back(&Define("outer", {Insert("part", 5, 5), Circle(0, 0, 2).Set(8, "hidden")}));
    std::vector<const Object*> entities{&Add(Record(Type::Leader, {{10, At(0, -80)}, {10, At(30, -80)}}))};
    // A style that names its arrow without the underscore of the block, which is made later.
    drawing.AddTableRecord(Record(Type::DimStyle, {{2, "dots"}, {5, "DOT"}, {41, 5.0}}));
    entities.push_back(&Add(Record(
        Type::Dimension, {{3, "dots"}, {10, At(0, 90)}, {13, At(-20, 80)}, {14, At(20, 80)}, {70, 1}})));
    drawing.SetVariable("PDSIZE", 6.0);
    // Undo must not reach back into this set-up, whose objects the lists point to.
    drawing.ForgetHistory();
    // May pick one that is already erased; a change that is refused for it is caught in the loop.
    const auto someEntity = [&] { return entities[oneOf(entities.size())]; };
    const auto someBlock = [&] { return blocks[oneOf(blocks.size())]; };
    int renamings = 0;
    const std::function<void()> changes[] = {
        [&] { entities.push_back(&Add(Line(anywhere(), anywhere(), anywhere(), anywhere()))); },
        [&] { entities.push_back(&Add(Circle(anywhere(), anywhere(), 3).Set(8, "hidden"))); },
        [&] { entities.push_back(&Add(Insert(someBlock()->Name().c_str(), anywhere(), anywhere()))); },
        [&] { drawing.Modify(*someEntity(), 10, At(anywhere(), anywhere())); },
        [&] { drawing.Modify(*someEntity(), 10, At(anywhere() * 3, anywhere() * 3)); },
        [&] { drawing.Erase(*someEntity()); },
        [&] { drawing.Unerase(*someEntity()); },
        [&] { drawing.AddEntity(Line(0, 0, anywhere(), anywhere()), someBlock()); },
        [&] {
            // The chosen block may have no entities left, in which case nothing is changed.
            if (const Object* first = someBlock()->FirstChild())
                drawing.Modify(*first, 10, At(anywhere(), anywhere()));
        },
        [&] {
            // The list grows with each definition and never shrinks, so its size gives a new name.
            const std::string name = "new" + std::to_string(blocks.size());
            blocks.push_back(&Define(name.c_str(), {Circle(anywhere(), anywhere(), 1)}));
        },
        [&] { blocks.push_back(&Define("_DOT", {Circle(anywhere() / 10, anywhere() / 10, 1)})); },
        [&] { drawing.Modify(*someBlock(), 2, "renamed" + std::to_string(++renamings)); },
        [&] {
            // Its picture is named as a reference names its block, but not renamed with the block.
            Record table(Type::OtherEntity, {{2, someBlock()->Name()}, {10, At(anywhere(), anywhere())}});
            table.otherType = oneOf(2) ? "ACAD_TABLE" : "ARC_DIMENSION";
            entities.push_back(&Add(table));
        },
        [&] { drawing.Modify(layer, 70, static_cast<int>(oneOf(2))); },
        [&] { drawing.Modify(layer, 62, oneOf(2) ? 7 : -7); },
        [&] { drawing.Modify(style, 41, anywhere() / 2 + 60); },
        [&] { drawing.SetVariable("CLAYER", oneOf(2) ? "0" : "hidden"); },
        [&] { drawing.SetVariable("PDMODE", oneOf(2) ? 0 : 3); },
        [&] {
            entities.push_back(&Add(Record(Type::Point, {{10, At(anywhere(), anywhere())}})));
        },
        [&] { drawing.Undo(); },
    };
    // Lives through the whole loop, so it carries its result from one comparison to the next.
    KeptExtents kept;
    const auto agree = [](const std::optional<Extents>& one, const std::optional<Extents>& other) {
        return one.has_value() == other.has_value() &&
               (!one || (one->min == other->min && one->max == other->max));
    };
    for (int step = 0; step < 2000; ++step) {
        const std::size_t change = oneOf(std::size(changes));
        try {
            changes[change]();
        } catch (const DrawingError&) {
            // Refused, as a change of an erased entity is, and so no change.
        }
        // Several changes at a time too, as between two saves.
        if (oneOf(3) == 0)
            continue;
        // About one step in three skips this, so the kept extents often have several changes to
        // catch up on at once.
        const std::optional<Extents> followed = kept.Of(drawing);
        const std::optional<Extents> fresh = KeptExtents().Of(drawing);
        ASSERT_TRUE(agree(followed, fresh)) << "after step " << step << ", change " << change;
    }
}

TEST_F(DisplayList, PropertiesComeFromTheLayerOrTheReference)
{
    AddLayer("red", {{62, 1}, {370, 50}});
    AddLayer("green", {{62, 3}, {370, 18}});
    const Record line = Line(0, 0, 1, 0);
    Define("inner", {line, Record(line).Set(62, 0).Set(370, -2), Record(line).Set(8, "green"),
                     Record(line).Set(62, 6).Set(370, 100)});
    Define("outer", {Insert("inner", 0, 0).Set(62, 0).Set(370, -2)});

    const Object& insert = Add(Insert("outer", 0, 0).Set(8, "red").Set(62, 5).Set(370, 70));
    // The first line is on layer 0 and takes red from the layer of the outer reference. The second
    // takes 5 by way of both references. The third follows its own layer green, and the last has
    // its own colour. The lineweights take the same four paths.
    EXPECT_THAT(Shown(insert), ElementsAre(1, 5, 3, 6));
    EXPECT_THAT(Shown(insert, &Pen::lineweight), ElementsAre(50, 70, 18, 100));
}

TEST_F(DisplayList, AFrozenLayerHidesAWholeReferenceAndOneThatIsOffOnlyItsOwnShare)
{
    AddLayer("off", {{62, -1}});
    AddLayer("frozen", {{70, 1}});
    AddLayer("green", {{62, 3}});
    Define("block", {Line(0, 0, 1, 0), Line(0, 0, 1, 0).Set(8, "green")});

    // The line on layer 0 belongs to the reference and goes with its layer that is off; the one on
    // green stays. Freezing that layer hides both.
    EXPECT_THAT(Shown(Add(Insert("block", 0, 0).Set(8, "off"))), ElementsAre(3));
    EXPECT_THAT(Shown(Add(Insert("block", 0, 0).Set(8, "frozen"))), IsEmpty());
}

TEST_F(DisplayList, ATrueColourComesFromTheEntityItsLayerOrItsReference)
{
    AddLayer("teal", {{62, 4}, {420, 0x00A050}});
    const Record line = Line(0, 0, 1, 0);
    Define("block",
           {Record(line).Set(62, 0), Record(line).Set(62, 1), Record(line).Set(8, "teal"),
            Record(line).Set(62, 256).Set(420, 0x123456), Record(Type::MText, {{1, "A{\\C1;B}"}, {62, 0}})});

    // The reference has both an index and a true colour, and what inherits from it must get both.
    const Object& insert = Add(Insert("block", 0, 0).Set(62, 5).Set(420, 0xFF8000));
    std::vector<std::optional<Rgb>> colors;
    ListPrimitives(drawing, insert, [&](const Primitive& shown) { colors.push_back(shown.pen.trueColor); });
    // A plain index, as on the second line or after \C1 in the text, cancels the inherited true
    // colour. The text gives two entries because its letters differ in colour.
    EXPECT_THAT(colors, ElementsAre(0xFF8000, std::nullopt, 0x00A050, 0x123456, 0xFF8000, std::nullopt));
    // The index stands in where a picture has only those.
    EXPECT_THAT(Shown(insert), ElementsAre(5, 1, 4, NearestIndexedColor(0x123456), 5, 1));
}

TEST(Colors, TheIndexHasItsHuesShadesAndGreys)
{
    const std::pair<int, Rgb> cases[] = {{1, 0xFF0000},   {11, 0xFF7F7F},  {30, 0xFF7F00}, {92, 0x00CC00},
                                         {170, 0x0000FF}, {240, 0xFF003F}, {250, 0x333333}};
    for (const auto& [index, color] : cases)
        EXPECT_EQ(IndexedColor(index), color) << index;
    // Index 7 turns black on a light background.
    EXPECT_EQ(ColorOnBackground(7, 0xF0F0F0), 0u);
    // Not in the table itself; the closest entry is 0xFF7F00, which is 30.
    EXPECT_EQ(NearestIndexedColor(0xFE8001), 30);
    EXPECT_EQ(NearestIndexedColor(0x343434), 250);
}

} // namespace
} // namespace host
