/*
 * Exercises the Corvane library from outside: its layer definitions, the lookup of tags in
 * settings files, a trimming command, the registry entries a command writes, and what unloading
 * releases. Most tests run in the host that the base fixture provides. The unload test builds a
 * session in an inner scope instead, because it has to look at the library after that session has
 * ended.
 */
#include "base/corvane.h"
#include "base/layer_define.h"
#include "hostlib/entity_builders.h"
#include "hostlib/entity_queries.h"
#include "modulekit/entities.h"
#include "platform/system/loader.h"
#include "platform/system/registry.h"
#include "tests/support/host_test.h"

namespace {

class CorvaneTest : public HostTest {
protected:
    // GetModuleHandle finds only a library that is already loaded, so Corvane.dll must be in the
    // process when this is called.
    static CString Path() { return GetModuleFileName(GetModuleHandle("Corvane.dll")); }
};

TEST_F(CorvaneTest, LayerDefinitionsAreSavedInFileOrderWithoutTheirFlags)
{
    // Z comes twice, and the later line wins and sets its place; "alone" has no name and defines
    // nothing; M leaves everything but its name to the defaults; A carries a flag, 1, and a word
    // too many; "red" is no number and is saved as colour 0.
    ASSERT_TRUE(
        WriteTextFile(Suite("in.dat"), "Z 旧\nalone\n\tM 7标注层\nA 消隐层 5 DASHED 25 1 more\nZ 新 red\n"));
    ASSERT_EQ(CLayerDefine::ReadDefineFile(Suite("in.dat")), 1);
    EXPECT_EQ(CLayerDefine::ReadDefineFile(Suite("missing.dat")), 0);
    EXPECT_EQ(CLayerDefine::GetLayerFlag("A"), 1);
    EXPECT_EQ(CLayerDefine::GetColorByName("旧"), -1);

    CLayerDefine::SetColorByName("7标注层", 4);
    CLayerDefine::SetLineWeight("Z", 50);
    // A tag that was never defined is not added by this, as the saved text shows.
    CLayerDefine::SetName("undefined", "x");
    ASSERT_EQ(CLayerDefine::SaveDefineFile(Suite("out.dat")), 1);
    EXPECT_EQ(ReadTextFile(Suite("out.dat")),
              "M 7标注层 4 CONTINUOUS -3\nA 消隐层 5 DASHED 25\nZ 新 0 CONTINUOUS 50\n");
    EXPECT_EQ(CLayerDefine::SaveDefineFile(Suite("no\\folder.dat")), 0);
}

TEST_F(CorvaneTest, ALayerIsMadeWhenItIsAskedFor)
{
    CString name;
    CMechLayerMgr::GetHatchLayer(name);
    int color = 0;
    EXPECT_EQ(name, "5剖面线层");
    EXPECT_EQ(CMechLayerMgr::GetLayerColor(name, color), 1);
    EXPECT_EQ(color, 2);
    // The layer has to be absent here, or finding it after the lookup by tag would prove nothing.
    EXPECT_FALSE(TableHasRecord("LAYER", "参考圆"));

    EXPECT_EQ(GetLayerNameByTag("Reference", name), 1);
    EXPECT_TRUE(TableHasRecord("LAYER", "参考圆"));
    EXPECT_EQ(GetLayerNameByTag("ThickDot", name), 1);
    EXPECT_EQ(name, "0");
    EXPECT_EQ(GetLayerNameByTag("", name), 0);
}

TEST_F(CorvaneTest, TheSearchForATagReadsOnIntoLaterSections)
{
    CString value = "default";
    // A tag that is not found leaves the caller's default alone, whereas the empty section name
    // further down also empties the value.
    EXPECT_EQ(GetSectionTagName("mech.dim", "XUHAO", "DIMEXE", value), 0);
    EXPECT_EQ(value, "default");
    EXPECT_EQ(GetSectionTagName("txtstyle.dat", "Common", "VL_XUHAO", value), 1);
    EXPECT_EQ(value, "VL_XUHAO_TEXTSTYLE");
    EXPECT_EQ(GetSectionTagName("mech.dim", "", "DIMTXT", value), 0);
    EXPECT_EQ(value, "");
}

TEST_F(CorvaneTest, TestcaseSucceedsWhenItHasTrimmed)
{
    ASSERT_TRUE(LoadSuiteModule("Corvane.dll"));
    ASSERT_EQ(MakeLine({0, 0, 0}, {100, 0, 0}), RTNORM);
    sds_name line;
    // sds_entlast gives the newest entity, so the name is taken before the second line is made.
    sds_entlast(line);
    ASSERT_EQ(MakeLine({40, -20, 0}, {40, 20, 0}), RTNORM);
    // The first point lies on the upright line, which cuts; the empty answer ends that choice; the
    // last point lies on the part of the level line to be removed, which therefore ends at x = 40.
    WillType({"40,15", "", "90,0"});
    EXPECT_TRUE(Modules().Invoke("c:testcase", {}).succeeded);

    sds_point start, end;
    ASSERT_EQ(GetLineEndPoints(line, start, end), RTNORM);
    EXPECT_EQ(end.x, 40);
}

TEST_F(CorvaneTest, TheHostProfileKeepsWhatItHeldAndGetsTheSuiteOnce)
{
    const auto profiles =
        RegistryKey::Create(Hive::CurrentUser, R"(Software\Halvoren Yunzhan\Velda 2009 Chs\profiles)");
    const auto config = profiles->CreateSubKey(R"(tamvo\CONFIG)");
    const auto menu = profiles->CreateSubKey(R"(tamvo\Menu)");
    // Long enough to show whether a value is cut short when the folder is appended to it.
    const CString longValue(9000, 'a');
    config->SetString("SRCHPATH", longValue);
    menu->SetString("Group0", longValue);

    ASSERT_TRUE(LoadSuiteModule("Corvane.dll"));
    WillType({"N"});
    Modules().Invoke("c:dwgtojx", {});

    const CString folder = FolderOf(Path());
    EXPECT_EQ(config->GetString("SRCHPATH"), ToUpper(longValue + ";" + folder));
    EXPECT_EQ(config->GetString("LOADSDSFILE"), folder + "\\velda.sds");
    EXPECT_EQ(menu->GetString("Group0"), longValue);
    // Group0 is taken, so the suite gets the next number; a Group2 would mean that it was entered
    // twice.
    EXPECT_EQ(menu->GetString("Group1"), ToUpper("青衡机械 " + folder + "\\tamvo"));
    EXPECT_FALSE(menu->HasValue("Group2"));

    const auto classValue = [](const char* path) {
        return RegistryKey::Open(Hive::ClassesRoot, path)->GetString("");
    };
    EXPECT_EQ(classValue(".dwg"), "Velda.Drawing");
    EXPECT_EQ(classValue(R"(Velda_jx.Drawing\shell\open\command)"),
              '"' + GetModuleFileName(nullptr) + R"(" /p tamvo  "%1")");
}

// The host gives Corvane its unload request when it quits; that needs a host of the test's own.
class CorvaneUnloadTest : public FolderTest {};

TEST_F(CorvaneUnloadTest, UnloadingFreesTheSuiteLibrariesAndForgetsTheLayerDefinitions)
{
    const CString suite = FolderOf(FolderOf(GetModuleFileName(nullptr))) + "\\suite";
    HMODULE tessary = nullptr;
    {
        QueuedUser user;
        host::Session session(user);
        host::ModuleHost modules(session);
        session.AddSupportFolder(suite);
        ASSERT_TRUE(modules.Load(suite + "\\Corvane.dll"));
        // GetModuleHandle adds no reference, so keeping this handle beyond the block does not hold
        // the library.
        tessary = GetModuleHandle(suite + "\\Tessary.dll");
        ASSERT_NE(tessary, nullptr);
        ASSERT_EQ(CLayerDefine::GetName("Hatch"), "5剖面线层");
    }
    // Whether the loader then unmaps the library is its own affair: no reference to it is left.
    EXPECT_FALSE(FreeLibrary(tessary));
    EXPECT_EQ(CLayerDefine::GetName("Hatch"), "");
}

} // namespace
