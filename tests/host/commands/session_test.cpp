// What commands do to the session that a saved file does not show.
#include "host/commands/command_line.h"
#include "tests/support/host_test.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using testing::HasSubstr;

// Fixture that runs one command with its answers typed in advance and hands back why it failed.
class Commands : public HostTest {
protected:
    // The reason why it failed, if it did.
    std::string Type(const char* command, std::initializer_list<std::string> answers = {})
    {
        WillType(answers);
        const CommandLine::Outcome outcome = CommandLine(GetSession()).Execute(command);
        EXPECT_TRUE(User().events.empty()) << command;
        // An empty string means success, so a test can match the reason directly.
        return outcome.failure.value_or("");
    }

    Document& Current() { return GetSession().CurrentDocument(); }
};

TEST_F(Commands, AFailedSaveOrOpenLeavesTheDrawingChangedAndItsFileWhole)
{
    // The name is given without an extension, and the file becomes a.dxf.
    Type("SAVEAS", {Native("a")});
    const std::string saved = Get("a.dxf");
    Protect("a.dxf");
    MakeFolder(Native("folder"));
    // Half of a valid file, so that OPEN fails while reading and not because the file is absent.
    Put("cut.dxf", saved.substr(0, saved.size() / 2));
    Type("CIRCLE", {"0,0", "5"});

    EXPECT_THAT(Type("SAVE"), HasSubstr("写保护"));
    EXPECT_THAT(Type("SAVEAS", {Native("none/b.dxf")}), HasSubstr("文件夹不存在"));
    EXPECT_THAT(Type("SAVEAS", {Native("folder")}), HasSubstr("不是普通文件"));
    // Yes goes to CLOSE, whose save then fails on the protected file. No goes to OPEN, which drops
    // the save, goes on to the cut file and fails there.
    User().yesNoAnswers = {true, false};
    EXPECT_THAT(Type("CLOSE"), HasSubstr("写保护"));
    EXPECT_THAT(Type("OPEN", {Native("cut.dxf")}), HasSubstr("cut.dxf:"));

    EXPECT_TRUE(Drawing().IsChanged());
    EXPECT_NE(Drawing().ModelSpace().FirstChild(), nullptr);
    // Neither the failed SAVEAS nor the failed OPEN may change the path that the next SAVE would
    // write to.
    EXPECT_EQ(Current().Path(), Suite("a.dxf"));
    EXPECT_EQ(Get("a.dxf"), saved);
}

TEST_F(Commands, SaveWritesTheFileThatWasOpenedEvenWithoutAnExtension)
{
    Type("SAVEAS", {Native("a.dxf")});
    // Renamed outside the session, so that the drawing is opened under a name that has no
    // extension.
    ASSERT_TRUE(MoveFile(Native("a.dxf"), Native("plain")));
    Type("OPEN", {Native("plain")});
    Type("CIRCLE", {"0,0", "5"});
    Type("SAVE");
    EXPECT_THAT(Get("plain"), HasSubstr("CIRCLE"));
    EXPECT_FALSE(Drawing().IsChanged());
}

TEST_F(Commands, MoveLeavesItsSecondPointInTheUcsAsLastpoint)
{
    Type("CIRCLE", {"0,0", "5"});
    Type("UCS", {"100,0"});
    WillType({"7,8"});
    // The backslash pauses the command for the user, who types 7,8. With the UCS origin at (100,0)
    // that is (107,8) in the world, but LASTPOINT keeps (7,8).
    ASSERT_EQ(sds_command(RTSTR, "_MOVE", RTSTR, "L", RTSTR, "", RT3DPOINT, sds_point{1, 1}, RTSTR, "\\"),
              RTNORM);
    EXPECT_EQ(Drawing().Variable("LASTPOINT").Point(), (Vec3{7, 8}));
}

TEST_F(Commands, OnlyZoomChangesTheView)
{
    Type("CIRCLE", {"30,40", "5"});
    Type("ZOOM", {"E"});
    const View whole = Current().view;
    EXPECT_EQ(whole.centre, (Vec2{30, 40}));

    // The view straight from above is accepted and changes nothing, as does HIDE; an oblique one
    // is refused with RTERROR.
    EXPECT_EQ(sds_command(RTSTR, "VPOINT", RT3DPOINT, sds_point{0, 0, 1}, RTSTR, "HIDE"), RTNORM);
    EXPECT_EQ(sds_command(RTSTR, "VPOINT", RT3DPOINT, sds_point{1, 1, 1}), RTERROR);
    Type("ZOOM", {"O"});
    EXPECT_EQ(Current().view.centre, whole.centre);
    // Twice the height that ZOOM E left shows that nothing in between touched the view.
    EXPECT_EQ(Current().view.height, 2 * whole.height);
}

} // namespace
} // namespace host
