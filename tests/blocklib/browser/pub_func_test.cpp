/*
 * Checks the helpers that cut paths apart and join them, in one table of calls and expected
 * results.
 */
#include "blocklib/browser/pub_func.h"

#include <gtest/gtest.h>

using namespace PubFunc;

TEST(PubFunc, CutsAndJoinsPaths)
{
    // The explicit length keeps the NUL inside the first text; a text without one gives nothing.
    // JoinPath trims both parts, and a blank name gives no path at all.
    const std::pair<CString, const char*> cases[] = {
        {CutAtNul(std::string_view("ab\0c", 4)), "ab"},
        {CutAtNul("ab"), ""},
        {GetParentPath("C:\\门\\a.dwg"), "C:\\门"},
        {GetParentPath("a.dwg"), ""},
        {GetExtName(" a.b.dwg "), "dwg"},
        {GetExtName("a"), ""},
        {JoinPath(" C:\\门 ", " a.dwg"), "C:\\门\\a.dwg"},
        {JoinPath("C:\\", "\\a.dwg"), "C:\\a.dwg"},
        {JoinPath("", "a.dwg"), "a.dwg"},
        {JoinPath("C:\\门", " "), ""},
        {GetDriveName(" c:a"), "c:"},
        {GetDriveName("c"), ""},
        {GetFileName("C:a.dwg"), "a.dwg"},
        {GetFileTitle("C:\\v1.0\\a.b.dwg"), "a.b"},
        {GetFileTitle("C:\\v1.0\\a"), "a"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}
