// NEW, OPEN, SAVE, SAVEAS, CLOSE and QUIT.
#include "host/commands/command_line.h"
#include "host/commands/commands.h"
#include "host/formats/dxf.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace host {
namespace {

// Nothing when the dialog is cancelled.
std::optional<std::string> AskPathInDialog(Session& session, const Document& document, bool forWriting)
{
    // An untitled drawing is offered the name that the window shows.
    const bool untitled = document.Path().empty();
    return session.User().AskFile({.title = forWriting ? "图形另存为" : "打开图形",
                                   .defaultName = untitled && forWriting ? "未命名.dxf" : document.Path(),
                                   .description = "图形",
                                   .extension = "dxf;dwg",
                                   .forWriting = forWriting});
}

std::string AskPath(Prompter& prompter, bool forWriting)
{
    const std::string typed = prompter.AskFileName({"输入图形文件名 <对话框>: "});
    const auto given =
        typed.empty() ? AskPathInDialog(prompter.GetSession(), prompter.GetDocument(), forWriting) : typed;
    if (!given)
        throw Cancelled{};
    if (!HasSuiteForm(*given))
        throw FileError(DescribeMissingSuiteForm(*given));
    if (!forWriting)
        return *given;
    // A drawing number such as JX01.02.003 has dots, but no extension of a drawing.
    std::string path = !HasDrawingExtension(*given) && !PathExists(*given) ? *given + ".dxf" : *given;
    // The file dialog has asked before it replaces the file that it gives; the command asks for any other.
    const bool asked = typed.empty() && path == *given;
    if (!asked && ToSuitePath(path) != prompter.GetDocument().Path() && !MayReplaceFile(prompter, path))
        throw Cancelled{};
    return path;
}

// Tells the session's user what was mended in the file, if anything.
std::unique_ptr<Document> ReadDocument(std::string_view name, Session* telling = nullptr)
{
    const auto found = FindDrawingFile(name, [](const std::string& path) {
        if (!HasSuiteForm(path))
            throw FileError(DescribeMissingSuiteForm(path));
        return FileExists(path) ? std::optional(path) : std::nullopt;
    });
    const std::string path = found.value_or(std::string(name));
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

void Save(Session& session, Document& document, const std::string& path)
{
    try {
        WriteDrawing(document.GetDrawing(), path);
    } catch (const DrawingError& error) {
        throw FileError(error.what());
    }
    document.SetPath(ToSuitePath(path));
    document.GetDrawing().MarkSaved();
    session.User().Print("\n已保存 " + ToNativePath(path));
    session.User().Redraw();
}

// False when the drawing has no name and the user gives none.
bool SaveInPlace(Session& session, Document& document)
{
    const std::string& current = document.Path();
    const auto path = current.empty() ? AskPathInDialog(session, document, true) : current;
    if (path)
        Save(session, document, *path);
    return path.has_value();
}

// Offers to save the drawing when it has changed; false when the user cancels. A failed save throws.
bool OfferToSave(Session& session, Document& document)
{
    if (!document.GetDrawing().IsChanged())
        return true;
    // A drawing that lies under another must be named, for the user does not see it.
    const std::string name = document.Path().empty() ? "未命名" : FileNameOf(document.Path());
    const auto save = session.User().AskYesNo(
        session.DocumentCount() > 1 ? "图形“" + name + "”已修改，是否保存？" : "图形已修改，是否保存？");
    return save && (!*save || SaveInPlace(session, document));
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

// In the place of every open drawing, those that modules opened over the user's included.
void ReplaceAllDocuments(Session& session, std::unique_ptr<Document> document)
{
    while (session.DocumentCount() > 1)
        session.PopDocument();
    session.ReplaceDocument(std::move(document));
}

void StartNewDrawing(Session& session)
{
    ReplaceAllDocuments(session, std::make_unique<Document>(std::make_unique<Database>(), ""));
    session.NotifyModules(SDS_CBNEWDRAWING);
    ReloadModules(session);
}

} // namespace

bool MayReplaceFile(Prompter& prompter, const std::string& path)
{
    if (!HasSuiteForm(path))
        throw FileError(DescribeMissingSuiteForm(path));
    return prompter.IsCalledByModule() || !FileExists(path) ||
           prompter.AskYesNo("文件“" + FileNameOf(path) + "”已存在，是否替换？", false);
}

bool HasDrawingExtension(std::string_view path)
{
    return EndsWithNoCase(path, ".dwg") || EndsWithNoCase(path, ".dxf") || EndsWithNoCase(path, ".dwt");
}

std::optional<std::string> FindDrawingFile(std::string_view name, const FileFinder& find)
{
    const std::string given(name);
    if (HasDrawingExtension(given))
        return find(given);
    for (const std::string& path : {given + ".dwg", given + ".dxf", given}) {
        if (auto found = find(path))
            return found;
    }
    return std::nullopt;
}

void OpenDrawing(Session& session, std::string_view path)
{
    session.ReplaceDocument(ReadDocument(path, &session));
    ShowWhole(session);
}

bool ConfirmLeaving(Session& session)
{
    try {
        for (std::size_t index = session.DocumentCount(); index-- > 0;) {
            if (!OfferToSave(session, session.DocumentAt(index)))
                return false;
        }
        return true;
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

// A module's OPEN puts the drawing over the current one. The user's replaces all, and asks first.
void OpenCommand(Prompter& prompter)
{
    Session& session = prompter.GetSession();
    if (prompter.IsCalledByModule()) {
        session.PushDocument(ReadDocument(AskPath(prompter, false), &session));
        return ShowWhole(session);
    }
    if (!ConfirmLeaving(session))
        return;
    ReplaceAllDocuments(session, ReadDocument(AskPath(prompter, false), &session));
    ShowWhole(session);
    ReloadModules(session);
}

void SaveCommand(Prompter& prompter)
{
    if (prompter.GetDocument().Path().empty())
        SaveAsCommand(prompter);
    else
        SaveInPlace(prompter.GetSession(), prompter.GetDocument());
}

void SaveAsCommand(Prompter& prompter)
{
    Save(prompter.GetSession(), prompter.GetDocument(), AskPath(prompter, true));
}

// A module answers on the command line; the user is asked as NEW, OPEN and QUIT ask.
void CloseCommand(Prompter& prompter)
{
    Session& session = prompter.GetSession();
    if (prompter.IsCalledByModule()) {
        // After an OPEN that failed, a module would otherwise throw the user's own drawing away.
        if (session.DocumentCount() == 1)
            throw CommandError("没有可由程序关闭的图形。");
        if (prompter.AskYesNo("是否保存图形？", session.CurrentDrawing().IsChanged()) &&
            !SaveInPlace(session, session.CurrentDocument()))
            throw Cancelled{};
    } else if (!OfferToSave(session, session.CurrentDocument())) {
        throw Cancelled{};
    }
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
