/*
 * Checks the settings kept in the drawing's dictionary records and those kept in ini files on
 * disk. The record tests write first and then read back, since what matters is what a refused or
 * empty write leaves behind.
 */
#include "modulekit/config_records.h"
#include "modulekit/ini_file.h"
#include "modulekit/module_frame.h"
#include "tests/support/host_test.h"

#include <cmath>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ConfigRecordTest = HostTest;

TEST_F(ConfigRecordTest, PairsReplaceTheRecordUnlessThereAreNone)
{
    SettingsMap pairs;
    EXPECT_EQ(ReadXRecordPairs(pairs, "R", kConfigDictionary), RTERROR);
    // OLD must vanish with the second write, and the empty third write must change nothing. An
    // empty value, as for C, is kept.
    WriteXRecordPairs({{"OLD", "1"}}, "R", kConfigDictionary);
    WriteXRecordPairs({{"A", "B"}, {"C", ""}}, "R", kConfigDictionary);
    WriteXRecordPairs({}, "R", kConfigDictionary);

    EXPECT_EQ(ReadXRecordPairs(pairs, "R", kConfigDictionary), RTNORM);
    EXPECT_EQ(pairs, (SettingsMap{{"A", "B"}, {"C", ""}}));
}

TEST_F(ConfigRecordTest, AScaleThatCannotBeStoredIsRefused)
{
    ASSERT_EQ(WriteDrawScale(2.5), 1);
    // Zero, a tiny scale, infinity and NaN are refused, and the 2.5 stored before survives.
    for (const double scale : {0.0, 4e-7, HUGE_VAL, std::nan("")})
        EXPECT_EQ(WriteDrawScale(scale), 0) << scale;
    EXPECT_EQ(ReadDrawScale(), 2.5);
}

TEST_F(ConfigRecordTest, NothingIsStoredWhereTheDictionarysNameIsTaken)
{
    sds_name namedObjects;
    sds_name record;
    sds_namedobjdict(namedObjects);
    // Puts a plain record under the name that the dictionary needs. Writing then fails, and
    // reading falls back to 1.
    MakeConfigXRecord(record, nullptr);
    ASSERT_EQ(AddToConfigDict(namedObjects, record, kConfigDictionary), RTNORM);

    EXPECT_EQ(WriteDrawScale(2), 0);
    EXPECT_EQ(ReadDrawScale(), 1);
    EXPECT_THAT(TakeOutput(), HasSubstr("but is not a dictionary!"));
}

TEST(MechIniFile, LiesInTheModulesFolderWithItsExtension)
{
    // Leading blanks go and trailing ones stay, so "a.ini " no longer ends in the extension and
    // gets another. Case does not matter, and a bare "ini" is a name.
    const std::pair<const char*, const char*> cases[] = {
        {"  Mechcofig", "Mechcofig.ini"}, {"A.INI", "A.INI"}, {"ini", "ini.ini"}, {"a.ini ", "a.ini .ini"}};
    for (const auto& [given, name] : cases)
        EXPECT_EQ(CMechIniFile(given).Path(), ModuleFile(name));
}

TEST(MechIniFile, ListsAndEmptiesItsSections)
{
    const CMechIniFile ini("sections_test");
    ASSERT_TRUE(WriteTextFile(ini.Path(), "[S]\na=1\nb=\nc\n[T]\nk=v\n"));
    CStringArray keys;
    CStringArray values;
    // Section names ignore case. A line without an equals sign is listed with an empty key and its
    // text as the value.
    EXPECT_EQ(ini.GetSection("s", keys, values), 3);
    EXPECT_THAT(keys, ElementsAre("a", "b", ""));
    EXPECT_THAT(values, ElementsAre("1", "", "c"));

    EXPECT_TRUE(ini.DeleteSectionKeys("T"));
    // 7 is the fallback, returned because the key is gone.
    EXPECT_EQ(ini.GetKeyInt("k", 7, "T"), 7);
    EXPECT_TRUE(ini.DeleteAllSections());
    EXPECT_EQ(ini.GetSectionNames(keys), 0);
    DeleteFile(ini.Path());
}

} // namespace
