// What a click does that a typed point does not. The scenarios cover all that can be typed.
#include "host/commands/command_line.h"
#include "tests/support/host_test.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using testing::ElementsAre;

InputEvent Click(double x, double y)
{
    return {InputEvent::Kind::Click, "", {x, y, 0}};
}

InputEvent Line(const char* text)
{
    return {InputEvent::Kind::Line, text};
}

class Mouse : public HostTest {
protected:
    void Run(const char* command, std::deque<InputEvent> events)
    {
        // The whole input is queued beforehand, and the command must use it up, or the check below
        // fails.
        User().events = std::move(events);
        CommandLine(GetSession()).Execute(command);
        EXPECT_TRUE(User().events.empty()) << command;
    }

    std::vector<Vec3> LineEnds()
    {
        // Lists the second points of the lines in drawing order, in world coordinates; the model
        // space must hold only lines.
        std::vector<Vec3> ends;
        for (const Object& line : Drawing().ModelSpace().Children())
            ends.push_back(line.Point(11));
        return ends;
    }
};

TEST_F(Mouse, OrthoBindsClicksAlongTheUcsButNotTypedPoints)
{
    Drawing().SetVariable("ORTHOMODE", 1);
    Run("UCS", {Line("100,0")});
    // From (100,0) the click at (130,4) flattens to (130,0). From there (133,20) is more up than
    // across and becomes (130,20). The typed 1,1 counts from the UCS origin and is not bound:
    // (101,1).
    Run("LINE", {Click(100, 0), Click(130, 4), Click(133, 20), Line("1,1"), {InputEvent::Kind::RightButton}});
    EXPECT_THAT(LineEnds(), ElementsAre(Vec3{130, 0, 0}, Vec3{130, 20, 0}, Vec3{101, 1, 0}));
}

TEST_F(Mouse, AClickBesideEverythingStartsAWindowThatCrossesToTheLeft)
{
    Run("LINE", {Line("0,0"), Line("10,0"), Line("100,0"), Line("100,100"), Line("")});
    // Drawn to the right, the window takes only what lies wholly inside, the line from 0 to 10.
    // Drawn to the left it also takes the line from 10 to 100, which it merely crosses.
    Run("ERASE", {Click(-20, -20), Click(50, 20), Line("")});
    EXPECT_THAT(LineEnds(), ElementsAre(Vec3{100, 0, 0}, Vec3{100, 100, 0}));
    Run("ERASE", {Click(50, 20), Click(-20, -20), Line("")});
    EXPECT_THAT(LineEnds(), ElementsAre(Vec3{100, 100, 0}));
}

TEST_F(Mouse, AClickIsNoAnswerToANumberAndEscIsRemembered)
{
    User().events = {Click(1, 1), Line("4")};
    int number = 0;
    EXPECT_EQ(sds_getint("", number), RTNORM);
    EXPECT_EQ(number, 4);
    EXPECT_EQ(sds_usrbrk(), 0);
    // The queue is empty now, so the request is cancelled. The break stays noted until the next
    // command, here REDRAW, clears it.
    EXPECT_EQ(sds_getint("", number), RTCAN);
    EXPECT_EQ(sds_usrbrk(), 1);
    Run("REDRAW", {});
    EXPECT_EQ(sds_usrbrk(), 0);
}

} // namespace
} // namespace host
