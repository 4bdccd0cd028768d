/*
 * Checks extended data laid out as pairs of an integer tag and its value, where a value may be a
 * single node or a group in braces. The fixture supplies one awkward section, and the tests parse
 * it, replace values in it and finally go through a real entity. Show turns a chain into text, so
 * that a whole result fits into one comparison.
 */
#include "modulekit/tagged_xdata.h"

#include "modulekit/entities.h"
#include "tests/support/host_test.h"

namespace {

using testing::HasSubstr;

class TaggedXDataTest : public HostTest {
protected:
    // Prints the value of strings and 16-bit integers; other types, such as the -3 head, show
    // their code alone.
    static CString Show(const resbuf* list)
    {
        CString text;
        for (const resbuf* node = list; node; node = node->rbnext) {
            text += Format("(%d", node->restype);
            if (sds_kindof(node->restype) == sds_kind::string)
                text += Format(" %s", node->resval.rstring);
            else if (sds_kindof(node->restype) == sds_kind::int16)
                text += Format(" %d", node->resval.rint);
            text += ")";
        }
        return text;
    }

    // Tag 7 holds a group with a seeming tag 1 in it; the value of tag 3 looks like tag 2.
    ResbufList m_section{sds_buildlist(-3, 1001, "APP", 1070, 7, 1002, "{", 1070, 1, 1000, "x", 1002, "{",
                                       1005, "A", 1002, "}", 1002, "}", 1070, 3, 1070, 2, 1070, 2, 1000,
                                       "y")};
};

TEST_F(TaggedXDataTest, OnlyTagsAtTheTopLevelCount)
{
    TaggedXData values{{9, "kept"}};
    ParseTaggedXData(m_section.get(), values);

    // Parsing adds to the map and keeps entry 9. Tags 7 and 3 are left out, since their values are
    // a group and an integer, not a string.
    EXPECT_EQ(values, (TaggedXData{{2, "y"}, {9, "kept"}}));
    EXPECT_EQ(Show(GetXDataValueByTag(m_section.get(), 1).get()), "");
    EXPECT_EQ(Show(GetXDataValueByTag(m_section.get(), 3).get()), "(5003 2)");
    // The group comes back flat: the braces and the integer 1 are dropped, and the strings of both
    // levels remain.
    EXPECT_EQ(Show(GetXDataValueByTag(m_section.get(), 7).get()), "(5005 x)(5005 A)");
}

TEST_F(TaggedXDataTest, AValueIsReplacedWholeAndInItsPlace)
{
    // The pointer is a copy, while m_section goes on owning the chain; this works because the -3
    // node stays at the head.
    resbuf* list = m_section.get();
    const auto set = [&list](int tag, resbuf* value) {
        SetXDataValueByTag(list, tag, ResbufList(value), "APP");
    };
    set(7, sds_buildlist(RTSTR, "z"));
    set(3, nullptr);
    set(10004, sds_buildlist(RTSTR, "1F"));
    set(10006, sds_buildlist(RTSHORT, 1, RTSTR, "2A", RTREAL, 1.0, RTSTR, "2B"));
    // Tag 7 loses its whole group for one string, and null removes tag 3 with its value. New tags
    // go to the end, and those for 10004 and 10006 are stored under code 1005.
    const CString front = "(-3)(1001 APP)(1070 7)(1000 z)(1070 2)(1000 y)(1070 10004)(1005 1F)";
    // The integer and the real are dropped, and the two strings left need braces to form one
    // value.
    EXPECT_EQ(Show(list), front + "(1070 10006)(1002 {)(1005 2A)(1005 2B)(1002 })");

    set(10006, sds_buildlist(RTSHORT, 1));
    // Without a single usable string the tag disappears altogether, and an error is printed.
    EXPECT_EQ(Show(list), front);
    EXPECT_THAT(TakeOutput(), HasSubstr("Crit-Error: 007"));
}

TEST_F(TaggedXDataTest, ATagWithoutAValueIsReported)
{
    const ResbufList section(sds_buildlist(-3, 1001, "APP", 1070, 1, 1000, "a", 1070, 2));
    TaggedXData values;
    ParseTaggedXData(section.get(), values);

    // The pair in front of the lone tag is still read.
    EXPECT_EQ(values, (TaggedXData{{1, "a"}}));
    EXPECT_THAT(TakeOutput(), HasSubstr("不配对"));
    EXPECT_EQ(GetXDataValueByTag(section.get(), 2), nullptr);
}

TEST_F(TaggedXDataTest, WritingKeepsOtherTagsAndOtherApplications)
{
    const sds_name point = MakeEntity(RTDXF0, "POINT", 10, sds_point{});
    ASSERT_EQ(WriteTaggedXData(point, {{1, "a"}, {2, "b"}}, ""), RTNORM);
    ASSERT_EQ(WriteTaggedXData(point, {{1, "other"}}, "APP"), RTNORM);
    // Changes tag 1 alone. Tag 2 from the first write must survive, and the value written for APP
    // must not show up in the result.
    ASSERT_EQ(WriteTaggedXData(point, {{1, "c"}}, "_VELDA_MECHANICAL"), RTNORM);

    TaggedXData values;
    ReadTaggedXData(point, values, "");
    EXPECT_EQ(values, (TaggedXData{{1, "c"}, {2, "b"}}));
    // Writing to an erased entity has to fail.
    sds_entdel(point);
    EXPECT_EQ(WriteTaggedXData(point, values, ""), RTERROR);
}

} // namespace
