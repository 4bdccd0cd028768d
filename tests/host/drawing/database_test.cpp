/*
 * Exercises a Database through the fixture's drawing: each case adds, modifies, erases or renames
 * objects and then reads back the groups, links and variables. Blocks and references tie most
 * cases together, since a reference finds its block by name, and that link has to survive renames,
 * erasure and undo without ever closing a loop. Calls that must be refused are checked for the
 * DrawingError and, in several cases, for leaving the drawing as it was. The last two cases need
 * no drawing and check the order of a selection set and the matching of wildcard patterns.
 */
#include "host/drawing/selection_set.h"
#include "host/drawing/variables.h"
#include "host/drawing/wildcard.h"
#include "tests/host/drawing/drawing_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using DatabaseTest = DrawingTest;

TEST_F(DatabaseTest, PutsGroupsInFileOrderAndLeavesDefaultsOut)
{
    // The groups come in shuffled and colour comes twice. They are stored section by section
    // behind the 100 markers, the later colour 3 replaces 1, and 60 with the value 0 is dropped.
    // The normal is not stored either, yet reads as the z axis. The layer named by group 8 did not
    // exist and is made along the way.
    const Object& arc = drawing.AddEntity(
        Record(Type::Arc, {{51, 2}, {62, 1}, {40, 5}, {60, 0}, {50, 1}, {8, "轮廓"}, {10, kXAxis}, {62, 3}}));

    EXPECT_THAT(CodesOf(arc.groups), ElementsAre(100, 8, 62, 100, 10, 40, 100, 50, 51));
    EXPECT_EQ(arc.Int(code::kColor), 3);
    EXPECT_EQ(arc.Point(code::kNormal), kZAxis);
    EXPECT_TRUE(drawing.Find(Type::Layer, "轮廓"));

    // A group that was absent goes to its place within its section, so 39 lands before 10 and not
    // at the end.
    drawing.Modify(arc, code::kThickness, 2);
    EXPECT_THAT(CodesOf(arc.groups), ElementsAre(100, 8, 62, 100, 39, 10, 40, 100, 50, 51));
    // 36 is no valid lineweight, so the nearby valid 35 is stored.
    drawing.Modify(arc, code::kLineweight, 36);
    EXPECT_EQ(arc.Int(code::kLineweight), 35);
}

TEST_F(DatabaseTest, TellsTheColourOfAnUnknownEntityFromItsOwnGroups)
{
    // The 62 and the second 8 stand behind the AcDbGrid marker, so they are the entity's own data
    // and say nothing about its colour or layer. Colour therefore reads as by layer, not as 5.
    Record table(Type::OtherEntity, {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbGrid"}, {62, 5}, {8, "cell"}});
    table.otherType = "GRID";
    const Object& made = drawing.AddEntity(table);
    EXPECT_EQ(made.Int(code::kColor), kColorByLayer);

    // The new colour has to go into the AcDbEntity section. Overwriting the first 62 found would
    // damage the data of the other program.
    drawing.Modify(made, code::kColor, 1);
    EXPECT_EQ(made.groups,
              (Groups{{100, "AcDbEntity"}, {8, "0"}, {62, 1}, {100, "AcDbGrid"}, {62, 5}, {8, "cell"}}));
}

TEST_F(DatabaseTest, RefusesWhatNoDrawingMayHoldAndChangesNothing)
{
    // The block must exist, so that the references to "bolt" below are refused for their zero
    // scale or their bad attribute and not for a missing block.
    Define("bolt");
    drawing.MarkSaved();
    Record unbalanced = Line();
    unbalanced.xdata = {{1001, "APP"}, {1002, "{"}};
    // A missing linetype, text style or block is refused, while a missing layer would be made. In
    // the entry with layer "new" the reference itself is sound and its attribute is not, so the
    // refusal must cover the whole entity with its parts.
    const Entity refused[] = {
        Line({NAN, 0, 0}),
        Record(Type::Circle, {{40, 0}}),
        Record(Type::Line, {{10, "text"}}),
        Record(Type::Line, {{62, 300}}),
        Record(Type::Line, {{6, "missing"}}),
        Record(Type::Line, {{8, "a\nb"}}),
        Record(Type::Text, {{7, "missing"}}),
        Record(Type::Insert, {{2, "bolt"}, {41, 0}}),
        Named(Type::Insert, "missing"),
        Named(Type::Insert, "*Model_Space"),
        unbalanced,
        {Record(Type::Insert, {{2, "bolt"}, {8, "new"}}), {Record(Type::Attrib, {{40, INFINITY}})}},
        {Line(), {Type::Attrib}},
    };
    // The pointer difference prints the index of the entry that was wrongly accepted.
    for (const Entity& entity : refused)
        EXPECT_THROW(drawing.AddEntity(entity), DrawingError) << &entity - refused;
    EXPECT_FALSE(drawing.IsChanged());
    EXPECT_FALSE(drawing.ModelSpace().FirstChild());
}

TEST_F(DatabaseTest, ABlockNeverContainsItself)
{
    const Object& inner = Define("inner");
    const Object& outer = Define("outer", {Named(Type::Insert, "inner")});
    const Object* line = inner.FirstChild();

    // Names match without regard to case, so this redefines "inner". It would close the loop
    // inner, outer, inner, and the old contents must stay in place after the refusal.
    EXPECT_THROW(Define("INNER", {Named(Type::Insert, "outer")}), DrawingError);
    EXPECT_EQ(inner.FirstChild(), line);
    EXPECT_THROW(drawing.Modify(*outer.FirstChild(), code::kName, "outer"), DrawingError);

    // Once erased, the reference no longer counts as a use, so "inner" may now show "outer".
    // Bringing it back would close the loop from the other side, which is why Unerase has to check
    // as well.
    const Object& reference = *outer.FirstChild();
    drawing.Erase(reference);
    Define("inner", {Named(Type::Insert, "outer")});
    EXPECT_THROW(drawing.Unerase(reference), DrawingError);
}

TEST_F(DatabaseTest, RenamingARecordRenamesItsUsesEvenErasedOnes)
{
    const Object& block = Define("old");
    // The reference and CLAYER spell the names in another case than the records do, so a rename
    // that looked for the exact spelling would miss them.
    const Object& reference = drawing.AddEntity(Record(Type::Insert, {{2, "OLD"}, {8, "thin"}}));
    drawing.SetVariable("CLAYER", "THIN");
    drawing.Erase(reference);

    // Both renames happen while the reference is erased. If it kept the names "OLD" and "thin", it
    // would come back pointing at records that no longer exist.
    drawing.Modify(block, code::kName, "new");
    drawing.Modify(*drawing.Find(Type::Layer, "thin"), code::kName, "fine");
    drawing.Unerase(reference);

    EXPECT_EQ(BlockOf(drawing, reference), &block);
    // A block's name is also held by its BlockBegin, which has to follow the rename.
    EXPECT_EQ(block.BlockBegin().Name(), "new");
    EXPECT_FALSE(drawing.FindBlock("old"));
    EXPECT_EQ(reference.Text(code::kLayer), "fine");
    EXPECT_EQ(drawing.Variable("clayer").Text(), "fine");
    // Refused because "0" is taken; the next line is refused because layer "0" has to keep its
    // name.
    EXPECT_THROW(drawing.Modify(*drawing.Find(Type::Layer, "fine"), code::kName, "0"), DrawingError);
    EXPECT_THROW(drawing.Modify(*drawing.Find(Type::Layer, "0"), code::kName, "zero"), DrawingError);
}

TEST_F(DatabaseTest, AReferenceCannotComeBackWithoutItsBlock)
{
    const Object& block = Define("bolt");
    const Object& reference = drawing.AddEntity(Named(Type::Insert, "bolt"));
    EXPECT_TRUE(IsBlockInUse(drawing, block));
    drawing.Erase(reference);
    EXPECT_FALSE(IsBlockInUse(drawing, block));
    // The block can go because its one reference is erased already. From then on the reference has
    // nothing to show and must stay erased.
    drawing.Erase(block);
    EXPECT_THROW(drawing.Unerase(reference), DrawingError);
}

// The first question makes the index of uses, which every later change must keep.
TEST_F(DatabaseTest, WhetherABlockIsInUseFollowsEveryChangeAfterTheFirstQuestion)
{
    const Object& block = Define("bolt");
    const Object& other = Define("washer");
    ASSERT_FALSE(IsBlockInUse(drawing, block));

    // The bracket makes the insertion a step of its own, so that Undo takes back just that.
    drawing.BeginStep();
    drawing.AddEntity(Named(Type::Insert, "bolt"));
    drawing.EndStep();
    EXPECT_TRUE(IsBlockInUse(drawing, block));
    drawing.Undo();
    EXPECT_FALSE(IsBlockInUse(drawing, block)) << "making undone";

    const Object& again = drawing.AddEntity(Named(Type::Insert, "BOLT"));
    drawing.Erase(again);
    EXPECT_FALSE(IsBlockInUse(drawing, block)) << "erased";
    drawing.Unerase(again);
    EXPECT_TRUE(IsBlockInUse(drawing, block)) << "brought back";
    drawing.Modify(block, code::kName, "nut");
    EXPECT_TRUE(IsBlockInUse(drawing, block)) << "renamed with its uses";
    drawing.Modify(again, code::kName, "washer");
    EXPECT_FALSE(IsBlockInUse(drawing, block)) << "the reference shows another block";
    EXPECT_TRUE(IsBlockInUse(drawing, other));

    const Object& assembly = Define("assembly", {Named(Type::Insert, "nut")});
    EXPECT_TRUE(IsBlockInUse(drawing, block)) << "in another block";
    // The reference to "nut" lies inside "assembly", so erasing that block has to end the use too.
    drawing.Erase(assembly);
    EXPECT_FALSE(IsBlockInUse(drawing, block)) << "in an erased block";

    // A use need not be a reference: a handle in group 340 of an object of unknown type counts,
    // until it is set to the null handle.
    Record unknown(Type::OtherObject, {{340, block.GetHandle()}});
    unknown.otherType = "ACME_LINK";
    const Object& link = drawing.AddObject(unknown);
    EXPECT_TRUE(IsBlockInUse(drawing, block)) << "pointed at by an object without an owner";
    drawing.Modify(link, 340, Handle{});
    EXPECT_FALSE(IsBlockInUse(drawing, block)) << "no longer pointed at";
    Record line = Line();
    // Extended data holds the handle as text in group 1005, so the index has to read it from there
    // too.
    line.xdata = {{1001, "APP"}, {1005, ToString(block.GetHandle())}};
    drawing.AddEntity(line);
    EXPECT_TRUE(IsBlockInUse(drawing, block)) << "named in extended data";

    // Another program's table or arc-length dimension names its picture block as a reference does.
    for (const auto& [type, name] :
         {std::pair{"ACAD_TABLE", "grid"}, std::pair{"ARC_DIMENSION", "arc length"}}) {
        const Object& picture = Define(name);
        Record carrier(Type::OtherEntity, {{2, picture.Name()}});
        carrier.otherType = type;
        const Object& shown = drawing.AddEntity(carrier);
        EXPECT_TRUE(IsBlockInUse(drawing, picture)) << type;
        drawing.Erase(shown);
        EXPECT_FALSE(IsBlockInUse(drawing, picture)) << type << " erased";
    }
}

TEST_F(DatabaseTest, ObserversHearOfPartsAndOfUndo)
{
    struct Listener : DatabaseObserver {
        void OnObjectChanged(const Object& object) override { heard.push_back(object.type); }
        std::vector<Type> heard;
    } listener;
    Define("bolt");
    const Object& reference = drawing.AddEntity({Named(Type::Insert, "bolt"), {Type::Attrib}});
    // Registered after the reference is added, so the listener hears just the change and its undo.
    drawing.AddObserver(listener);
    {
        const UndoStep step(drawing);
        drawing.Modify(*reference.FirstChild(), code::kText, "M8");
    }
    drawing.Undo();
    // A change to the attribute is reported for the attribute and then for the reference that owns
    // it, once by Modify and once by Undo.
    EXPECT_THAT(listener.heard, ElementsAre(Type::Attrib, Type::Insert, Type::Attrib, Type::Insert));
}

TEST_F(DatabaseTest, VariablesTakeOnlyFitValues)
{
    // The refusals cover an unknown name, a missing layer, a value out of range, a fraction or a
    // text where a whole number is due, and a number where a point is due.
    const std::pair<const char*, Value> refused[] = {
        {"NOSUCH", 1},   {"CLAYER", "missing"}, {"LTSCALE", 0},     {"LTSCALE", NAN},
        {"OSMODE", 0.5}, {"OSMODE", "1"},       {"CECOLOR", "300"}, {"LASTPOINT", 1},
    };
    for (const auto& [name, value] : refused)
        EXPECT_THROW(drawing.SetVariable(name, value), DrawingError) << name;

    // Setting OSMODE or EXTMAX does not mark the drawing as changed, whereas LTSCALE does.
    drawing.SetVariable("OSMODE", 0);
    drawing.SetVariable("EXTMAX", kXAxis);
    EXPECT_FALSE(drawing.IsChanged());
    drawing.SetVariable("LTSCALE", 2);
    EXPECT_TRUE(drawing.IsChanged());

    Database next;
    // OSMODE moves on to the next drawing, while LTSCALE belongs to its drawing and stays 1 in the
    // new one.
    next.AdoptSessionVariables(drawing);
    EXPECT_EQ(next.Variable("OSMODE"), Value(0));
    EXPECT_EQ(next.Variable("LTSCALE"), Value(1.0));
}

TEST_F(DatabaseTest, ADimensionStyleFillsTheVariablesAndYieldsToOverrides)
{
    const Handle dot = Define("_DOT").GetHandle();
    // The style names its arrow "DOT", which is resolved to the block "_DOT". It gives no text
    // height, so DIMTXT reads 2.5.
    RestoreDimStyle(drawing, drawing.AddTableRecord({Type::DimStyle, {{2, "GB"}, {5, "DOT"}, {40, 2}}}));
    EXPECT_EQ(drawing.Variable("DIMSTYLE").Text(), "GB");
    EXPECT_EQ(drawing.Variable("DIMSCALE").Real(), 2);
    EXPECT_EQ(drawing.Variable("DIMTXT").Real(), 2.5);
    EXPECT_EQ(drawing.Variable("DIMBLK").Text(), "_DOT");

    Record leader(Type::Leader, {{3, "gb"}});
    // Overrides are pairs of a group code in 1070 and its value: 176 gets 4, and 341 gets the
    // handle of the dot block. The scale is not overridden and still comes from the style.
    leader.xdata = {{1001, "ACAD"}, {1000, "DSTYLE"}, {1002, "{"},           {1070, 176},
                    {1070, 4},      {1070, 341},      {1005, ToString(dot)}, {1002, "}"}};
    const Record style = EffectiveDimStyle(drawing, leader);
    EXPECT_EQ(style.Real(40), 2);
    EXPECT_EQ(style.Int(176), 4);
    EXPECT_EQ(style.Pointer(341), dot);
}

TEST(SelectionSetTest, KeepsItsOrderThroughRemovals)
{
    // The second 3 is dropped, which leaves 9, 3, 7, 1. Removing 3 and adding it again puts it at
    // the end, and removing 1 leaves 9, 7, 3.
    SelectionSet set(std::vector<Handle>{{9}, {3}, {7}, {3}, {1}});
    EXPECT_TRUE(set.Remove({3}));
    EXPECT_FALSE(set.Remove({3}));
    EXPECT_TRUE(set.Add({3}));
    EXPECT_TRUE(set.Remove({1}));
    EXPECT_THAT(set.Handles(), ElementsAre(Handle{9}, Handle{7}, Handle{3}));
}

TEST(WildcardTest, MatchesEachKindOfPattern)
{
    // A comma separates alternatives, of which one may be empty, and a backquote takes the next
    // character literally. "?" stands for one character and not one byte, and an unclosed "["
    // stands for itself. The last pattern would take a matcher that retries every split between
    // its stars far too long.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"velda_xh_12", "VELDA_XH_*", true},
        {"VELDA_XH", "VELDA_XH_*", false},
        {"MTEXT", "TEXT", false},
        {"MTEXT", "LINE,*TEXT", true},
        {"leader", "DIMENSION,LEADER", true},
        {"DIMENSION", "DIMENSION,LEADER", true},
        {"LEADER2", "DIMENSION,LEADER", false},
        {"VL_BTL_BLK2", "VL_BTL_BLK,VL_BTL_BLK2", true},
        {"", "A,", true},
        {"A", ",", false},
        {"轮廓", "??", true},
        {"轮廓", "?", false},
        {"A1-", "@#.", true},
        {"11-", "@#.", false},
        {"c", "[a-d]", true},
        {"c", "[~a-d]", false},
        {"LINE", "~LINE", false},
        {"ARC", "~LINE", true},
        {"*U1", "`*U*", true},
        {"AU1", "`*U*", false},
        {"a,b", "a`,b", true},
        {"[", "[", true},
        {"", "*", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "*a*a*a*a*a*a*a*a*a*a*b", false},
    };
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(MatchesWildcard(text, pattern), matches) << text << " " << pattern;
}

} // namespace
} // namespace host
