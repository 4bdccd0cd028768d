// A session with the window in which its user works.
#pragma once

#include "host/app/main_window.h"

#include <deque>

class QEventLoop;

namespace host {

class Workbench : private UserInterface {
public:
    // Shows the window.
    Workbench();

    Session& GetSession() { return m_session; }
    host::MainWindow& Window() { return m_window; }
    DrawingView& DrawingArea() const { return m_window.DrawingArea(); }
    CommandConsole& Console() const { return m_window.Console(); }

    // Whether the command line waits for a command.
    bool IsIdle() const { return m_promptKind == PromptKind::Command; }
    // Cancels whatever prompt is open, and ends the session.
    void EndWithoutAsking();

private:
    void Print(std::string_view text) override;
    void ShowPrompt(std::string_view prompt, PromptKind kind) override;
    InputEvent NextEvent() override;
    bool TakeEscape() override;
    std::optional<std::string> AskFile(const FileRequest& request) override;
    std::optional<int> AskColor(int currentIndex) override;
    std::optional<bool> AskYesNo(const std::string& question) override;
    void Highlight(std::span<const Handle> entities) override;
    void ShowDragged(std::span<const Handle> entities, const Matrix& transform) override;
    void AddPreviewLine(const Vec3& from, const Vec3& to) override;
    void ClearPreviewLines() override;
    void Redraw() override;
    void ShowHistory() override;
    sds_window MainWindow() override { return &m_window; }
    sds_window ViewWindow() override { return &DrawingArea(); }
    sds_pixel ViewSize() override;

    void Enqueue(InputEvent event);
    void Choose(const MenuItem& item);
    void Wake();
    void Wait();
    std::optional<InputEvent> TakeEvent();
    std::optional<InputEvent> TakeMenuEvent();

    std::deque<InputEvent> m_events;
    QEventLoop* m_waiting = nullptr;
    PromptKind m_promptKind = PromptKind::Text;
    bool m_ending = false;

    // A menu item first cancels the running command, then types its own.
    std::optional<MenuItem> m_chosen;
    int m_escapesLeft = 0;
    bool m_answersWithEnter = false;

    Session m_session;
    host::MainWindow m_window;
};

} // namespace host
