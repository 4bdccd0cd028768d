/*
 * Carries out the operations of CControl on the Qt widget behind it, finding out the widget's kind
 * at each call. Handlers given to On are wrapped so that they run through ModalWindow::Dispatch.
 * The signals chosen there mostly answer to the user alone; where Qt would also report a change
 * made by the program, the setters block signals. State such as the text limit is kept on the
 * widget and not in CControl, so it holds for every CControl on that widget. Searches build on
 * Count and EntryText and so serve combo boxes and tabs alike.
 */
#include "platform/ui/control.h"

#include "platform/ui/application.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <stdexcept>

namespace {

constexpr const char* kLimitProperty = "textLimit";

template <class Widget>
Widget& Require(QWidget* widget)
{
    // A null widget fails the cast too, so asking for the field of a combo box that is not
    // editable ends in the exception.
    if (auto* typed = qobject_cast<Widget*>(widget))
        return *typed;
    throw std::logic_error("The control is not of the kind that the operation needs");
}

// The field of an edit or of a combo box; else null.
QLineEdit* FieldOf(QWidget* widget)
{
    const auto* combo = qobject_cast<QComboBox*>(widget);
    return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(widget);
}

// Takes back what the user has just entered beyond the limit. A longer text set by the program stays whole.
void EnforceLimit(QLineEdit& field)
{
    // A field without the property has no limit.
    const QVariant limit = field.property(kLimitProperty);
    if (!limit.isValid())
        return;
    // Counts code points, as LeftCharacters does; QString's own size would count an emoji as two.
    const auto length = [](const QString& text) { return static_cast<int>(text.toUcs4().size()); };
    const int excess = length(field.text()) - limit.toInt();
    if (excess <= 0)
        return;
    // What was just entered ends at the cursor, so the excess is cut from there. With limit 5,
    // pasting "XY" into "abcde" after "ab" gives "abXYcde"; the head "abXY" loses 2 and the text
    // is "abcde" again.
    const QString head = field.text().left(field.cursorPosition());
    // When the text was already over the limit, the excess can be longer than the head; max then
    // stops the count at 0.
    const QString kept = ToQString(LeftCharacters(ToCString(head), std::max(0, length(head) - excess)));
    // setText does not emit textEdited, so this does not start another round. It does move the
    // cursor to the end, hence the next line.
    field.setText(kept + field.text().mid(head.size()));
    field.setCursorPosition(static_cast<int>(kept.size()));
}

// Calls a handler after the user has moved the focus away from a control. It is a child of the
// control and goes with it, and a call still queued is then dropped.
class LeaveWatcher : public QObject {
public:
    LeaveWatcher(QWidget& control, std::function<void()> handler)
        : QObject(&control), m_control(control), m_handler(std::move(handler))
    {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Queued, so that a handler's message box does not open in the middle of a mouse click.
        if (event->type() == QEvent::FocusOut && IsUserLeaving(static_cast<QFocusEvent*>(event)->reason()))
            QMetaObject::invokeMethod(
                this, [this] { Notify(); }, Qt::QueuedConnection);
        // The control must still get the event to handle its own loss of focus.
        return false;
    }

private:
    bool IsUserLeaving(Qt::FocusReason reason) const
    {
        // Qt has already set the new focus widget when it sends FocusOut. A move to the Cancel
        // button does not count, so input about to be discarded raises no complaint.
        const QWidget* next = QApplication::focusWidget();
        // Switching to another window or calling SetFocus gives other reasons and does not count
        // as leaving.
        const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                            reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        // Hiding or disabling a control moves the focus on as the Tab key does.
        return byUser && m_control.isVisible() && m_control.isEnabled() &&
               !(next && next->objectName() == QString::number(IDCANCEL));
    }

    void Notify() const
    {
        // A quick click may have ended the dialog already, or have opened a message of its own.
        if (m_control.isVisible() && m_control.window() == TopWindow())
            m_handler();
    }

    QWidget& m_control;
    std::function<void()> m_handler;
};

template <class Matches>
int FindEntry(const CControl& list, Matches matches)
{
    // The count is read once, so the test must not add or remove entries. The first match wins.
    for (int index = 0, count = list.Count(); index < count; ++index) {
        if (matches(list.EntryText(index)))
            return index;
    }
    return CControl::kNoEntry;
}

} // namespace

void CControl::On(Notification notification, std::function<void()> handler) const
{
    // Captures the widget and the handler but not this object, which may be gone when the signal
    // comes.
    const auto notify = [widget = m_widget, handler = std::move(handler)] {
        ModalWindow::Dispatch(*widget, handler);
    };
    switch (notification) {
    case Notification::Clicked:
        // clicked, unlike toggled, is not emitted by SetCheck. Connections add up: a second
        // handler joins the first and does not replace it.
        QObject::connect(&Require<QAbstractButton>(m_widget), &QAbstractButton::clicked, notify);
        break;
    case Notification::Edited: {
        QLineEdit* field = &Require<QLineEdit>(FieldOf(m_widget));
        QObject::connect(field, &QLineEdit::textEdited, [field, notify] {
            // Cut first, so that the handler reads the text within the limit.
            EnforceLimit(*field);
            notify();
        });
        break;
    }
    case Notification::Selected:
        // currentChanged also reports changes by the program, which is why SetCurSel blocks
        // signals; activated comes from the user alone.
        if (auto* tabs = qobject_cast<QTabWidget*>(m_widget))
            QObject::connect(tabs, &QTabWidget::currentChanged, notify);
        else
            QObject::connect(&Require<QComboBox>(m_widget), &QComboBox::activated, notify);
        break;
    case Notification::Left:
        new LeaveWatcher(*m_widget, notify);
        break;
    }
}

void CControl::Enable(bool enabled) const
{
    m_widget->setEnabled(enabled);
}

void CControl::Show(bool shown) const
{
    m_widget->setVisible(shown);
}

void CControl::SetFocus() const
{
    // With this reason LeaveWatcher does not take the move for the user's, so the control losing
    // the focus is not reported as left.
    m_widget->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* field = FieldOf(m_widget))
        field->selectAll();
}

CString CControl::Text() const
{
    if (const auto* combo = qobject_cast<QComboBox*>(m_widget))
        return ToCString(combo->currentText());
    // Group boxes keep their caption in "title"; labels, buttons and edits have "text". A widget
    // with neither gives an empty string.
    return ToCString(m_widget->property(qobject_cast<QGroupBox*>(m_widget) ? "title" : "text").toString());
}

void CControl::SetText(std::string_view text) const
{
    const QString value = ToQString(text);
    if (auto* combo = qobject_cast<QComboBox*>(m_widget)) {
        // The search ignores case. With an entry "Red", setting "red" selects it; an editable box
        // then shows "red" as given, a fixed list shows "Red".
        const int entry = FindStringExact(text);
        // Already shown as free text. Going on could clear the field by dropping the selected
        // entry and write it anew, which would lose the cursor.
        if (combo->isEditable() && combo->currentText() == value && entry == kNoEntry)
            return;
        // A fixed list keeps its selection when no entry matches; an editable box gives it up and
        // takes the text below.
        if (entry != combo->currentIndex() && (entry != kNoEntry || combo->isEditable()))
            combo->setCurrentIndex(entry);
        if (combo->isEditable() && combo->currentText() != value)
            combo->setEditText(value);
    } else if (Text() != text) {
        m_widget->setProperty(qobject_cast<QGroupBox*>(m_widget) ? "title" : "text", value);
        // A label grows to fit a longer text but is not made smaller for a shorter one.
        if (qobject_cast<QLabel*>(m_widget))
            m_widget->resize(m_widget->size().expandedTo(m_widget->sizeHint()));
    }
}

void CControl::LimitText(int characters) const
{
    QLineEdit* field = FieldOf(m_widget);
    if (!field)
        return;
    // Limits are enforced by the Edited connection, so the first one makes it with an empty
    // handler. Later calls change the number alone, and text already there is not cut.
    if (!field->property(kLimitProperty).isValid())
        On(Notification::Edited, [] {});
    field->setProperty(kLimitProperty, characters);
}

bool CControl::IsChecked() const
{
    return Require<QAbstractButton>(m_widget).isChecked();
}

void CControl::SetCheck(bool checked) const
{
    auto& button = Require<QAbstractButton>(m_widget);
    // An exclusive group refuses to be left without a checked button.
    QButtonGroup* group = checked ? nullptr : button.group();
    if (group)
        group->setExclusive(false);
    // Must stand between the two switches: while the group is exclusive, Qt ignores the unchecking
    // of its checked button.
    button.setChecked(checked);
    if (group)
        group->setExclusive(true);
}

int CControl::AddString(std::string_view text) const
{
    const auto* combo = qobject_cast<QComboBox*>(m_widget);
    int index = kNoEntry;
    // In a sorted list the text goes before the first greater entry: "Banana" into "Apple",
    // "Cherry" gets index 1. An equal entry is not greater, so a duplicate lands after it.
    if (combo && IsSorted(*combo))
        index = FindEntry(*this, [text](const CString& entry) { return LessNoCase()(text, entry); });
    if (index == kNoEntry)
        index = Count();
    InsertString(index, text);
    return index;
}

void CControl::AddStrings(const CStringArray& texts) const
{
    for (const CString& text : texts)
        AddString(text);
}

void CControl::InsertString(int index, std::string_view text) const
{
    // Inserting the first entry makes Qt select it, which must not reach a Selected handler.
    const QSignalBlocker silence(m_widget);
    if (auto* tabs = qobject_cast<QTabWidget*>(m_widget)) {
        // The page is an empty widget, which the tab widget then owns.
        tabs->insertTab(index, new QWidget, ToQString(text));
        return;
    }
    auto& combo = Require<QComboBox>(m_widget);
    // Selection and typed text are noted before the insertion and put back after it. The text
    // comes last, since setting no entry clears an editable field.
    const bool hadSelection = combo.currentIndex() != kNoEntry;
    const QString shown = combo.currentText();
    combo.insertItem(index, ToQString(text));
    if (!hadSelection)
        combo.setCurrentIndex(kNoEntry);
    combo.setEditText(shown);
}

void CControl::ResetContent() const
{
    Require<QComboBox>(m_widget).clear();
}

int CControl::Count() const
{
    // Combo boxes and tab widgets both have this property; a widget without it gives 0.
    return m_widget->property("count").toInt();
}

CString CControl::EntryText(int index) const
{
    const auto* tabs = qobject_cast<QTabWidget*>(m_widget);
    return ToCString(tabs ? tabs->tabText(index) : Require<QComboBox>(m_widget).itemText(index));
}

int CControl::FindString(std::string_view prefix) const
{
    // An empty prefix matches the first entry, if there is one.
    return FindEntry(*this, [prefix](const CString& entry) { return StartsWithNoCase(entry, prefix); });
}

int CControl::FindStringExact(std::string_view text) const
{
    return FindEntry(*this, [text](const CString& entry) { return EqualsNoCase(entry, text); });
}

int CControl::CurSel() const
{
    return m_widget->property("currentIndex").toInt();
}

void CControl::SetCurSel(int index) const
{
    // Keeps a choice by the program from running the Selected handler of a tab widget.
    const QSignalBlocker silence(m_widget);
    m_widget->setProperty("currentIndex", index);
}

void CControl::SetPainter(Painter painter) const
{
    // A widget that is not Painted makes this cast throw std::bad_cast.
    dynamic_cast<Painted&>(*m_widget).SetPainter(std::move(painter));
    Invalidate();
}

void CControl::SetItemPainter(ItemPainter painter) const
{
    MakeOwnerDrawn(Require<QComboBox>(m_widget), std::move(painter));
}

void CControl::Invalidate() const
{
    // Only schedules the painting, so several calls in a row can end in a single repaint.
    m_widget->update();
}
