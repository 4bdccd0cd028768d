/*
 * Checks how an ini file is read and changed, mostly by comparing its exact bytes after a write.
 * Reading is lenient about case, blanks and line ends. Writing touches only the lines it must,
 * refuses text that would be read back as something else, and leaves the file alone when nothing
 * changes.
 */
#include "platform/system/profile.h"

#include "platform/system/code_page.h"
#include "tests/platform/system/folder_test.h"

#include <array>

using testing::ElementsAre;

class Profile : public FolderTest {
protected:
    const ProfileFile m_profile{Suite("a.ini")};
};

TEST_F(Profile, ReadsLenientlyAndTellsEmptyFromMissing)
{
    // The second byte of 乚 is a closing bracket.
    Put("a.ini", ToCodePage("top=1\n [ One ] \n; a=0\n A = 1 mm \nb=\nc\nq=\" x \"\r\n[乚]\n名=图框"));

    // The number is read up to the first character that is no digit: "1 mm" gives 1.
    EXPECT_EQ(m_profile.GetInt("ONE", "a", 7), 1);
    // An empty value counts as no number and yields the default, but as a string it is present and
    // empty.
    EXPECT_EQ(m_profile.GetInt("One", "b", 7), 7);
    EXPECT_EQ(m_profile.GetString("One", "b", "none"), "");
    EXPECT_EQ(m_profile.GetString("One", "名", "none"), "none");
    EXPECT_EQ(m_profile.GetString("One", "q"), " x ");
    EXPECT_EQ(m_profile.GetString("乚", "名"), "图框");
    EXPECT_THAT(m_profile.GetSectionNames(), ElementsAre("One", "乚"));
    // Here the quotes stay, unlike in GetString. The comment is left out, and the line without "="
    // is kept.
    EXPECT_THAT(m_profile.GetSection("one"), ElementsAre("A=1 mm", "b=", "c", "q=\" x \""));
}

TEST_F(Profile, WritesKeepEveryOtherLine)
{
    // The byte FF is no valid text in the code page and must still come through unchanged.
    Put("a.ini", "; \xFF\n[One]\nKey = 1\n; inside\nold=2\n\n; about two\n[Two]\nx=1\n[Three]\ny=1");

    EXPECT_TRUE(m_profile.WriteString("one", "KEY", "图"));
    EXPECT_TRUE(m_profile.WriteString("one", "new", "3"));
    EXPECT_TRUE(m_profile.DeleteKey("one", "OLD"));
    EXPECT_TRUE(m_profile.WriteSection("two", {"a=1", "b=2"}));
    EXPECT_TRUE(m_profile.DeleteSection("three"));
    EXPECT_TRUE(m_profile.WriteString("Four", "z", ""));

    // The changed key keeps its old spelling, "Key". The new key goes after the last filled line
    // of its section, before the blank line.
    EXPECT_EQ(ReplaceAll(Get("a.ini"), "\r\n", "|"),
              "; \xFF|[One]|Key=\xCD\xBC|; inside|new=3||; about two|[Two]|a=1|b=2|[Four]|z=|");
}

TEST_F(Profile, NothingWrittenCanAddALineOrASection)
{
    // Each case would read back differently: a line break starts a new line, " [x]" is a section,
    // "k=l" splits at its first "=", and ";k" is a comment.
    const std::array<const char*, 3> cases[] = {{"s", "k", "v\n[x]"}, {"s", "k\r", "v"},
                                                {"s", " [x]", "v"},   {"s", "k=l", "v"},
                                                {"s", ";k", "v"},     {"s]\n[x", "k", "v"}};
    for (const auto& [section, key, value] : cases)
        EXPECT_FALSE(m_profile.WriteString(section, key, value)) << section << key << value;
    EXPECT_FALSE(m_profile.WriteSection("s", {"a=1", "[x]"}));
    // A refused write does not even create the file.
    EXPECT_FALSE(FileExists(m_profile.Path()));
}

TEST_F(Profile, ManyKeysGoInOneWriteWithoutThoseThatCannot)
{
    Put("a.ini", "[s]\nKey=1\nkept=' 2'\n[t]");

    // Returns false because of "k=l", although the other two keys are written.
    EXPECT_FALSE(m_profile.WriteStrings("s", {{"new", "3"}, {"k=l", "4"}, {"KEY", "5"}}));

    EXPECT_EQ(ReplaceAll(Get("a.ini"), "\r\n", "|"), "[s]|Key=5|kept=' 2'|new=3|[t]|");
    // Enclosing single quotes are removed like double ones, and the blank inside them is kept.
    EXPECT_EQ(m_profile.GetStrings("s").at("KEPT"), " 2");
}

TEST_F(Profile, AWriteThatChangesNothingSucceedsOnAProtectedFile)
{
    Put("a.ini", "[s]\nKey=1\n");
    Protect("a.ini");

    // The value is already "1", so no write is needed and the protection does not matter.
    EXPECT_TRUE(m_profile.WriteString("s", "key", "1"));
    EXPECT_FALSE(m_profile.WriteString("s", "key", "2"));
    EXPECT_EQ(Get("a.ini"), "[s]\nKey=1\n");
}

TEST_F(Profile, StructsCarryACheckSum)
{
    const std::array written{std::byte{0x01}, std::byte{0xFF}, std::byte{0x2A}};
    std::array<std::byte, 3> read{};
    ASSERT_TRUE(m_profile.WriteStruct("s", "k", written));
    // The last byte is the low byte of the sum: 01 + FF + 2A = 12A, so 2A.
    EXPECT_EQ(m_profile.GetString("s", "k"), "01FF2A2A");
    // A buffer of two bytes does not fit the three that are stored.
    EXPECT_FALSE(m_profile.GetStruct("s", "k", std::span(read).first(2)));
    EXPECT_TRUE(m_profile.GetStruct("s", "k", read));
    EXPECT_EQ(read, written);

    // The sum is now 12B, which no longer matches the stored 2A.
    ASSERT_TRUE(m_profile.WriteString("s", "k", "02FF2A2A"));
    EXPECT_FALSE(m_profile.GetStruct("s", "k", read));
}
