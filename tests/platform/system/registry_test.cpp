/*
 * Works on registry keys that are kept in a text file, velda/registry.txt, inside the test's own
 * settings folder. Keys are opened by hive and path without regard to case, and a key that is
 * already open sees what others write to the file.
 */
#include "platform/system/registry.h"

#include "tests/platform/system/folder_test.h"

using Registry = FolderTest;

TEST_F(Registry, KeepsAnyTextUnderNamesWithoutCase)
{
    // Holds what could break a text format: quotes, backslashes, a line break and a line that
    // looks like a key's heading.
    const CString text = "\"C:\\new\\图库\" \"%1\"\r\n[HKEY_CLASSES_ROOT\\x]\\";
    const auto key = RegistryKey::Create(Hive::CurrentUser, "Software\\Velda\\");
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->SetString("", text));
    EXPECT_TRUE(key->SetNone("Mark=\""));

    const auto again = RegistryKey::Open(Hive::CurrentUser, "SOFTWARE\\velda");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetString(""), text);
    EXPECT_TRUE(again->HasValue("mark=\""));
    // The value exists but has no text, so there is no string to return.
    EXPECT_FALSE(again->GetString("mark=\""));
    EXPECT_TRUE(again->DeleteValue("mark=\""));
    EXPECT_FALSE(again->DeleteValue("mark=\""));
    EXPECT_FALSE(RegistryKey::Open(Hive::ClassesRoot, "Software\\Velda"));
    EXPECT_FALSE(RegistryKey::Create(Hive::CurrentUser, "a]\n[b"));
}

TEST_F(Registry, DeletingAKeyTakesWhatIsBelowItOnly)
{
    for (const char* path : {"a\\b\\c", "a\\bc", "d\\e\\f"})
        ASSERT_TRUE(RegistryKey::Create(Hive::ClassesRoot, path));
    const auto root = RegistryKey::Open(Hive::ClassesRoot, "");
    // Takes a\b and a\b\c, but not a\bc, which merely begins with the same letters.
    EXPECT_TRUE(root->DeleteSubKey("A\\B"));
    // Only the last part of the path is deleted, so d\e remains.
    EXPECT_TRUE(root->DeleteSubKey("d\\e\\f"));

    EXPECT_FALSE(RegistryKey::Open(Hive::ClassesRoot, "a\\b\\c"));
    EXPECT_TRUE(RegistryKey::Open(Hive::ClassesRoot, "a\\bc"));
    EXPECT_TRUE(RegistryKey::Open(Hive::ClassesRoot, "d\\e"));
}

TEST_F(Registry, SeesOtherWritersAndWritesOnlyChanges)
{
    const auto key = RegistryKey::Create(Hive::CurrentUser, "a");
    ASSERT_TRUE(key->SetString("n", "1"));
    // Replaces the file behind the open key. The first line and the unfinished last one are no
    // valid entries and must not hide the value between them.
    Put("velda/registry.txt", "garbage\n[HKEY_CURRENT_USER\\a]\n\"n\"=\"2\"\n\"open=\n");
    Protect("velda/registry.txt");

    EXPECT_EQ(key->GetString("n"), "2");
    // Equals what the file now holds, so it succeeds without a write, which the protection would
    // refuse.
    EXPECT_TRUE(key->SetString("n", "2"));
    EXPECT_FALSE(key->SetString("n", "3"));
    EXPECT_FALSE(key->CreateSubKey("b"));
    EXPECT_EQ(key->GetString("n"), "2");
}
