// NEW, OPEN, SAVE, SAVEAS, CLOSE and QUIT.
#include "host/commands/command_line.h"
#include "host/commands/commands.h"
#include "host/formats/dxf.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace host {
namespace {

// Nothing when the dialog is cancelled.
std::optional<std::string> AskPathInDialog(Session& session, bool forWriting)
{
    return session.User().AskFile({.title = forWriting ? "图形另存为" : "打开图形",
                                   .defaultName = session.CurrentDocument().Path(),
                                   .description = "图形",
                                   .extension = "dxf;dwg",
                                   .forWriting = forWriting});
}

std::string AskPath(Prompter& prompter, bool forWriting)
{
    const std::string typed = prompter.AskName({"输入图形文件名 <对话框>: "});
    const auto path = typed.empty() ? AskPathInDialog(prompter.GetSession(), forWriting) : typed;
    if (!path)
        throw Cancelled{};
    return forWriting && ExtensionOf(*path).empty() && !PathExists(*path) ? *path + ".dxf" : *path;
}

// Tells the session's user what was mended in the file, if anything.
std::unique_ptr<Document> ReadDocument(std::string_view name, Session* telling = nullptr)
{
    std::string path(name);
    for (const char* extension : {".dxf", ".dwg"}) {
        if (!FileExists(path) && FileExists(path + extension))
            path += extension;
    }
    Mends mends;
    try {
        auto document = std::make_unique<Document>(ReadDrawing(path, &mends), ToSuitePath(path));
        if (telling && mends.Any())
            telling->User().Print("\n" + mends.Describe());
        return document;
    } catch (const DrawingError& error) {
        throw FileError(error.what());
    }
}

void Save(Session& session, const std::string& path)
{
    try {
        WriteDrawing(session.CurrentDrawing(), path);
    } catch (const DrawingError& error) {
        throw FileError(error.what());
    }
    session.CurrentDocument().SetPath(ToSuitePath(path));
    session.CurrentDrawing().MarkSaved();
    session.User().Print("\n已保存 " + ToNativePath(path));
    session.User().Redraw();
}

// False when the drawing has no name and the user gives none.
bool SaveInPlace(Session& session)
{
    const std::string& current = session.CurrentDocument().Path();
    const auto path = current.empty() ? AskPathInDialog(session, true) : current;
    if (path)
        Save(session, *path);
    return path.has_value();
}

void ShowWhole(Session& session)
{
    ZoomToExtents(session);
    session.CurrentDocument().StartAfresh();
}

void ReloadModules(Session& session)
{
    if (session.Modules())
        session.Modules()->Reload();
    session.CurrentDocument().StartAfresh();
}

void StartNewDrawing(Session& session)
{
    session.ReplaceDocument(std::make_unique<Document>(std::make_unique<Database>(), ""));
    session.NotifyModules(SDS_CBNEWDRAWING);
    ReloadModules(session);
}

} // namespace

bool HasDrawingExtension(std::string_view path)
{
    return EndsWithNoCase(path, ".dwg") || EndsWithNoCase(path, ".dxf") || EndsWithNoCase(path, ".dwt");
}

void OpenDrawing(Session& session, std::string_view path)
{
    session.ReplaceDocument(ReadDocument(path, &session));
    ShowWhole(session);
}

bool ConfirmLeaving(Session& session)
{
    if (!session.CurrentDrawing().IsChanged())
        return true;
    const auto save = session.User().AskYesNo("图形已修改，是否保存？");
    try {
        return save && (!*save || SaveInPlace(session));
    } catch (const FileError& error) {
        session.User().Print(std::string("\n") + error.what());
        return false;
    }
}

void NewCommand(Prompter& prompter)
{
    if (ConfirmLeaving(prompter.GetSession()))
        StartNewDrawing(prompter.GetSession());
}

void OpenCommand(Prompter& prompter)
{
    Session& session = prompter.GetSession();
    std::unique_ptr<Document> document = ReadDocument(AskPath(prompter, false), &session);
    if (prompter.IsCalledByModule()) {
        session.PushDocument(std::move(document));
        return ShowWhole(session);
    }

    const bool wasChanged = session.CurrentDrawing().IsChanged();
    if (!ConfirmLeaving(session))
        return;
    if (wasChanged && !session.CurrentDrawing().IsChanged())
        document = ReadDocument(document->Path()); // The user may have saved into this very file.
    session.ReplaceDocument(std::move(document));
    ShowWhole(session);
    ReloadModules(session);
}

void SaveCommand(Prompter& prompter)
{
    if (prompter.GetDocument().Path().empty())
        SaveAsCommand(prompter);
    else
        SaveInPlace(prompter.GetSession());
}

void SaveAsCommand(Prompter& prompter)
{
    Save(prompter.GetSession(), AskPath(prompter, true));
}

void CloseCommand(Prompter& prompter)
{
    Session& session = prompter.GetSession();
    // After an OPEN that failed, a module would otherwise throw the user's own drawing away.
    if (prompter.IsCalledByModule() && session.DocumentCount() == 1)
        throw CommandError("没有可由程序关闭的图形。");
    if (prompter.AskYesNo("是否保存图形？", session.CurrentDrawing().IsChanged()) && !SaveInPlace(session))
        throw Cancelled{};
    if (session.DocumentCount() > 1)
        session.PopDocument();
    else
        StartNewDrawing(session);
}

void QuitCommand(Prompter& prompter)
{
    if (ConfirmLeaving(prompter.GetSession()))
        prompter.GetSession().End();
}

} // namespace host
