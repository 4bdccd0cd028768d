#include "host/app/command_console.h"

#include "platform/ui/qt_text.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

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

void CommandConsole::ShowPrompt(std::string_view prompt)
{
    if (!prompt.empty()) {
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

bool CommandConsole::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
        return false;

    const std::string line = ToCString(m_field->text());
    m_field->clear();
    m_sink(key == Qt::Key_Escape ? InputEvent{InputEvent::Kind::Escape}
                                 : InputEvent{InputEvent::Kind::Line, line});
    return true;
}

} // namespace host
