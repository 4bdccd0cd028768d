// Every command of the suite leaves the host as it found it, whether it ends well or is cancelled anywhere.
#include "host/app/script_player.h"
#include "host/app/workbench.h"
#include "host/commands/command_line.h"
#include "host/commands/commands.h"
#include "host/drawing/variables.h"
#include "host/previews/previews.h"
#include "host/sds/module_host.h"
#include "host/sds/names.h"
#include "platform/com/server.h"
#include "platform/office/excel_application.h"
#include "platform/system/loader.h"
#include "platform/ui/application.h"
#include "tests/platform/system/folder_test.h"

namespace host {
namespace {

namespace fs = std::filesystem;

enum Effect {
    kDrawsNothing,
    kDraws,
    kDrawsDespiteLastEsc, // Esc at its last prompt stands for the default answer
};

struct Dialogue {
    std::string command;
    // Lines of a script. The command waits for its user before each answer; an answer may have several lines.
    CStringArray answers = {};
    // What it does when it ends well: to the entities, and which variables it is meant to set.
    Effect effect = kDrawsNothing;
    CStringArray sets = {};
};

// The points are those of kDrawing.
const Dialogue kDialogues[] = {
    {"Corvane"},
    {"MechDate"},
    {"HelloVelda"},
    {"bangzhu"},
    {"guanyu", {"!click 1"}},
    {"VL_GetDrawScale"},
    {"VL_SetDrawScale", {"2"}, kDrawsNothing, {"DIMSCALE"}},
    {"dwgtojx", {"7", "Y"}},
    {"reinitstyle"},
    {"testcase", {"130,110", "", "110,100"}, kDraws, {"EDGEMODE"}},
    {"PaperSet", {"!choose 1014 2", "!click 1"}, kDraws, {"DIMSCALE", "HPSCALE", "HPSPACE", "LTSCALE"}},
    {"dztf",
     {"!choose 1039 2\n!click 1", "500,0"},
     kDrawsDespiteLastEsc,
     {"DIMSCALE", "HPSCALE", "HPSPACE", "LTSCALE"}},
    {"htbl",
     {"!type 1033 none\n!click 1\n!esc", "!type 1033 2\n!click 1"},
     kDrawsNothing,
     {"DIMSCALE", "HPSCALE", "HPSPACE"}},
    {"jxDimEdit", {"maybe", "OFF"}},
    {"jxFrameColor", {"300", "2"}},
    {"jxmxbconfig", {"!click 1"}},
    {"djbz", {"52,18", "25,20", "52,-18", "!click 1", "!move 70,20\n!right", "80,10"}, kDraws},
    {"djedit", {"25,20", "35,40", "!type 1001 2\n!click 1"}, kDraws},
    {"pelmar", {"!type 27009 B\n!click 1", "20,20", "!move 20,30", "20,40"}, kDraws},
    {"pelmar", {"!click 27003\n!click 1", "200,200", "200,150", "!move 190,150", "180,150"}, kDraws},
    {"dopelmaredit", {"20,-23", "!type 27009 C\n!click 1"}, kDraws},
    {"tkshch",
     {"!choose Dir1 平面门图块", "!double shwPictures(0)", "!click 12002\n!click 1", "!move 300,0", "400,0",
      "30"},
     kDraws},
    {"tkbj", {"!click shwPictures(0)", "!click cmdBlockName\n!esc", "!click cmdOK"}},
    {"tkrk", {"!file entry.dwg", "52,18", "", "C"}},
    {"OT", {"W", "90,90", "170,130", "", "Y", "!file table.xls"}},
};

// A shaft's end with a chamfer annotation and a datum symbol, and a table, on a sheet. No variable that a
// command changes for a while has the value that the command would give it.
const CStringArray kDrawing{
    "UCS\n20,30",
    "LINE\n0,20\n50,20\n54,16\n54,-16\n50,-20\n0,-20\n",
    "LINE\n100,100\n160,100\n160,120\n100,120\nC\nLINE\n130,100\n130,120\n\nTEXT\n105,105\n5\n0\nbolt",
    "PaperSet\n!click 1",
    "djbz\n52,18\n\n\n!click 1\n40,40",
    "pelmar\n!click 27001\n!click 1\n20,-20\n20,-40",
    "SETVAR\nCLAYER\n4虚线层\nSETVAR\nCECOLOR\n5\nSETVAR\nANGBASE\n30\nSETVAR\nORTHOMODE\n1",
    "SAVEAS\nstart.dxf",
};

constexpr std::pair<const char*, int> kSessionSettings[] = {{"BLIPMODE", 1}, {"ATTDIA", 1}, {"ATTREQ", 0}};

// What a command might leave behind.
struct State {
    explicit State(const Database& drawing)
    {
        for (const VariableInfo& variable : AllVariables()) {
            // These tell what has happened; they are nobody's settings.
            if (!variable.derived && variable.name != "LASTPOINT" && variable.name != "ERRNO")
                variables.emplace(variable.name, drawing.Variable(variable.name));
        }
        for (const Object& entity : drawing.ModelSpace().Children())
            entities.emplace_back(entity.GetHandle(), entity);
    }

    CStringArray VariablesChangedSince(const State& before) const
    {
        CStringArray names;
        for (const auto& [name, value] : variables) {
            if (value != before.variables.at(name))
                names.push_back(name);
        }
        return names;
    }

    std::size_t sets = LiveSetCount();
    std::size_t resbufs = LiveResbufCount();
    std::map<std::string, Value> variables;
    std::vector<std::pair<Handle, Record>> entities;
};

class Tidiness : public FolderTest {
protected:
    // The commands write into the suite folder and into the current one.
    Tidiness()
    {
        fs::copy(fs::path(ToNativePath(GetModuleFileName(nullptr))).parent_path() / "../suite",
                 Native("suite"), fs::copy_options::recursive);
        fs::current_path(Native(""));
        EXPECT_EQ(RegisterServer(Suite("suite\\Tessary.dll")), S_OK);
    }
    ~Tidiness() override { fs::current_path(m_startFolder); }

    // Plays the lines in a session of their own, and gives the states before and after them.
    std::pair<State, State> Play(const CStringArray& lines, const std::string& drawing = {}) const
    {
        Workbench workbench;
        Session& session = workbench.GetSession();
        session.AddSupportFolder(Suite("suite"));
        if (!drawing.empty())
            OpenDrawing(session, drawing);
        ModuleHost modules(session);
        modules.LoadListed(Suite("suite\\velda.sds"));
        for (const auto& [name, value] : kSessionSettings)
            session.CurrentDrawing().SetVariable(name, value);

        const State before(session.CurrentDrawing());
        const ScriptPlayer player(workbench, "script", Join(lines, "\n") + "\n");
        for (CommandLine commandLine(session); !session.HasEnded();)
            EXPECT_EQ(commandLine.Step().failure, std::nullopt);
        EXPECT_FALSE(player.HasFailed());
        return {before, State(session.CurrentDrawing())};
    }

    // The user presses Esc in place of the first answer that is not given.
    void Check(const Dialogue& dialogue, std::size_t answersGiven) const
    {
        const bool cancels = answersGiven < dialogue.answers.size();
        CStringArray lines{dialogue.command};
        lines.insert(lines.end(), dialogue.answers.begin(),
                     dialogue.answers.begin() + std::ptrdiff_t(answersGiven));
        if (cancels)
            lines.emplace_back("!esc");
        SCOPED_TRACE(Join(lines, " | "));

        const auto [before, after] = Play(lines, "start.dxf");
        EXPECT_EQ(after.sets, before.sets);
        EXPECT_EQ(after.resbufs, before.resbufs);
        const bool endsWell = !cancels || (dialogue.effect == kDrawsDespiteLastEsc &&
                                           answersGiven + 1 == dialogue.answers.size());
        EXPECT_THAT(after.VariablesChangedSince(before),
                    testing::UnorderedElementsAreArray(endsWell ? dialogue.sets : CStringArray{}));
        const bool entitiesChanged = after.entities != before.entities;
        EXPECT_EQ(entitiesChanged, endsWell && dialogue.effect != kDrawsNothing);
    }

private:
    const fs::path m_startFolder = fs::current_path();
    const UiApplication m_application{true};
    const PreviewClasses m_previews;
    const ExcelRegistration m_excel;
};

TEST_F(Tidiness, NoCommandLeavesAnythingBehindHoweverItEnds)
{
    Play(kDrawing);
    for (const Dialogue& dialogue : kDialogues) {
        for (std::size_t given = 0; given <= dialogue.answers.size(); ++given)
            Check(dialogue, given);
    }
}

} // namespace
} // namespace host
