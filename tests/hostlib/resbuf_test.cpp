/*
 * Checks how resbuf chains are read, changed, linked, copied and printed, and how system variables
 * and entity data pass through them. Types reduces a chain to its type codes, so that a test can
 * compare the shape after each step. Chains are held by a ResbufList wherever the head is fixed;
 * tests that change the head work on a bare pointer and hand it to an owner at the end. Messages
 * gather in the fixture until TakeOutput fetches them, so the order of calls decides the expected
 * text.
 */
#include "hostlib/entity_builders.h"
#include "hostlib/rblist.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/resbuf_dump.h"
#include "hostlib/resbuf_list.h"
#include "hostlib/sysvars.h"
#include "tests/support/host_test.h"
#include "tests/support/point_matcher.h"

using testing::ElementsAre;

namespace {

using ResbufTest = HostTest;

std::vector<int> Types(const resbuf* chain)
{
    std::vector<int> types;
    for (; chain; chain = chain->rbnext)
        types.push_back(chain->restype);
    return types;
}

TEST_F(ResbufTest, SystemVariablesRoundTripAndUnknownOnesReadAsNothing)
{
    // The layer has to exist before CLAYER can name it. The 200 characters show that the name is
    // not cut to a short buffer on the way in or out.
    const CString longName(200, 'x');
    ASSERT_TRUE(CreateLayerIfMissing(longName, 1, "CONTINUOUS", -3, 0));
    SetSysVarString("CLAYER", longName);
    SetSysVarShort("OSMODE", 0x4003);
    SetSysVarReal("LTSCALE", 2.5);
    SetSysVarPoint("LASTPOINT", {1, 2, 0});

    sds_point point;
    GetSysVarPoint("LASTPOINT", point);
    EXPECT_EQ(point, (sds_point{1, 2, 0}));
    EXPECT_EQ(GetSysVarString("CLAYER"), longName);
    EXPECT_EQ(GetSysVarShort("OSMODE"), 0x4003);
    EXPECT_EQ(GetSysVarReal("LTSCALE"), 2.5);

    // An unknown variable, or one of another type, reads as an empty value: a real gives no text
    // and a string gives 0.
    EXPECT_EQ(GetSysVarString("NOSUCHVAR"), "");
    EXPECT_EQ(GetSysVarString("LTSCALE"), "");
    EXPECT_EQ(GetSysVarShort("CLAYER"), 0);
}

TEST_F(ResbufTest, ANumberIsReadByTheTypeThatTheHostReports)
{
    SetSysVarShort("OSMODE", 3);
    SetSysVarReal("TEXTSIZE", 2.6);
    // The getter follows the type that comes back: the integer 3 widens to a real, 2.6 is rounded
    // to 3 rather than cut to 2, and 1e9 stops at the 16-bit limit 32767.
    EXPECT_EQ(GetSysVarReal("OSMODE"), 3);
    EXPECT_EQ(GetSysVarShort("TEXTSIZE"), 3);
    SetSysVarReal("TEXTSIZE", 1e9);
    EXPECT_EQ(GetSysVarShort("TEXTSIZE"), 32767);
    EXPECT_EQ(GetSysVarReal("NOSUCHVAR"), 0);
}

TEST(GroupCodeClass, FoldsExtendedDataCodesOntoTheOrdinaryOnes)
{
    // Extended codes mostly share the class of the ordinary code 1000 lower, as with 1010 and
    // 1040, but binary 1004 has no class. 1071 counts as a short while 90 has none. 5005 is itself
    // a result type and not a group code.
    const std::pair<int, int> cases[] = {
        {1004, RTNONE}, {1071, RTSHORT}, {1010, RT3DPOINT}, {1040, RTREAL}, {1005, RTSTR},
        {50, RTANG},    {90, RTNONE},    {100, RTNONE},     {105, RTSTR},   {340, RTSTR},
        {999, RTSTR},   {-2, RTENAME},   {-3, RTSHORT},     {-4, RTNONE},   {5005, RTNONE},
    };
    for (const auto& [code, resType] : cases)
        EXPECT_EQ(GroupCodeToResType(code), resType) << code;
}

TEST_F(ResbufTest, PlainAccessorsUseTheFirstNodeAndLeaveTheOutputWithoutOne)
{
    // Two nodes carry code 8, and just the first may change. The new text is longer than the old
    // one, so it needs storage of its own. 70000 does not fit in 16 bits, hence the separate long
    // getter.
    const ResbufList list(sds_buildlist(8, "a", 8, "b", 70, -2, 90, 70000));
    EXPECT_EQ(SetStringByCode(list.get(), 8, "a longer name"), 1);
    EXPECT_STREQ(list->rbnext->resval.rstring, "b");

    CString text;
    int flags = 0;
    long count = 0;
    EXPECT_TRUE(GetStringByCode(list.get(), 8, text) && GetShortByCode(list.get(), 70, flags) &&
                GetLongByCode(list.get(), 90, count));
    // None of these failures may disturb the values read above, which are compared afterwards.
    EXPECT_FALSE(GetStringByCode(nullptr, 8, text));
    EXPECT_FALSE(GetShortByCode(list.get(), 62, flags));
    EXPECT_FALSE(SetRealByCode(list.get(), 40, 1));
    EXPECT_EQ(text, "a longer name");
    EXPECT_EQ(flags, -2);
    EXPECT_EQ(count, 70000);
}

TEST_F(ResbufTest, NamesAndBinaryDataAreNeverTakenForStrings)
{
    char bytes[] = {'\x01', '\xAB'};
    // Code 340 belongs to the string class, yet the node holds an entity name. Taking those bits
    // for a string pointer would read or release memory at a meaningless address.
    const ResbufList list(sds_buildlist(340, sds_name{{7, 9}}, 1004, sds_binary{2, bytes}));
    CString text;
    EXPECT_EQ(GetTypedString(text, list.get(), 340), RTERROR);
    EXPECT_EQ(SetTypedString(list.get(), "x", 340), RTERROR);
    EXPECT_FALSE(GetStringByCode(list.get(), 1004, text));
    EXPECT_EQ(SetStringByCode(list.get(), 340, "x"), 0);

    PrintResbufList(list.get());
    // Bytes print as two hex digits each; 0xAB is negative where char is signed and must not be
    // widened to FFFFFFAB.
    EXPECT_EQ(TakeOutput(), "(340 . Unknown type)\n(1004 . \"01AB\")\n");
}

TEST_F(ResbufTest, TypedAccessorsCheckTheClassAndChangeTheEntityAtOnce)
{
    sds_name arc;
    ASSERT_EQ(MakeArcX({}, 5, 1, 2, arc), RTNORM);
    const ResbufList list(sds_entgetII(arc));

    double value = 0;
    // Code 50 is present but is an angle, not a plain real, so the class check refuses it.
    EXPECT_EQ(GetTypedReal(value, list.get(), 50), RTERROR);
    // Cut to 16 bits, 65536 + 40 would be 40, the radius that this arc does have; the whole code
    // must be compared.
    EXPECT_EQ(GetTypedReal(value, list.get(), 65536 + 40), RTERROR);
    EXPECT_EQ(SetTypedReal(list.get(), 0.25, 51), RTERROR);
    EXPECT_EQ(SetTypedAngle(list.get(), 0.5, 50), RTNORM);
    // The value is fetched again from the entity, not from the list, to prove that the setter has
    // already updated the drawing.
    GetEntRealByCode(50, arc, value);
    EXPECT_DOUBLE_EQ(value, 0.5);

    int color = 0;
    SetEntShortByCode(62, arc, 3);
    GetEntShortByCode(62, arc, color);
    EXPECT_EQ(color, 3);

    // The list still contains code 40, but its entity is erased, so the update fails and the
    // setter must report it.
    sds_entdel(arc);
    EXPECT_EQ(SetTypedReal(list.get(), 6, 40), RTERROR);
}

TEST_F(ResbufTest, LinksAndRemovesNodes)
{
    resbuf* head = nullptr;
    // Bracketing an empty chain adds nothing; otherwise the final chain would hold two pairs of
    // brackets.
    BracketResbufList(head);
    AddResbuf(head, sds_newrb(42), true);
    // With false the node goes to the front: 40, 42. The pair 41, 50 then goes in after 40.
    AddResbuf(head, sds_newrb(40), false);
    InsertAfterFirstResbuf(head, sds_buildlist(41, 0.0, 50, 0.0));
    BracketResbufList(head);
    EXPECT_THAT(Types(head), ElementsAre(RTLB, 40, 41, 50, 42, RTLE));

    resbuf* node = head;
    // Removing the head moves head on and returns the node that followed, so both sides are the
    // same node.
    EXPECT_EQ(RemoveResbuf(head, node), head);
    // Positions count from 1, which makes node the 50. Its removal returns the 42 behind it.
    EXPECT_EQ(GetResbufAtPosition(node, head, 3), 3);
    EXPECT_EQ(RemoveResbuf(head, node)->restype, 42);
    // A node of another chain stays where it is.
    resbuf* other = sds_buildlist(RTSHORT, 7, RTSHORT, 8);
    node = other;
    EXPECT_EQ(RemoveResbuf(head, node), nullptr);
    EXPECT_EQ(node, other);
    EXPECT_EQ(ResbufListLength(other), 2);
    sds_relrb(other);

    // The owner is created after the removals because they change head; an earlier owner would
    // still point at the node taken out.
    const ResbufList owner(head);
    EXPECT_THAT(Types(head), ElementsAre(40, 41, 42, RTLE));
    // Past the end, the result is the length plus one, here 4 + 1, and node becomes null.
    EXPECT_EQ(GetResbufAtPosition(node, head, 9), 5);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(GetResbufAt(head, -1), nullptr);
}

TEST_F(ResbufTest, PointListsCountFromOneAndReportWrongInput)
{
    resbuf* head = sds_buildlist(40, 0.0, 41, 0.0, 42, 0.0, 43, 0.0);
    const resbuf stranger;
    resbuf* third = RblistNth(head, 3);
    EXPECT_EQ(RblistIndexOf(head, third), 3);
    // Index 0 means not found, which is possible because positions start at 1.
    EXPECT_EQ(RblistIndexOf(head, &stranger), 0);
    EXPECT_EQ(RblistPrevious(third, head), head->rbnext);
    EXPECT_EQ(RblistPrevious(head, head), nullptr);
    // 1 means that the first argument comes earlier in the chain, and -1 that it comes later.
    EXPECT_THAT((std::array{RblistOrder(head, third), RblistOrder(third, third), RblistOrder(third, head)}),
                ElementsAre(1, 0, -1));

    EXPECT_FALSE(RblistTruncate(head, &stranger));
    // Null as the cut point succeeds and leaves the chain whole, since the next call still finds
    // third in it.
    EXPECT_TRUE(RblistTruncate(head, nullptr));
    // Cuts in front of third, leaving 40, 41. The tail 42, 43 is not released, and the test links
    // it back in below.
    EXPECT_TRUE(RblistTruncate(head, third));
    EXPECT_FALSE(RblistEraseNth(head, 3));
    // Here 0 is the first node, unlike in RblistNth. Dropping 40 leaves 41, behind which the tail
    // is inserted.
    EXPECT_TRUE(RblistEraseNth(head, 0));
    EXPECT_TRUE(RblistInsertAfterFirst(head, third));
    EXPECT_THAT(Types(ResbufList(head).get()), ElementsAre(41, 42, 43));

    EXPECT_EQ(RblistIndexOf(nullptr, &stranger), RTERROR);
    EXPECT_EQ(RblistNth(nullptr, 1), nullptr);
    EXPECT_EQ(TakeOutput(),
              "\n Imposible Erase the Point !! \n Rblist Input Error!! \n Point Input Error!! ");
}

TEST_F(ResbufTest, CopiesOwnEveryKindOfValue)
{
    // Both copy functions must meet the same demands, so one body runs for each.
    for (const auto copyList : {CopyResbufList, RebuildResbufList}) {
        // The zero in the middle would end a string copy early; the length has to be used.
        char bytes[] = {1, 0, 2};
        ResbufList source(sds_buildlist(RTDXF0, "LINE", -4, "<or", 300, "说明", 330, sds_name{{7, 9}}, 370,
                                        -3, 310, sds_binary{3, bytes}, -3, 1010, sds_point{1, 2, 3}));
        const ResbufList copy = copyList(source.get());
        ASSERT_EQ(Types(copy.get()), Types(source.get()));
        // Frees the source before anything is read, so that a copy sharing its strings or bytes
        // would be caught.
        source.reset();

        // Does not test for null; the comparison of types above guarantees that each code asked
        // for is there.
        const auto value = [&](int code) { return FindDxfGroup(copy.get(), code)->resval; };
        EXPECT_STREQ(value(0).rstring, "LINE");
        EXPECT_STREQ(value(-4).rstring, "<or");
        EXPECT_STREQ(value(300).rstring, "说明");
        EXPECT_EQ(value(330).rlname, (sds_name{{7, 9}}));
        EXPECT_EQ(value(370).rint, -3);
        EXPECT_EQ(std::string_view(value(310).rbinary.bytes, value(310).rbinary.length),
                  std::string_view(bytes, 3));
        EXPECT_EQ(value(1010).rpoint, (sds_point{1, 2, 3}));
    }
}

TEST_F(ResbufTest, RebuildingKeepsGroupsTheHostStoresWithoutAValue)
{
    ResbufList text(sds_buildlist(RTDXF0, "TEXT", 1, "x"));
    resbuf* last = text->rbnext;
    // Links the new node first and then steps onto it. The owner of the head thereby owns these
    // nodes too.
    for (const int type : {150, 200, 250, 500, -5})
        last = last->rbnext = sds_newrb(type);
    const ResbufList copy = RebuildResbufList(text.get());
    // RTDXF0 in the builder call is stored as type 0.
    EXPECT_THAT(Types(copy.get()), ElementsAre(0, 1, 150, 200, 250, 500, -5));
    EXPECT_STREQ(FindDxfGroup(copy.get(), 1)->resval.rstring, "x");
    EXPECT_EQ(TakeOutput(), "");
}

TEST_F(ResbufTest, RebuildingStopsWithAMessageAtATypeItCannotCopy)
{
    resbuf* badBinary = sds_newrb(310);
    // A length of -1 taken as an unsigned size would be enormous, so the node counts as one that
    // cannot be copied.
    badBinary->resval.rbinary.length = -1;
    for (resbuf* stopper : {sds_newrb(RTLB), badBinary}) {
        ResbufList list(sds_buildlist(RTSTR, "a"));
        // The list takes over the stopper and frees it, so each stopper serves for one pass.
        list->rbnext = stopper;
        // The string in front could be copied, but a partial copy is not returned.
        EXPECT_EQ(RebuildResbufList(list.get()), nullptr);
        EXPECT_EQ(TakeOutput(), "\n Sorry! Can not recongnize the pointer's type : [" +
                                    std::to_string(stopper->restype) + "]!");
    }
}

TEST_F(ResbufTest, PrintsAndDumpsByType)
{
    const ResbufList list(sds_buildlist(-1, sds_name{{255, 1}}, 10, sds_point{1, 2, 3}, 70, -2, 90, 70000, -3,
                                        1000, "x", RTANG, 0.5, RTVOID));
    PrintResbufList(list.get());
    // The -3 node leaves no line at all, while RTANG and RTVOID are listed as unknown.
    EXPECT_EQ(TakeOutput(), "(-1 . )\n(10 . 1.000 2.000 3.000)\n(70 . -2)\n(90 . 70000)\n(1000 . \"x\")\n"
                            "(5004 . Unknown type)\n(5014 . Unknown type)\n");

    // Code 90 gets a complaint, but the dump carries on and still returns RTNORM. The name appears
    // in hex, 255 as ff, and the angle in degrees, 0.5 * 180 / pi = 28.648.
    EXPECT_EQ(DumpResbufList(list.get()), RTNORM);
    EXPECT_EQ(TakeOutput(), "\nType: DXF [-1] : \t: <Entity name: ff>\n"
                            "Type: DXF-  10\t: (1.000000 2.000000 3.000000)\n"
                            "Type: DXF-  70\t: -2\n"
                            "\n\aSorry, Type-code:   90\n"
                            "\nType: DXF [-3] : \tPrefix-Header of Registed Application's XDATA\n"
                            "Type: (xdata-1000)...ascii string\t: \"x\"\n"
                            "Type: RTANG    \t: \"28.648\"\n"
                            "Type: RTVOID   \t: void\n");
}

} // namespace
