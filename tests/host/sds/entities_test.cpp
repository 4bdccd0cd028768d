/*
 * Checks how entities are made from lists, read back, changed, erased and walked. Arguments pass
 * through sds_buildlist into the host's drawing, and a List of what the host returns is compared
 * group by group. Block definitions and attribute sequences span several Make calls, during which
 * the host remembers what is open, so the order of those calls matters. Erasing is a toggle: a
 * second sds_entdel on the same name restores the entity.
 */
#include "tests/host/sds/data_test.h"

namespace {

using testing::ElementsAre;
using EntitiesTest = HostTest;

// Starts after the given entity, or at the first one for null. The loop's variable lives through
// all rounds, so start may point to it while sds_entnext overwrites it.
std::vector<std::string> TypesFrom(const sds_name* start)
{
    std::vector<std::string> types;
    for (sds_name entity; sds_entnext(start, entity) == RTNORM; start = &entity)
        types.push_back(List(entity).Text(0));
    return types;
}

TEST_F(EntitiesTest, BuildlistTakesOnlyValuesThatSuitTheirTypes)
{
    // The zero in the middle shows that the length counts, not a terminator.
    char bytes[] = {1, 0, 2};
    // The integer 2 becomes a real for group 40, and RTNONE ends the list, so what follows it is
    // not read.
    const List list(
        sds_buildlist(RTDXF0, "LINE", 40, 2, -3, 1004, sds_binary{3, bytes}, RTNONE, 8, "ignored"));
    EXPECT_EQ(list.Text(0), "LINE");
    EXPECT_EQ(list[40].rreal, 2);
    EXPECT_EQ(std::string(list[1004].rbinary.bytes, 3), std::string(bytes, 3));
    EXPECT_TRUE(list.All(8).empty());

    // A fraction for an integer group, a code without a value and a null string each spoil the
    // whole list, including the valid group before them.
    EXPECT_FALSE(sds_buildlist(8, "kept", 62, 1.5));
    EXPECT_FALSE(sds_buildlist(8, "kept", 10));
    EXPECT_FALSE(sds_buildlist(8, static_cast<const char*>(nullptr)));
}

TEST_F(EntitiesTest, AListCarriesDefaultsAndMakesAnEqualEntity)
{
    // The type is given in lower case and comes back in upper case.
    const sds_name polyline =
        Made("lwpolyline", 10, sds_point{1, 2}, 42, 0.5, 10, sds_point{3, 4}, 8, "轮廓");
    const List list(polyline);
    EXPECT_EQ(list[-1].rlname, polyline);
    EXPECT_EQ(list.Text(0), "LWPOLYLINE");
    // From here to group 210 the values are defaults that the list did not give, apart from 90,
    // which counts the two vertices.
    EXPECT_EQ(list[60].rint, 0);
    EXPECT_EQ(list[62].rint, 256);
    EXPECT_EQ(list[370].rint, -1);
    EXPECT_EQ(list[90].rlong, 2);
    EXPECT_EQ(list[38].rreal, 0);
    EXPECT_EQ(list[210].rpoint, (sds_point{0, 0, 1}));
    // Widths are listed per vertex, even when none was given.
    EXPECT_EQ(list.All(41).size(), 2u);

    sds_name copy;
    ASSERT_EQ(sds_entmakex(list.Get(), copy), RTNORM);
    const List copied(copy);
    // The list carries the old handle in group 5, but the copy gets a new one.
    EXPECT_NE(copied.Text(5), list.Text(5));
    EXPECT_EQ(copied.Text(8), "轮廓");
    EXPECT_EQ(copied.All(330).size(), 1u);
    // The second vertex had no bulge, and its 0 must not be mixed up with the 0.5 of the first.
    EXPECT_EQ(copied.All(42).at(0)->rreal, 0.5);
    EXPECT_EQ(copied.All(42).at(1)->rreal, 0);
}

TEST_F(EntitiesTest, EntmodKeepsWhatTheListLeavesOut)
{
    const sds_name line =
        Made("LINE", 11, sds_point{5, 0}, 62, 1, -3, 1001, "A", 1000, "a", 1001, "B", 1070, 1);
    // Replaces the colour and the data of "B", found as "b". The end point and the data of "A" are
    // not mentioned and stay.
    ASSERT_EQ(Modify(line, 62, 256, -3, 1001, "b", 1070, 2), RTNORM);

    const auto withXData = [&](const char* pattern) {
        return List(sds_entgetxII(line, ResbufList(sds_buildlist(RTSTR, pattern)).get()));
    };
    EXPECT_EQ(List(line)[11].rpoint, (sds_point{5, 0}));
    EXPECT_EQ(List(line)[62].rint, 256);
    // A plain list leaves extended data out. It comes when application names are asked for by
    // pattern.
    EXPECT_TRUE(List(line).All(-3).empty());
    EXPECT_EQ(withXData("*").Text(1000), "a");
    EXPECT_EQ(withXData("B")[1070].rint, 2);
    EXPECT_TRUE(withXData("B").All(1000).empty());

    // An application name without values removes its data, which leaves "B" alone.
    ASSERT_EQ(Modify(line, -3, 1001, "A"), RTNORM);
    EXPECT_EQ(withXData("*").All(1001).size(), 1u);
    // The type of an entity cannot be changed, and a coordinate that is not a number is refused.
    EXPECT_EQ(Modify(line, RTDXF0, "CIRCLE"), RTERROR);
    EXPECT_EQ(Modify(line, 10, sds_point{NAN, 0}), RTERROR);
}

TEST_F(EntitiesTest, TheHostPlacesAJustifiedTextAndRegeneratesADimension)
{
    const sds_name text = Made("text", 1, "AB", 11, sds_point{100, 0}, 72, 2, 40, 5);
    // Group 72 with 2 aligns the text to the right at x 100. The host works out the start in group
    // 10, which moves further left as the text grows.
    const double shortStart = List(text)[10].rpoint.x;
    EXPECT_LT(shortStart, 100);
    ASSERT_EQ(Modify(text, 1, "ABCD"), RTNORM);
    EXPECT_LT(List(text)[10].rpoint.x, shortStart);

    const sds_name dimension = Made("DIMENSION", 10, sds_point{0, 9}, 13, sds_point{}, 14, sds_point{20, 0});
    ASSERT_EQ(Modify(dimension, 14, sds_point{30, 0}), RTNORM);
    EXPECT_EQ(List(dimension)[42].rreal, 30);

    const sds_matrix doubling{{{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}}};
    ASSERT_EQ(sds_xformss(SelectionSet::Of(dimension).Name(), doubling), RTNORM);
    // Group 2 of a dimension names the block with its drawn parts, and -2 of that block is the
    // first part. The walk goes on to the text, which must show the measured 30 doubled to 60.
    sds_name piece = List(sds_tblsearch("BLOCK", List(dimension).Text(2)))[-2].rlname;
    while (List(piece).Text(0) != "MTEXT")
        ASSERT_EQ(sds_entnext(&piece, piece), RTNORM);
    EXPECT_EQ(List(piece).Text(1), "60");
}

TEST_F(EntitiesTest, ANameOutlivesErasingButNotItsDrawing)
{
    const sds_name first = Made("POINT");
    const sds_name second = Made("POINT");
    const std::string handle = List(second).Text(5);
    const SelectionSet set = SelectionSet::Of(first);
    sds_name found;

    ASSERT_EQ(sds_entdel(second), RTNORM);
    EXPECT_FALSE(sds_entgetII(second));
    EXPECT_EQ(sds_handent(handle, found), RTERROR);
    EXPECT_TRUE(sds_entlast(found) == RTNORM && found == first);
    // The second call restores the point, and its old handle leads to the same name again.
    ASSERT_EQ(sds_entdel(second), RTNORM);
    EXPECT_TRUE(sds_handent(handle, found) == RTNORM && found == second);

    GetSession().PushDocument(std::make_unique<host::Document>(std::make_unique<host::Database>(), ""));
    // Gives the new drawing an entity of its own, so that the names below do not fail merely
    // because it is empty.
    Made("POINT");
    // An entity and a set of the other drawing, an empty name, and a name with this drawing's
    // serial but a negative number.
    for (const sds_name& stale : {first, set.Name(), sds_name{}, sds_name{{-7, Drawing().Serial()}}}) {
        long length = 0;
        EXPECT_FALSE(sds_entgetII(stale));
        EXPECT_EQ(sds_entdel(stale), RTERROR);
        EXPECT_EQ(sds_entnext(&stale, found), RTERROR);
        EXPECT_EQ(sds_sslength(stale, length), RTERROR);
    }
    GetSession().PopDocument();
    // Back in their own drawing the old names work again.
    EXPECT_TRUE(set.Contains(first));
}

TEST_F(EntitiesTest, EntmakeFillsAndReplacesABlockDefinition)
{
    // The second round defines the same block anew, and its POINT must replace the LINE instead of
    // joining it.
    for (const char* member : {"LINE", "POINT"}) {
        ASSERT_EQ(Make("BLOCK", 2, "Bolt", 70, 1, 10, sds_point{1, 1}), RTNORM);
        EXPECT_EQ(Make(member), RTNORM);
        // A refused member does not end the definition, as the calls after it show.
        EXPECT_EQ(Make("CIRCLE", 40, -1), RTERROR);
        EXPECT_EQ(Make("ATTDEF", 2, "SIZE"), RTNORM);
        // The end of a block answers RTKWORD, and its name can then be fetched with sds_getinput.
        ASSERT_EQ(Make("ENDBLK"), RTKWORD);
    }
    std::string name;
    EXPECT_TRUE(sds_getinput(name) == RTNORM && name == "Bolt");
    EXPECT_EQ(Make("ENDBLK"), RTERROR);

    const List block(sds_tblsearch("block", "BOLT"));
    EXPECT_EQ(block[10].rpoint, (sds_point{1, 1}));
    EXPECT_EQ(List(block[-2].rlname).Text(0), "POINT");
    // The walk stays inside the block, and the members did not reach the drawing itself.
    EXPECT_THAT(TypesFrom(&block[-2].rlname), ElementsAre("ATTDEF"));
    EXPECT_THAT(TypesFrom(nullptr), ElementsAre());

    const sds_name reference = Made("INSERT", 2, "bolt");
    // References follow the renamed block, which keeps its base point.
    ASSERT_EQ(Modify(block[-1].rlname, 2, "Screw"), RTNORM);
    EXPECT_EQ(List(reference).Text(2), "Screw");
    EXPECT_EQ(List(sds_tblsearch("BLOCK", "screw"))[10].rpoint, (sds_point{1, 1}));
}

TEST_F(EntitiesTest, AJustifiedTextIsPlacedByTheBoxThatTextboxGives)
{
    const sds_name text = Made("TEXT", 1, "倒角 C1", 40, 5, 50, 0.5, 72, 2, 11, sds_point{100, 20});
    sds_point low;
    sds_point high;
    ASSERT_EQ(sds_textbox(List(text).Get(), low, high), RTNORM);
    EXPECT_EQ(low.x, 0);
    EXPECT_NEAR(high.y, 5, 0.5);
    // The box starts at x 0, so high.x is the width. Right alignment puts the start that far from
    // 100,20, whatever the rotation of 0.5.
    EXPECT_NEAR(sds_distance(List(text)[10].rpoint, {100, 20}), high.x, 1e-9);

    // A change of its style moves it only when it is updated.
    ASSERT_EQ(Modify(List(sds_tblsearch("STYLE", "Standard"))[-1].rlname, 3, "DejaVuSans.ttf"), RTNORM);
    const double oldWidth = high.x;
    sds_textbox(List(text).Get(), low, high);
    EXPECT_NE(high.x, oldWidth);
    EXPECT_EQ(sds_entupd(text), RTNORM);
    EXPECT_NEAR(sds_distance(List(text)[10].rpoint, {100, 20}), high.x, 1e-9);
}

TEST_F(EntitiesTest, EntnextWalksTheAttributesOfAReference)
{
    Make("BLOCK", 2, "Bolt");
    Make("ENDBLK");
    // Without an open reference an attribute has nowhere to go.
    EXPECT_EQ(Make("ATTRIB", 2, "STRAY"), RTERROR);
    // Group 66 with 1 opens a sequence, which takes the following attributes until SEQEND.
    const sds_name reference = Made("INSERT", 2, "Bolt", 66, 1);
    Made("ATTRIB", 2, "A");
    Made("ATTRIB", 2, "B");
    EXPECT_EQ(Make("SEQEND"), RTNORM);
    const List list(reference);
    EXPECT_EQ(list[66].rint, 1);
    EXPECT_EQ(list[43].rreal, 1);

    // The copy announces attributes that never come.
    sds_name copy;
    ASSERT_EQ(sds_entmakex(list.Get(), copy), RTNORM);
    // The line ends the wait for attributes, and the copy then reports 0 in group 66.
    Made("LINE");
    EXPECT_EQ(List(copy)[66].rint, 0);
    EXPECT_THAT(TypesFrom(nullptr), ElementsAre("INSERT", "ATTRIB", "ATTRIB", "SEQEND", "INSERT", "LINE"));
    // The attributes go with their reference, and the erased name still serves as a place to walk
    // on from.
    sds_entdel(reference);
    EXPECT_THAT(TypesFrom(&reference), ElementsAre("INSERT", "LINE"));
}

} // namespace
