/*
 * Tests how a path loses its extension, how settings live in the registry, and how a saved drawing
 * gets its slide. The settings test looks at the registry key directly as well, so it sees what a
 * read stored and not only what it returned.
 */
#include "blocklib/engine/dovrane.h"
#include "blocklib/engine/registry_settings.h"
#include "blocklib/engine/slides.h"
#include "hostlib/entity_builders.h"
#include "tests/support/host_test.h"

namespace {

using Engine = HostTest;

TEST_F(Engine, CutExtTakesOnlyTheFileNamesExtension)
{
    // Only the last dot counts, and only in the last part of the path: "a.b.dwg" keeps "a.b", the
    // dot in "v1.2" is left alone, and a name that is nothing but ".dwg" stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {R"(C:\图库\a.b.dwg)", R"(C:\图库\a.b)"},
        {R"(C:\v1.2\door)", R"(C:\v1.2\door)"},
        {"/v1.2/door", "/v1.2/door"},
        {".dwg", ".dwg"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(CutExt(path), expected);
}

TEST_F(Engine, ReadingASettingStoresItsDefaultUnlessAValueIsThere)
{
    const RegistrySettings settings("A", "B", "");
    EXPECT_EQ(settings.GetValue("Key", "text", "first"), "first");
    // The different default shows that the first read wrote "first".
    EXPECT_EQ(settings.GetValue("Key", "text", "second"), "first");

    const auto key = RegistryKey::Open(Hive::CurrentUser, R"(Software\A\B\Key)");
    // A value that exists without a type counts as present: the read answers with the default but
    // does not store it.
    key->SetNone("other");
    EXPECT_EQ(settings.GetValue("Key", "other", "default"), "default");
    EXPECT_EQ(key->GetString("other"), std::nullopt);

    // A null value deletes the entry, and a null name deletes the whole key.
    EXPECT_TRUE(settings.SetValue("Key", "text", nullptr));
    EXPECT_FALSE(key->HasValue("text"));
    EXPECT_TRUE(settings.SetValue("Key", nullptr, nullptr));
    EXPECT_FALSE(RegistryKey::Open(Hive::CurrentUser, R"(Software\A\B\Key)"));
}

TEST_F(Engine, OnlyADwgFileGetsASlideAndOnlyItsExtensionChanges)
{
    // The folder's name ends in .dwg too, so a match anywhere but at the end of the path would
    // show up here.
    ASSERT_TRUE(MakeFolder(Suite("Old.dwg")));
    MakeCircle({}, 5);
    for (const char* name : {"Old.dwg\\A.DWG.DWG", "Old.dwg\\b.dxf"})
        ASSERT_EQ(sds_command(RTSTR, "SAVEAS", RTSTR, Suite(name)), RTNORM);

    EXPECT_EQ(MakeSlideForFile(Suite("Old.dwg\\A.DWG.DWG")), 1);
    EXPECT_EQ(MakeSlideForFile(Suite("Old.dwg\\b.dxf")), RTERROR);
    EXPECT_THAT(FindFiles(Suite("Old.dwg\\*.sld")), testing::ElementsAre("a.dwg.sld"));
    EXPECT_EQ(GetSession().DocumentCount(), 1U);
}

} // namespace
