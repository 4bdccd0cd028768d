#include "host/commands/command_line.h"

#include "host/commands/commands.h"
#include "host/commands/parsing.h"
#include "host/commands/picking.h"
#include "host/drawing/variables.h"

namespace host {
namespace {

constexpr std::string_view kIdlePrompt = "命令: ";

class UnknownCommand : public CommandError {
public:
    explicit UnknownCommand(const std::string& line) : CommandError("未知命令“" + line + "”。") {}
};

// Always with a decimal point or an exponent, to tell it from an integer.
std::string FormatReal(double real)
{
    const std::string text = Format("%.15g", real);
    return text.find_first_not_of("-0123456789") == std::string::npos ? text + ".0" : text;
}

void RunLine(Session& session, const std::string& line)
{
    if (const Command command = FindCommand(session, line)) {
        Prompter prompter(session);
        return command(prompter);
    }
    const Expression call =
        ParseExpression(line).value_or(Expression{"c:" + session.ResolveAlias(BareCommandName(line)), {}});
    if (!session.Modules() || !session.Modules()->Defines(call.function))
        throw UnknownCommand(line);
    if (const auto result = session.Modules()->Call(call.function, call.arguments))
        session.User().Print("\n" + FormatReal(*result));
}

// What U calls the step of a typed line: the command's own name, or the function that it calls.
std::string StepName(const Session& session, const std::string& line)
{
    if (const std::string_view name = CommandName(session, line); !name.empty())
        return std::string(name);
    if (const auto call = ParseExpression(line))
        return call->function.starts_with("c:") ? call->function.substr(2) : call->function;
    return session.ResolveAlias(BareCommandName(line));
}

// Closes the command's own undo bracket and any that a module left open.
void CloseUndoBrackets(Document& document)
{
    while (document.GetDrawing().StepDepth() > document.openBrackets)
        document.GetDrawing().EndStep();
}

} // namespace

CommandLine::CommandLine(Session& session, EditAction edit) : m_session(session), m_edit(std::move(edit)) {}

CommandLine::Outcome CommandLine::Step()
{
    if (const auto line = m_session.TakeQueuedLine()) {
        // A module's expression carries what the user need not see, such as a handle.
        m_session.User().ShowPrompt(kIdlePrompt, PromptKind::Command);
        m_session.User().Print(StepName(m_session, Trim(*line)));
        return Execute(*line);
    }
    return AwaitUser();
}

CommandLine::Outcome CommandLine::Execute(std::string_view line)
{
    const std::string trimmed = Trim(line);
    if (trimmed.empty())
        return {};
    return RunAsCommand(StepName(m_session, trimmed), [&] { RunLine(m_session, trimmed); });
}

CommandLine::Outcome CommandLine::AwaitUser()
{
    m_session.User().ShowPrompt(kIdlePrompt, PromptKind::Command);
    while (!m_session.HasEnded()) {
        const InputEvent event = m_session.NextEvent();
        if (event.kind == InputEvent::Kind::Line || event.kind == InputEvent::Kind::RightButton) {
            std::string line = Trim(event.text);
            if (line.empty() && m_lastCommand.empty())
                return {};
            if (line.empty()) {
                line = m_lastCommand;
                m_session.User().Print(line);
            }
            Outcome outcome = Execute(line);
            // A typo is not what the user wants again.
            if (!outcome.isUnknown)
                m_lastCommand = std::move(line);
            return outcome;
        }
        if (event.kind == InputEvent::Kind::DoubleClick && m_edit) {
            const Vec3 point = WorldToUcs(m_session.CurrentDrawing()).MapPoint(event.point);
            const Object* picked = PickEntity(m_session, point, true);
            if (const Object* entity = picked ? picked : FormAround(m_session, point)) {
                const Edit edit = m_edit(*entity);
                return RunAsCommand(edit.command, edit.work);
            }
        }
    }
    return {};
}

CommandLine::Outcome CommandLine::RunAsCommand(std::string_view name, const std::function<void()>& work)
{
    m_session.User().TakeEscape();
    m_session.escapePressed = false;
    m_session.CurrentDrawing().BeginStep(name);

    Outcome outcome;
    try {
        work();
    } catch (const Cancelled&) {
        // The prompt has said so.
    } catch (const std::exception& error) {
        m_session.User().Print(std::string("\n") + error.what());
        outcome.isUnknown = dynamic_cast<const UnknownCommand*>(&error) != nullptr;
        if (outcome.isUnknown || dynamic_cast<const FileError*>(&error))
            outcome.failure = error.what();
    }
    CloseUndoBrackets(m_session.CurrentDocument());
    return outcome;
}

} // namespace host
