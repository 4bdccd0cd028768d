/*
 * Checks the text helpers and the code page conversions against literal examples, with no state
 * shared between tests. The helpers take UTF-8 strings, and cutting or counting goes by whole
 * characters, not bytes. The conversions put a mark in place of what they cannot carry, so that
 * bad input still gives a result.
 */
#include "platform/system/code_page.h"
#include "platform/system/text.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

using testing::ElementsAre;

TEST(Text, CaseIsThatOfAsciiLettersOnly)
{
    EXPECT_EQ(ToUpper("é图a_z"), "é图A_Z");
    EXPECT_TRUE(EndsWithNoCase("图框.DWG", ".dwg"));
    EXPECT_FALSE(EndsWithNoCase("wg", ".dwg"));
    EXPECT_TRUE(LessNoCase()("a", "B"));
    EXPECT_TRUE(LessNoCase()("Z", "图"));
}

TEST(Text, CuttingKeepsEmptyPiecesAndWholeCharacters)
{
    EXPECT_THAT(Split(",a,", ','), ElementsAre("", "a", ""));
    EXPECT_THAT(SplitLines("a\r\n\nb"), ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitLines(""), ElementsAre());
    // The search goes on behind the inserted text: the first two letters become one, the third
    // stays. Searching the result again would leave a single letter.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Trim(" \t\r\n"), "");
    EXPECT_EQ(LeftCharacters("a图框", 2), "a图");
    EXPECT_EQ(LeftCharacters("图", 0), "");
    EXPECT_EQ(CharacterCount("a图框"), 3u);
}

TEST(Text, LeadingNumbersStopAtTheFirstOtherCharacterAndDoNotOverflow)
{
    EXPECT_EQ(LeadingInt(" +12.9mm"), 12);
    EXPECT_EQ(LeadingInt("-99999999999999999999999"), INT_MIN);
    EXPECT_EQ(LeadingReal(" -.5e1x"), -5.0);
    EXPECT_LT(LeadingReal("1e999"), HUGE_VAL);
    for (const char* text : {"", "nan", "inf", "0x10", "图"})
        EXPECT_EQ(LeadingReal(text), 0.0) << text;
}

TEST(CodePage, ChineseLosesNothing)
{
    EXPECT_EQ(ToCodePage("A图"), "A\xCD\xBC");
    // 图 takes two bytes in GB18030, ⌀ and 𠮷 four each, so 2000 repeats mix both lengths over 20000
    // bytes.
    const CString text = Join(CStringArray(2000, "图⌀𠮷"), "");
    EXPECT_EQ(FromCodePage(ToCodePage(text)), text);
}

TEST(CodePage, WhatCannotBeConvertedIsMarked)
{
    EXPECT_EQ(FromCodePage("\xFF-\x80-\xCD"), "\uFFFD-€-\uFFFD");
    EXPECT_EQ(FromCodePage("\xE9", 1252), "é");
    EXPECT_EQ(ToCodePage("é图.", 1252), "\xE9?.");
    EXPECT_FALSE(IsKnownCodePage(7));
    EXPECT_EQ(FromCodePage("a\xE9z", 7), "a\uFFFDz");
}

TEST(CodePage, Utf8IsCheckedStrictly)
{
    // In turn: an overlong NUL, a surrogate, a value beyond U+10FFFF, a cut sequence and a lone
    // continuation byte.
    for (const char* bytes : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE5\x9B", "\x80"})
        EXPECT_FALSE(IsValidUtf8(bytes));
    EXPECT_EQ(RepairUtf8("图\xE5z"), "图\uFFFDz");
    EXPECT_EQ(EncodeUtf8(U'é') + EncodeUtf8(U'图') + EncodeUtf8(U'𠮷') + EncodeUtf8(0xD800), "é图𠮷\uFFFD");
}
