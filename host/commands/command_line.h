// The command line: runs what the user types at the idle prompt, each line as one undo step.
#pragma once

#include "host/commands/session.h"

#include <functional>

namespace host {

// The window's main loop is `while (!session.HasEnded()) commandLine.Step();`.
class CommandLine {
public:
    struct Outcome {
        // Set for what ends a script: an unknown command, or a drawing that could not be opened or saved.
        // The user has been told already.
        std::optional<std::string> failure;
        // Whether the line named no command, function or expression that could run.
        bool isUnknown = false;
    };

    // What a double click on a main entity runs: the work, and the command that it is, which names its undo
    // step. Work without a command, such as one that only queues a command, is a step only if it changes
    // anything.
    struct Edit {
        std::string command;
        std::function<void()> work;
    };
    using EditAction = std::function<Edit(const Object& entity)>;

    explicit CommandLine(Session& session, EditAction edit = {});

    // Runs a queued line, or else prompts and acts on the user's next line or double click. An empty line
    // repeats the last command that the user typed and that ran.
    Outcome Step();
    // Runs a command, an alias, a c: function or an expression, as if it had been typed.
    Outcome Execute(std::string_view line);

private:
    Outcome AwaitUser();
    // The work is one undo step of that name, also when it changes nothing; without a name, only if it does.
    Outcome RunAsCommand(std::string_view name, const std::function<void()>& work);

    Session& m_session;
    EditAction m_edit;
    // What Enter or the right button repeats at the idle prompt: the last line that the user typed there and
    // that named something to run.
    std::string m_lastCommand;
};

// Makes the file the current drawing, zoomed to its extents, and does not tell the modules: for the start.
// Throws a std::runtime_error whose message names the file.
void OpenDrawing(Session& session, std::string_view path);

// Offers to save each changed drawing, the top one first, also those that lie under a module's drawing;
// false when the user cancels or a save fails.
bool ConfirmLeaving(Session& session);

// Whether the entity has attributes that a double click offers to edit.
bool OffersAttributes(const Object& entity);
// Runs ATTEDIT on a block reference; does nothing when the entity has no attributes.
void EditAttributes(Session& session, const Object& reference);

} // namespace host
