// The command line: the history, and below it the unfinished line with the field in which the user types.
#pragma once

#include "host/commands/user_interface.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace host {

using InputSink = std::function<void(InputEvent)>;

class CommandConsole : public QWidget {
public:
    explicit CommandConsole(InputSink sink);

    void CopyToStandardOutput() { m_copiesToOutput = true; }
    QLineEdit& Field() const { return *m_field; }

    // A line break at the start is dropped when the last line is still empty.
    void Print(std::string_view text);
    // On a line of its own.
    void PrintLine(std::string_view text);
    // Finishes the last line, unless it is empty.
    void EndLine() { Print("\n"); }
    // Finishes the prompt's line with what the user typed.
    void Echo(std::string_view typed);
    // The user has acted without typing. The prompt may still stand, but whatever is printed begins a new
    // line.
    void MarkAnswered() { m_answered = true; }
    // An empty prompt lets the text printed last serve. Space answers as Enter does, unless the answer is
    // free text.
    void ShowPrompt(std::string_view prompt, bool spaceEnters = true);
    const std::string& StandingPrompt() const { return m_prompt; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void ShowOpenLine();
    // Puts an earlier line into the field: the one before the shown one, or the one after it.
    void Recall(int step);

    InputSink m_sink;
    QPlainTextEdit* m_history;
    QLabel* m_label;
    QLineEdit* m_field;
    std::string m_openLine;
    std::string m_lastLine; // that is finished and not empty
    std::string m_prompt;
    bool m_answered = false;
    bool m_copiesToOutput = false;
    bool m_spaceEnters = true;
    // What the user has typed, oldest first, and the place of the line in the field among them.
    std::vector<std::string> m_typed;
    std::size_t m_recalled = 0;
};

} // namespace host
