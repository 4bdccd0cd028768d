/*
 * Plays a script by acting each time the event loop is about to block. That signal posts TakeStep,
 * which either runs one queued step or reads one line and turns it into the steps for later waits.
 * Lines become key presses, mouse moves, typed text or checks on controls, so they go through the
 * same widgets as a user's input. An exception from a line or a step ends in Fail; after that, or
 * after the last line, m_finished makes each further wait close a dialog or end the session.
 */
#include "host/app/script_player.h"

#include "host/app/dialog_gestures.h"
#include "host/app/workbench.h"
#include "host/drawing/variables.h"
#include "platform/ui/application.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/qt_text.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

// The first word, and what follows the blank after it.
std::pair<std::string, std::string> SplitWord(const std::string& text)
{
    // The min turns "not found" into the text's length, so that no substr starts beyond the end.
    // Just one blank after the word is dropped: "5  a" gives "5" and " a".
    const std::size_t start = std::min(text.find_first_not_of(" \t"), text.size());
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    return {text.substr(start, end - start), text.substr(std::min(end + 1, text.size()))};
}

Gesture KeyToTopWindow(Qt::Key key)
{
    // The window and its focus are looked up when the step runs, since an earlier step may have
    // opened or closed a dialog.
    return {[key] {
        QWidget* window = TopWindow();
        PressKey(window->focusWidget() ? *window->focusWidget() : *window, key);
    }};
}

void SavePicture(const std::string& path)
{
    if (!TopWindow()->grab().save(ToQString(path), "PNG"))
        throw ScriptError("cannot write " + path);
}

} // namespace

ScriptPlayer::ScriptPlayer(Workbench& workbench, std::string name, std::string_view text)
    : m_workbench(workbench), m_name(std::move(name))
{
    // Left in place, the mark would be part of the first line and hide a leading "!" or ";".
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    m_lines = SplitLines(text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
    m_workbench.Console().CopyToStandardOutput();
    m_workbench.DrawingArea().DisableSnaps();

    // Every wait for the user ends here, be it a prompt's or that of any dialog.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { ScheduleStep(); });
    // A filter on the application object sees the events of all the widgets, including message
    // boxes that do not exist yet.
    QCoreApplication::instance()->installEventFilter(this);
}

void ScriptPlayer::Fail(const std::string& reason)
{
    // The exchange lets the first failure through and turns later ones away.
    if (std::exchange(m_failed, true))
        return;
    // Keeps the console's copied output ahead of the message when both streams go to the same
    // place.
    std::fflush(stdout);
    std::fprintf(stderr, "%s:%zu: %s\n", m_name.c_str(), m_linesRead, Trim(reason).c_str());
    m_finished = true;
}

bool ScriptPlayer::eventFilter(QObject* receiver, QEvent* event)
{
    // Spontaneous show events come from the window system, as when a window is restored, and would
    // print the box's text again. Returning false lets every event go on to its receiver.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (const auto* box = qobject_cast<QMessageBox*>(receiver))
            m_workbench.Console().PrintLine(ToCString(box->text()));
    }
    return false;
}

// Keeps at most one step posted, however often the loop is about to block before TakeStep runs.
void ScriptPlayer::ScheduleStep()
{
    // Posted, so that it comes after whatever the last step has left to be done.
    if (!std::exchange(m_scheduled, true))
        QMetaObject::invokeMethod(
            this, [this] { TakeStep(); }, Qt::QueuedConnection);
}

void ScriptPlayer::TakeStep()
{
    // Cleared before the step runs, because a step may open a dialog with an event loop of its
    // own. The next step must then be scheduled while this call is still on the stack.
    m_scheduled = false;
    if (m_finished)
        return WindUp();
    // Only the active window moves its focus, and there may be no window manager to make it active.
    QApplication::setActiveWindow(TopWindow());
    try {
        if (m_steps.empty())
            return ReadNextLine();
        // Taken off the queue before it runs, since a nested TakeStep may take further steps or
        // refill the queue meanwhile.
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void ScriptPlayer::ReadNextLine()
{
    if (m_linesRead == m_lines.size())
        return ReachEnd();
    const Gesture gesture = Interpret(m_lines[m_linesRead++]);
    m_steps.assign(gesture.begin(), gesture.end());
}

void ScriptPlayer::ReachEnd()
{
    // The script must leave the program at the idle command prompt with no modal dialog open;
    // anything else counts as a failure.
    if (const QWidget* dialog = QApplication::activeModalWidget())
        Fail("the dialog \"" + ToCString(dialog->windowTitle()) + "\" is still open at the end");
    else if (!m_workbench.IsIdle())
        Fail("the prompt \"" + m_workbench.Console().StandingPrompt() + "\" is still open at the end");
    m_finished = true;
}

void ScriptPlayer::WindUp()
{
    // A dialog that will not close, or that always comes back, must not keep the script from ending.
    constexpr int kPatience = 100;
    // The 101st call gives up. If a failure was reported earlier, Fail prints nothing more, but
    // the exit status is still a failure.
    if (++m_windUpSteps > kPatience) {
        Fail("the program does not end");
        std::_Exit(EXIT_FAILURE);
    }
    // Closes one dialog per call, the innermost first; the session is ended once none is left.
    if (QWidget* dialog = QApplication::activeModalWidget())
        dialog->close();
    else
        m_workbench.EndWithoutAsking();
}

Gesture ScriptPlayer::Interpret(const std::string& line)
{
    if (line.starts_with(';'))
        return {};
    // Enter goes to whatever has the focus, so an empty line can also answer a dialog, which
    // TypeLine refuses to do.
    if (line.empty())
        return KeyToTopWindow(Qt::Key_Return);
    if (!line.starts_with('!'))
        return TypeLine(line);
    const auto [action, rest] = SplitWord(line);
    return InterpretAction(ToLower(action), rest);
}

Gesture ScriptPlayer::InterpretAction(const std::string& action, const std::string& rest)
{
    QWidget& view = m_workbench.DrawingArea();
    const std::string argument = Trim(rest);
    // The id and text come from the untrimmed rest, so that "!type 5  a" types " a" with its
    // leading blank.
    const auto [id, text] = SplitWord(rest);

    if (action == "!esc")
        return KeyToTopWindow(Qt::Key_Escape);
    if (action == "!right") {
        RequireNoDialog();
        return Click(view, m_workbench.DrawingArea().CursorPlace(), Qt::RightButton);
    }
    // The point is worked out when the line is read, so a bad one fails before any mouse event is
    // sent.
    if (action == "!move")
        return {[&view, place = PlaceInView(argument)] { MoveMouse(view, place); }};
    // A comma marks a point in the view; without one the argument names a control.
    if (action == "!double")
        return Contains(argument, ",") ? DoubleClick(view, PlaceInView(argument))
                                       : DoubleClickControl(argument);
    if (action == "!click")
        return ClickControl(argument);
    if (action == "!type")
        return TypeIntoControl(id, text);
    if (action == "!choose")
        return ChooseInControl(id, text);
    if (action == "!file")
        return AnswerFileBox(Split(argument, '|'));
    if (action == "!print")
        return {
            [this, argument] { m_workbench.Console().PrintLine(argument + "=" + ReadControl(argument)); }};
    if (action == "!shot")
        return {[argument] { SavePicture(argument); }};
    throw ScriptError("unknown command " + action);
}

Gesture ScriptPlayer::TypeLine(const std::string& line) const
{
    // The command line lies in the main window, which a modal dialog blocks for a user too.
    RequireNoDialog();
    return {[&field = m_workbench.Console().Field(), text = ToQString(line)] {
        ReplaceText(field, text);
        PressKey(field, Qt::Key_Return);
    }};
}

QPointF ScriptPlayer::PlaceInView(const std::string& coordinates) const
{
    RequireNoDialog();
    const CStringArray fields = Split(coordinates, ',');
    const auto x = ParseRealField(fields.front());
    const auto y = ParseRealField(fields.back());
    // The count matters even when both numbers parse: "5" would serve as both x and y, and "1,2,3"
    // would pass as 1,3.
    if (fields.size() != 2 || !x || !y)
        throw ScriptError("\"" + coordinates + "\" is not a point x,y");
    // Script points are in the current UCS. With its origin at 100,50 and its axes unturned, "1,2"
    // is the world point 101,52.
    const Vec3 world = UcsToWorld(m_workbench.GetSession().CurrentDrawing()).MapPoint({*x, *y, 0});
    return m_workbench.DrawingArea().PlaceOf({world.x, world.y});
}

void ScriptPlayer::RequireNoDialog() const
{
    if (const QWidget* dialog = QApplication::activeModalWidget())
        throw ScriptError("the window is disabled while the dialog \"" + ToCString(dialog->windowTitle()) +
                          "\" is open");
}

} // namespace host
