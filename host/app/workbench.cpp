/*
 * Joins the session, which asks for input by calling NextEvent, to a window that delivers input
 * through callbacks. Enqueue and Choose store what the user did and wake the local event loop in
 * which Wait is sitting; NextEvent then takes the stored event, a menu choice ahead of the queue.
 * The kind of the last prompt, kept by ShowPrompt, decides whether the command line is idle, and
 * with that how menu choices and clicks are treated. The remaining methods pass the session's
 * requests on to the window, the view, the console or a dialog.
 */
#include "host/app/workbench.h"

#include "host/app/color_dialog.h"
#include "platform/ui/boxes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopedValueRollback>

namespace host {

using Kind = InputEvent::Kind;

// The session is declared before the window, so it exists when the window takes its reference and
// is destroyed after it.
Workbench::Workbench()
    : m_session(*this), m_window(
                            m_session, [this](InputEvent event) { Enqueue(std::move(event)); },
                            [this](const MenuItem& item) { Choose(item); })
{
    m_window.show();
}

void Workbench::EndWithoutAsking()
{
    // Nothing clears this flag, so NextEvent answers End from now on and leaves queued events
    // untaken. The wake is needed in case a wait is in progress.
    m_ending = true;
    Wake();
}

void Workbench::Enqueue(InputEvent event)
{
    // A move replaces only a move directly before it: move A, click, move B, move C leaves A, the
    // click and C, so the click keeps its place in the order.
    if (event.kind == Kind::Move) {
        m_window.ShowCoordinates(event.point);
        // Only the latest place matters, so a slow drag never falls behind the mouse.
        if (!m_events.empty() && m_events.back().kind == Kind::Move)
            m_events.pop_back();
    }
    m_events.push_back(std::move(event));
    Wake();
}

void Workbench::Choose(const MenuItem& item)
{
    constexpr int kDeepestPrompt = 20;
    // A newer choice replaces one still pending and starts with a full count of Escapes.
    m_chosen = item;
    m_escapesLeft = kDeepestPrompt;
    Wake();
}

void Workbench::Wake()
{
    // There is no loop to quit while the session is busy; what was stored is found by the next
    // TakeEvent, which comes before any wait.
    if (m_waiting)
        m_waiting->quit();
}

void Workbench::Wait()
{
    m_window.ShowDocument();
    QEventLoop loop;
    // Puts back the former pointer on leaving, so that Wake never reaches a loop that is gone and
    // an outer wait gets its own loop again.
    const QScopedValueRollback waiting(m_waiting, &loop);
    // A loop refuses to run once the desktop has told the program to exit.
    if (loop.exec() < 0)
        m_ending = true;
}

InputEvent Workbench::NextEvent()
{
    while (!m_ending) {
        // Tried again after every wait, since a wait can end without an event to deliver.
        if (const auto event = TakeEvent()) {
            // At the idle prompt, the command that Enter, the right button or a double click starts fills the
            // line, and so the line stays open; a click there does nothing.
            const bool fillsLine =
                IsIdle() && (event->kind == Kind::RightButton || event->kind == Kind::Click ||
                             event->kind == Kind::DoubleClick ||
                             (event->kind == Kind::Line && Trim(event->text).empty()));
            if (!fillsLine && event->kind == Kind::Line)
                Console().Echo(event->text);
            else if (!fillsLine && event->kind != Kind::Move)
                Console().MarkAnswered();
            return *event;
        }
        Wait();
    }
    return {Kind::End};
}

std::optional<InputEvent> Workbench::TakeEvent()
{
    if (auto event = TakeMenuEvent())
        return event;
    if (m_events.empty())
        return std::nullopt;
    InputEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

// Turns a chosen item into events, one per call. If OPEN is chosen during another command, Escape
// is sent until the idle prompt returns, then the line "OPEN", and then an empty line for each
// prompt until the program is idle again, which brings up the file dialog.
std::optional<InputEvent> Workbench::TakeMenuEvent()
{
    if (IsIdle())
        m_answersWithEnter = m_chosen && m_chosen->usesFileDialog;
    if (m_chosen && IsIdle())
        return InputEvent{Kind::Line, std::exchange(m_chosen, std::nullopt)->command};
    // After 20 Escapes without reaching the idle prompt, the choice is dropped below.
    if (m_chosen && m_escapesLeft-- > 0)
        return InputEvent{Kind::Escape};
    m_chosen.reset();
    return m_answersWithEnter ? std::optional(InputEvent{Kind::Line}) : std::nullopt;
}

bool Workbench::TakeEscape()
{
    // Lets waiting key presses reach the queue while a command is busy. All queued Escapes are
    // then removed and count as one, and other events keep their order.
    QCoreApplication::processEvents();
    return std::erase_if(m_events, [](const InputEvent& event) { return event.kind == Kind::Escape; }) > 0;
}

void Workbench::Print(std::string_view text)
{
    Console().Print(text);
}

void Workbench::ShowPrompt(std::string_view prompt, PromptKind kind)
{
    m_promptKind = kind;
    Console().ShowPrompt(prompt, kind != PromptKind::FreeText);
    DrawingArea().SetPromptKind(kind);
}

std::optional<std::string> Workbench::AskFile(const FileRequest& request)
{
    // "dwg;dxf" becomes "*.dwg;*.dxf", and its first part, dwg, is the default extension. An empty
    // extension leaves just the entry for all files.
    const std::string patterns = "*." + ReplaceAll(request.extension, ";", ";*.");
    const std::string filter = request.description + " (" + patterns + ")|" + patterns + "|";
    const FileBoxOptions options{request.title, (request.extension.empty() ? "" : filter) + "所有文件|*",
                                 request.defaultName, Split(request.extension, ';').front()};
    return request.forWriting ? AskFileToSave(options) : AskFileToOpen(options);
}

std::optional<int> Workbench::AskColor(int currentIndex)
{
    return AskColorIndex(currentIndex);
}

std::optional<bool> Workbench::AskYesNo(const std::string& question)
{
    const int answer = MessageBox(question, {}, MessageButtons::YesNoCancel);
    // Cancel gives no value, which keeps it apart from No, which gives false.
    return answer == IDCANCEL ? std::nullopt : std::optional(answer == IDYES);
}

void Workbench::Highlight(std::span<const Handle> entities)
{
    DrawingArea().Highlight({entities.begin(), entities.end()});
}

void Workbench::ShowDragged(std::span<const Handle> entities, const Matrix& transform)
{
    DrawingArea().ShowDragged({entities.begin(), entities.end()}, transform);
}

void Workbench::AddPreviewLine(const Vec3& from, const Vec3& to)
{
    DrawingArea().AddPreviewLine({from.x, from.y}, {to.x, to.y});
}

void Workbench::ClearPreviewLines()
{
    DrawingArea().ClearPreviewLines();
}

void Workbench::Redraw()
{
    m_window.ShowDocument();
    // A cursor that has not moved may now lie over another world point, so the coordinates are
    // shown again without waiting for a move.
    if (const auto cursor = DrawingArea().CursorInWorld())
        m_window.ShowCoordinates({cursor->x, cursor->y, 0});
}

void Workbench::ShowHistory()
{
    m_window.EnlargeHistory();
}

sds_pixel Workbench::ViewSize()
{
    return {DrawingArea().width(), DrawingArea().height()};
}

} // namespace host
