// Selection sets, tables, dictionaries and groups.
#include "tests/host/sds/data_test.h"

namespace {

using testing::ElementsAre;
using ContainersTest = HostTest;

// The temporary filter lives until the statement ends, and the members are copied out before the
// set goes.
template <class... Args>
std::vector<sds_name> Filtered(const Args&... args)
{
    return SelectionSet::All(ResbufList(sds_buildlist(args...)).get()).Members();
}

TEST_F(ContainersTest, FiltersKnowWildcardsDefaultsAndLogic)
{
    const sds_name hidden = Made("LINE", 60, 1, 8, "thin");
    const sds_name text = Made("TEXT", 1, "a", 62, 1, -3, 1001, "NOTES", 1070, 1);
    const sds_name paragraph = Made("MTEXT", 1, "b");
    // An erased entity, which none of the selections below may find.
    sds_entdel(Made("LINE"));

    // Group 60 makes the first line invisible, yet it is selected.
    EXPECT_THAT(SelectionSet::All(nullptr).Members(), ElementsAre(hidden, text, paragraph));
    // Patterns ignore case, and the star also matches nothing, so both TEXT and MTEXT fit.
    EXPECT_THAT(Filtered(RTDXF0, "*text"), ElementsAre(text, paragraph));
    // The paragraph was made without a colour and matches as 256, the default. The text has colour
    // 1 and drops out.
    EXPECT_THAT(Filtered(RTDXF0, "*TEXT", 62, 256), ElementsAre(paragraph));
    EXPECT_THAT(Filtered(-3, 1001, "NOTE*"), ElementsAre(text));
    // The line passes the inner "and" by its type and its layer "thin", and the paragraph passes
    // by its text "b". The other text, "a", passes neither branch.
    EXPECT_THAT(Filtered(-4, "<or", -4, "<and", RTDXF0, "LINE", 8, "THIN", -4, "and>", 1, "b", -4, "or>"),
                ElementsAre(hidden, paragraph));
    // A group left open, or closed by the wrong word, selects nothing, although a LINE exists.
    EXPECT_THAT(Filtered(-4, "<or", RTDXF0, "LINE"), ElementsAre());
    EXPECT_THAT(Filtered(-4, "<or", RTDXF0, "LINE", -4, "and>"), ElementsAre());
}

TEST_F(ContainersTest, XformssTakesRowsWithTheTranslationLast)
{
    const sds_name circle = Made("CIRCLE", 10, sds_point{1, 0}, 40, 1);
    const SelectionSet set = SelectionSet::Of(circle);
    EXPECT_EQ(sds_xformss(set.Name(), {{{0, -2, 0, 10}, {2, 0, 0, 20}, {0, 0, 2, 0}, {0, 0, 0, 1}}}), RTNORM);
    // Unequal scales are refused and change nothing. Had this one been applied, the centre below
    // would have y 44.
    EXPECT_EQ(sds_xformss(set.Name(), {{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}), RTERROR);
    // The centre 1,0 goes to 0*1 - 2*0 + 10 = 10 and 2*1 + 0*0 + 20 = 22, and the radius doubles.
    EXPECT_EQ(List(circle)[10].rpoint, (sds_point{10, 22}));
    EXPECT_EQ(List(circle)[40].rreal, 2);
}

TEST_F(ContainersTest, TableRecordsGoBackThroughEntmakeAndEntmod)
{
    const List standard(sds_tblsearch("STYLE", "STANDARD"));
    // The list still bears the name of an existing style, so it cannot make a second one.
    EXPECT_EQ(sds_entmake(standard.Get()), RTERROR);
    // The list owns its strings. The new one must come from sds_strdup, and the old one must be
    // freed here, as the list no longer refers to it.
    sds_free(std::exchange(standard[2].rstring, sds_strdup("GB")));
    sds_name textStyle;
    ASSERT_EQ(sds_entmakex(standard.Get(), textStyle), RTNORM);
    ASSERT_EQ(Make("DIMSTYLE", 2, "GB", 340, textStyle, 5, "DOT"), RTNORM);

    const List style(sds_tblsearch("DIMSTYLE", "gb"));
    EXPECT_EQ(style[340].rlname, textStyle);
    // A reference that was not given reads as an empty name.
    EXPECT_EQ(style[342].rlname, sds_name{});
    EXPECT_EQ(style.Text(5), "DOT");
    style[40].rreal = 2;
    ASSERT_EQ(sds_entmod(style.Get()), RTNORM);
    EXPECT_EQ(List(style[-1].rlname)[40].rreal, 2);
    // The dimension style still refers to this text style, so it cannot be erased.
    EXPECT_EQ(sds_entdel(textStyle), RTERROR);
    EXPECT_FALSE(sds_tblsearch("LINE", "GB"));
}

TEST_F(ContainersTest, DictionariesHoldRecordsByKey)
{
    sds_name root;
    sds_namedobjdict(root);
    const sds_name dictionary = Made("DICTIONARY", 100, "AcDbDictionary");
    const sds_name record = Made("XRECORD", 100, "AcDbXrecord", 300, "SCALE", 300, "1.0");
    // A dictionary cannot become its own entry.
    EXPECT_EQ(sds_dictadd(dictionary, "self", dictionary), RTERROR);
    ASSERT_EQ(sds_dictadd(root, "CONFIG", dictionary), RTNORM);
    ASSERT_EQ(sds_dictadd(dictionary, "One", record), RTNORM);
    // Keys ignore case, so "ONE" is already taken by "One".
    EXPECT_EQ(sds_dictadd(dictionary, "ONE", Made("XRECORD")), RTERROR);

    const List found(sds_dictsearch(dictionary, "one"));
    // All returns pointers into the list, so this changes the second of two equal codes in place.
    // The first must survive the sds_entmod.
    sds_free(std::exchange(found.All(300).at(1)->rstring, sds_strdup("2.0")));
    ASSERT_EQ(sds_entmod(found.Get()), RTNORM);
    ASSERT_EQ(List(record).All(300).size(), 2u);
    EXPECT_STREQ(List(record).All(300).at(1)->rstring, "2.0");

    // Writing a dictionary's own list back must not add its entry a second time.
    ASSERT_EQ(sds_entmod(List(dictionary).Get()), RTNORM);
    EXPECT_EQ(List(dictionary).All(3).size(), 1u);
    // Removing the entry erases the record too, and the key becomes free again.
    ASSERT_EQ(sds_dictdel(dictionary, "one"), RTNORM);
    EXPECT_FALSE(sds_entgetII(record));
    EXPECT_EQ(sds_dictadd(dictionary, "ONE", Made("XRECORD")), RTNORM);
}

TEST_F(ContainersTest, GroupsAreFoundByNameByMemberAndByWalking)
{
    const sds_name line = Made("LINE");
    const SelectionSet set = SelectionSet::Of(line);
    sds_name first, second, found;
    // The group functions answer 1 or 0 instead of RTNORM or RTERROR. The 1 further down is no
    // count, since the line is in two groups by then.
    EXPECT_EQ(sds_findGroupByEnt(line, found), 0);
    ASSERT_EQ(sds_createGroup("Sheet", "the sheet", 1, 0, first), 1);
    EXPECT_EQ(sds_createGroup("SHEET", "", 1, 0, second), 0);
    ASSERT_EQ(sds_createGroup("Note", "a note", 1, 0, second), 1);
    ASSERT_TRUE(sds_addSSToGroup(set.Name(), first) && sds_addSSToGroup(set.Name(), second));

    EXPECT_TRUE(sds_findGroup("sheet", found) && found == first);
    EXPECT_EQ(List(line)[330].rlname, first);
    ASSERT_EQ(sds_findGroupByEnt(line, found), 1);
    // Here found names a selection set of groups, whereas sds_findGroup put a single group in it.
    EXPECT_THAT(SelectionSet(found).Members(), ElementsAre(first, second));

    sds_namedobjdict(found);
    const sds_name groups = List(sds_dictsearch(found, "ACAD_GROUP"))[-1].rlname;
    // True starts the walk at the first entry, and false goes on from the previous call.
    EXPECT_EQ(List(sds_dictnext(groups, true)).Text(300), "the sheet");
    EXPECT_EQ(List(sds_dictnext(groups, false)).Text(300), "a note");
    EXPECT_FALSE(sds_dictnext(groups, false));

    ASSERT_EQ(sds_removeSSFromGroup(set.Name(), first), 1);
    EXPECT_EQ(List(line)[330].rlname, second);
    // Erasing the line empties the group but keeps the membership, so the second sds_entdel, which
    // restores the line, brings it back.
    sds_entdel(line);
    EXPECT_TRUE(SelectionSet::OfGroup(second)->IsEmpty());
    sds_entdel(line);
    EXPECT_TRUE(SelectionSet::OfGroup(second)->Contains(line));
}

} // namespace
