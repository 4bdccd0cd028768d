// The host's own commands. Each asks for all that it needs before it changes the drawing.
#pragma once

#include "host/commands/prompter.h"

namespace host {

// A drawing that could not be opened or saved.
class FileError : public CommandError {
public:
    using CommandError::CommandError;
};

using Command = void (*)(Prompter& prompter);

// The name without the "_" and "." that may stand before it.
std::string_view BareCommandName(std::string_view name);
// By name or alias, without regard to case; null when there is none.
Command FindCommand(const Session& session, std::string_view name);
// The command's own name, such as ERASE for "_e"; empty when there is none.
std::string_view CommandName(const Session& session, std::string_view name);

// Runs the commands that a module's answers name, until no answer is left.
void RunCommands(Session& session, std::deque<Answer> answers);

// file_commands.cpp
// Whether the file may be written: it is missing, a module writes it, or the user agrees to replace it.
bool MayReplaceFile(Prompter& prompter, const std::string& path);
void NewCommand(Prompter& prompter);
void OpenCommand(Prompter& prompter);
void SaveCommand(Prompter& prompter);
void SaveAsCommand(Prompter& prompter);
void CloseCommand(Prompter& prompter);
void QuitCommand(Prompter& prompter);

// draw_commands.cpp
void LineCommand(Prompter& prompter);
void PolylineCommand(Prompter& prompter);
void CircleCommand(Prompter& prompter);
void ArcCommand(Prompter& prompter);
void TextCommand(Prompter& prompter);

// edit_commands.cpp
void MoveCommand(Prompter& prompter);
void RotateCommand(Prompter& prompter);
void ScaleCommand(Prompter& prompter);
void EraseCommand(Prompter& prompter);
void OopsCommand(Prompter& prompter);
void GroupCommand(Prompter& prompter);
void UndoLastCommand(Prompter& prompter);
void UndoCommand(Prompter& prompter);

// explode_command.cpp and trim_command.cpp
void ExplodeCommand(Prompter& prompter);
void TrimCommand(Prompter& prompter);

// insert_commands.cpp
void InsertCommand(Prompter& prompter);
void AttributeEditCommand(Prompter& prompter);

// block_commands.cpp
void BlockCommand(Prompter& prompter);
void WriteBlockCommand(Prompter& prompter);
void PurgeCommand(Prompter& prompter);

// setting_commands.cpp
void SetVariableCommand(Prompter& prompter);
void UcsCommand(Prompter& prompter);
void LinetypeCommand(Prompter& prompter);
void StyleCommand(Prompter& prompter);
void DimStyleCommand(Prompter& prompter);

// view_commands.cpp
void ZoomCommand(Prompter& prompter);
void ViewpointCommand(Prompter& prompter);
void RedrawCommand(Prompter& prompter);
void MakeSlideCommand(Prompter& prompter);

// What several of them share

// Erases the entities so that OOPS can bring them back.
void EraseUntilOops(Document& document, std::span<const Handle> entities);
// Recomputes EXTMIN and EXTMAX, and shows all that is visible.
void ZoomToExtents(Session& session);
// Whether the path ends in .dwg, .dxf or .dwt. Any other dot may well be part of a part's name.
bool HasDrawingExtension(std::string_view path);
// Where a file is looked for; nothing when it is not found.
using FileFinder = std::function<std::optional<std::string>(const std::string& path)>;
// The drawing that OPEN and -INSERT take a name for: the name itself when it has a drawing extension, or
// else the first found of the name with .dwg, with .dxf, and as it is.
std::optional<std::string> FindDrawingFile(std::string_view name, const FileFinder& find);

} // namespace host
