#include "host/commands/commands.h"

namespace host {
namespace {

const std::map<std::string_view, Command, LessNoCase> kCommands{
    {"-BLOCK", BlockCommand},
    {"-DIMSTYLE", DimStyleCommand},
    {"-GROUP", GroupCommand},
    {"-INSERT", InsertCommand},
    {"-LINETYPE", LinetypeCommand},
    {"-PURGE", PurgeCommand},
    {"-STYLE", StyleCommand},
    {"-WBLOCK", WriteBlockCommand},
    {"ARC", ArcCommand},
    {"ATTEDIT", AttributeEditCommand},
    {"CIRCLE", CircleCommand},
    {"CLOSE", CloseCommand},
    {"ERASE", EraseCommand},
    {"EXPLODE", ExplodeCommand},
    {"HIDE", RedrawCommand}, // The plan view hides nothing.
    {"LINE", LineCommand},
    {"MOVE", MoveCommand},
    {"MSLIDE", MakeSlideCommand},
    {"NEW", NewCommand},
    {"OOPS", OopsCommand},
    {"OPEN", OpenCommand},
    {"PLINE", PolylineCommand},
    {"PURGE", PurgeCommand},
    {"QUIT", QuitCommand},
    {"REDRAW", RedrawCommand},
    {"ROTATE", RotateCommand},
    {"SAVE", SaveCommand},
    {"SAVEAS", SaveAsCommand},
    {"SCALE", ScaleCommand},
    {"SETVAR", SetVariableCommand},
    {"TEXT", TextCommand},
    {"TRIM", TrimCommand},
    {"U", UndoLastCommand},
    {"UCS", UcsCommand},
    {"UNDO", UndoCommand},
    {"VPOINT", ViewpointCommand},
    {"ZOOM", ZoomCommand},
};

} // namespace

std::string_view BareCommandName(std::string_view name)
{
    return name.substr(std::min(name.size(), name.find_first_not_of("_.")));
}

namespace {

auto FindEntry(const Session& session, std::string_view name)
{
    auto command = kCommands.find(BareCommandName(name));
    if (command == kCommands.end())
        command = kCommands.find(session.ResolveAlias(BareCommandName(name)));
    return command;
}

} // namespace

Command FindCommand(const Session& session, std::string_view name)
{
    const auto command = FindEntry(session, name);
    return command == kCommands.end() ? nullptr : command->second;
}

std::string_view CommandName(const Session& session, std::string_view name)
{
    const auto command = FindEntry(session, name);
    return command == kCommands.end() ? std::string_view() : command->first;
}

void RunCommands(Session& session, std::deque<Answer> answers)
{
    Prompter prompter(session, std::move(answers));
    while (prompter.HasAnswers()) {
        const std::string name = prompter.AskName({"命令: "});
        if (const Command command = FindCommand(session, name))
            command(prompter);
        else if (!name.empty())
            throw CommandError("未知命令“" + name + "”。");
    }
}

} // namespace host
