#include "host/app/command_console.h"

#include "platform/ui/qt_text.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>

namespace host {

CommandConsole::CommandConsole(InputSink sink)
    : m_sink(std::move(sink)), m_history(new QPlainTextEdit), m_label(new QLabel), m_field(new QLineEdit)
{
    constexpr int kLinesKept = 5000;
    m_history->setReadOnly(true);
    m_history->setMaximumBlockCount(kLinesKept);
    m_history->setFrameShape(QFrame::NoFrame);
    // The field is the only widget of the window to take the focus, so typing always reaches it.
    m_history->setFocusPolicy(Qt::NoFocus);
    m_label->setTextFormat(Qt::PlainText);
    m_field->installEventFilter(this);

    auto* entry = new QHBoxLayout;
    entry->setContentsMargins(4, 2, 2, 2);
    entry->setSpacing(4);
    entry->addWidget(m_label);
    entry->addWidget(m_field, 1);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins({});
    rows->setSpacing(0);
    rows->addWidget(m_history, 1);
    rows->addLayout(entry);
}

void CommandConsole::Print(std::string_view text)
{
    if (std::exchange(m_answered, false))
        EndLine();
    if (text.starts_with('\n') && m_openLine.empty())
        text.remove_prefix(1);
    if (m_copiesToOutput && !text.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }

    CStringArray lines = Split(m_openLine.append(text), '\n');
    m_openLine = lines.back();
    lines.pop_back();
    for (const std::string& line : lines) {
        m_history->appendPlainText(ToQString(line));
        if (!line.empty())
            m_lastLine = line;
    }
    m_history->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    ShowOpenLine();
}

void CommandConsole::PrintLine(std::string_view text)
{
    EndLine();
    Print(text);
    EndLine();
}

void CommandConsole::Echo(std::string_view typed)
{
    m_answered = false;
    Print(typed);
    EndLine();
}

void CommandConsole::ShowPrompt(std::string_view prompt, bool spaceEnters)
{
    m_spaceEnters = spaceEnters;
    // The idle prompt that still stands, unanswered, is not shown again.
    if (!prompt.empty() && (m_answered || m_openLine != prompt)) {
        EndLine();
        Print(prompt);
    }
    m_prompt = Trim(m_openLine.empty() ? m_lastLine : m_openLine);
    ShowOpenLine();
}

void CommandConsole::ShowOpenLine()
{
    const QString line = ToQString(m_openLine.empty() ? m_prompt : m_openLine);
    m_label->setText(fontMetrics().elidedText(line, Qt::ElideLeft, width() * 3 / 4));
}

void CommandConsole::Recall(int step)
{
    if (m_typed.empty())
        return;
    m_recalled = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(m_recalled) + step, 0,
                                            static_cast<std::ptrdiff_t>(m_typed.size()));
    m_field->setText(m_recalled < m_typed.size() ? ToQString(m_typed[m_recalled]) : QString());
}

bool CommandConsole::eventFilter(QObject*, QEvent* event)
{
    // Ctrl+Z is the window's U, not the field's own undo.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        Recall(key == Qt::Key_Up ? -1 : 1);
        return true;
    }
    const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter ||
                         (key == Qt::Key_Space && m_spaceEnters && keyEvent->modifiers() == Qt::NoModifier);
    if (!isEnter && key != Qt::Key_Escape)
        return false;

    const std::string line = ToCString(m_field->text());
    m_field->clear();
    if (isEnter && !Trim(line).empty() && (m_typed.empty() || m_typed.back() != line))
        m_typed.push_back(line);
    m_recalled = m_typed.size();
    m_sink(isEnter ? InputEvent{InputEvent::Kind::Line, line} : InputEvent{InputEvent::Kind::Escape});
    return true;
}

} // namespace host
