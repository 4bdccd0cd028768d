// One run of the host: its open drawings, and what commands and modules share between them.
#pragma once

#include "host/commands/applications.h"
#include "host/commands/document.h"
#include "host/commands/user_interface.h"
#include "platform/system/text.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace host {

// There is one at a time. It starts with an untitled drawing.
class Session {
public:
    // The constructor and the destructor do not call `user`.
    explicit Session(UserInterface& user);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    // The session that the sds_* functions work on.
    static Session& Current();

    UserInterface& User() const { return m_user; }
    // The user's next action, after noting the cursor's place or the end of the session.
    InputEvent NextEvent();

    // The open drawings form a stack that is never empty; the top one is current.
    Document& CurrentDocument() const { return *m_documents.back(); }
    Database& CurrentDrawing() const { return CurrentDocument().GetDrawing(); }
    std::size_t DocumentCount() const { return m_documents.size(); }
    // From 0 at the bottom.
    Document& DocumentAt(std::size_t index) const { return *m_documents.at(index); }
    void PushDocument(std::unique_ptr<Document> document);
    void ReplaceDocument(std::unique_ptr<Document> document);
    // Never the last one.
    void PopDocument();

    void AddSupportFolder(std::string_view folder);
    // Looks for a file as given and, for a relative name, beside the current drawing and in the support
    // folders; in suite form. A name with a drive or a leading separator is only tested as given.
    std::optional<std::string> FindFile(std::string_view name) const;
    // Looks for one of the host's own files in the support folders alone, so that no file in the current
    // folder or beside the drawing can stand in for it.
    std::optional<std::string> FindSupportFile(std::string_view name) const;

    // Reads lines "ALIAS, *COMMAND" from a file that FindFile finds.
    bool ReadAliasFile(std::string_view name);
    // The command that an alias stands for; any other name stays as it is.
    std::string ResolveAlias(std::string_view name) const;

    // Lines that run when the command line is idle.
    void QueueLine(std::string line) { m_queuedLines.push_back(std::move(line)); }
    std::optional<std::string> TakeQueuedLine();

    // Null while no module host is attached.
    Applications* Modules() const { return m_modules; }
    void AttachModules(Applications* modules) { m_modules = modules; }
    void NotifyModules(int event) const;

    // From then on every prompt is cancelled at once.
    void End() { m_ended = true; }
    bool HasEnded() const { return m_ended; }

    // Whether the user has pressed Esc since the typed command began.
    bool escapePressed = false;
    // What sds_getinput gives.
    std::string lastKeyword;
    // In world coordinates; nothing until the cursor has been over the view.
    std::optional<Vec3> cursor;
    // Whether the cursor stands on a snap.
    bool cursorIsSnapped = false;

private:
    UserInterface& m_user;
    std::vector<std::unique_ptr<Document>> m_documents;
    CStringArray m_supportFolders;
    std::map<std::string, std::string, LessNoCase> m_aliases;
    std::deque<std::string> m_queuedLines;
    Applications* m_modules = nullptr;
    bool m_ended = false;
};

} // namespace host
