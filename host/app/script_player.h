// Plays a script: whenever the program waits for its user, does what the next line says.
#pragma once

#include "host/app/gestures.h"
#include "platform/system/text.h"

#include <QObject>

#include <deque>

namespace host {

class Workbench;

class ScriptPlayer : public QObject {
public:
    // `name` is what a failure calls the script.
    ScriptPlayer(Workbench& workbench, std::string name, std::string_view text);

    // Reports the reason for the line being played, and winds the session up. Only the first failure counts.
    void Fail(const std::string& reason);
    bool HasFailed() const { return m_failed; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void ScheduleStep();
    void TakeStep();
    void ReadNextLine();
    void ReachEnd();
    void WindUp();

    Gesture Interpret(const std::string& line);
    Gesture InterpretAction(const std::string& action, const std::string& rest);
    Gesture TypeLine(const std::string& line) const;
    QPointF PlaceInView(const std::string& coordinates) const;
    void RequireNoDialog() const;

    Workbench& m_workbench;
    std::string m_name;
    CStringArray m_lines;
    std::size_t m_linesRead = 0;
    std::deque<Step> m_steps;
    bool m_scheduled = false;
    bool m_finished = false;
    bool m_failed = false;
    int m_windUpSteps = 0;
};

} // namespace host
