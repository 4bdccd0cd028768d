#include "host/commands/session.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <cctype>

namespace host {
namespace {

Session* currentSession = nullptr;

// A name with a drive or a leading separator names one file, wherever the search would look.
bool IsAbsolute(std::string_view name)
{
    const bool hasDrive =
        name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
    return hasDrive || name.starts_with('\\') || name.starts_with('/');
}

} // namespace

Session::Session(UserInterface& user) : m_user(user)
{
    m_documents.push_back(std::make_unique<Document>(std::make_unique<Database>(), ""));
    currentSession = this;
}

Session::~Session()
{
    currentSession = nullptr;
}

Session& Session::Current()
{
    return *currentSession;
}

InputEvent Session::NextEvent()
{
    using enum InputEvent::Kind;
    InputEvent event = m_user.NextEvent();
    if (event.kind == End)
        m_ended = true;
    else if (event.kind == Move || event.kind == Click || event.kind == DoubleClick) {
        cursor = event.point;
        cursorIsSnapped = event.isSnapped;
    }
    return event;
}

void Session::PushDocument(std::unique_ptr<Document> document)
{
    document->GetDrawing().AdoptSessionVariables(CurrentDrawing());
    m_documents.push_back(std::move(document));
    m_user.Redraw();
}

// The document that goes outlives the redraw, so that the window can let go of it.
void Session::ReplaceDocument(std::unique_ptr<Document> document)
{
    document->GetDrawing().AdoptSessionVariables(CurrentDrawing());
    m_documents.back().swap(document);
    m_user.Redraw();
}

void Session::PopDocument()
{
    const std::unique_ptr<Document> closed = std::move(m_documents.back());
    m_documents.pop_back();
    CurrentDrawing().AdoptSessionVariables(closed->GetDrawing());
    m_user.Redraw();
}

void Session::AddSupportFolder(std::string_view folder)
{
    m_supportFolders.push_back(ToSuitePath(folder));
}

std::optional<std::string> Session::FindFile(std::string_view name) const
{
    // Found by its suite form, it would be another file.
    if (!HasSuiteForm(name))
        return std::nullopt;
    if (FileExists(name))
        return ToSuitePath(name);
    if (IsAbsolute(name))
        return std::nullopt;

    CStringArray folders = m_supportFolders;
    if (const std::string& drawingPath = CurrentDocument().Path(); !drawingPath.empty())
        folders.insert(folders.begin(), FolderOf(drawingPath));
    for (const std::string& folder : folders) {
        if (const std::string path = folder + "\\" + std::string(name); FileExists(path))
            return ToSuitePath(path);
    }
    return std::nullopt;
}

std::optional<std::string> Session::FindSupportFile(std::string_view name) const
{
    for (const std::string& folder : m_supportFolders) {
        if (const std::string path = folder + "\\" + std::string(name); FileExists(path))
            return ToSuitePath(path);
    }
    return std::nullopt;
}

bool Session::ReadAliasFile(std::string_view name)
{
    const auto path = FindFile(name);
    const auto text = path ? ReadTextFile(*path) : std::nullopt;
    if (!text)
        return false;
    for (const std::string& line : SplitLines(*text)) {
        const CStringArray fields = Split(line.substr(0, line.find(';')), ',');
        if (fields.size() == 2 && Trim(fields[1]).starts_with('*'))
            m_aliases[Trim(fields[0])] = Trim(fields[1]).substr(1);
    }
    return true;
}

std::string Session::ResolveAlias(std::string_view name) const
{
    const auto alias = m_aliases.find(name);
    return alias == m_aliases.end() ? std::string(name) : alias->second;
}

std::optional<std::string> Session::TakeQueuedLine()
{
    if (m_queuedLines.empty())
        return std::nullopt;
    std::string line = std::move(m_queuedLines.front());
    m_queuedLines.pop_front();
    return line;
}

void Session::NotifyModules(int event) const
{
    if (m_modules)
        m_modules->Notify(event);
}

} // namespace host
