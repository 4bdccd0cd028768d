/*
 * Finds a control of the active modal dialog by its object name and turns one line of a script
 * into a Gesture for it, or into the text it shows. A request by id first goes through the lookup,
 * which throws ScriptError for a control that is missing, hidden or, unless it is only read,
 * disabled. Those checks run while the gesture is built; its steps run later and ask again,
 * through WhileInReach, whether the widget can still be worked. The file box is answered apart
 * from this, in three steps that depend on their order.
 */
#include "host/app/dialog_gestures.h"

#include "platform/ui/qt_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>

namespace host {
namespace {

// As this never returns, functions that yield a reference or a Gesture can end in a call to it
// without a return statement.
[[noreturn]] void Refuse(std::string_view id, const std::string& reason)
{
    throw ScriptError("control " + std::string(id) + " " + reason);
}

QWidget& VisibleControl(std::string_view id)
{
    const QWidget* dialog = QApplication::activeModalWidget();
    if (id.empty())
        throw ScriptError("the line names no control");
    if (!dialog)
        Refuse(id, "is missing: no dialog is open");
    QList<QWidget*> named = dialog->findChildren<QWidget*>(ToQString(id));
    // The search goes through all descendants, so it also finds controls in a window that is a
    // child of the dialog, such as its message box. Those are not part of this dialog.
    named.removeIf([dialog](const QWidget* control) { return control->window() != dialog; });
    // Several controls may share a name, and the first visible one counts. "Is hidden" is reported
    // only when the name was found at least once.
    for (QWidget* control : named) {
        if (control->isVisible())
            return *control;
    }
    Refuse(id, named.empty() ? "is missing from \"" + ToCString(dialog->windowTitle()) + "\"" : "is hidden");
}

QWidget& EnabledControl(std::string_view id)
{
    QWidget& control = VisibleControl(id);
    if (!control.isEnabled())
        Refuse(id, "is disabled");
    return control;
}

// For example, a check box 200 wide and 20 high is clicked at (6, 9), not at (99, 9). One that is
// only 8 wide is clicked at its centre, x = 3.
QPointF PlaceToClick(const QWidget& control)
{
    // A check box or radio button does not answer in the blank space after its text.
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    const QPoint centre = control.rect().center();
    return button && button->isCheckable() ? QPoint(std::min(6, centre.x()), centre.y()) : centre;
}

// Lists the first column of a tree depth first, each entry ahead of those below it.
void CollectEntries(const QAbstractItemModel& model, const QModelIndex& parent, QModelIndexList& entries)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        entries << model.index(row, 0, parent);
        // The index is copied because the call appends to the same list, which may move its
        // elements and leave a reference to the last one dangling.
        CollectEntries(model, QModelIndex(entries.back()), entries);
    }
}

// Among entries of one text, those below the current one come first, and then those beside it.
QModelIndex FindEntry(const QAbstractItemView& view, std::string_view id, std::string_view text)
{
    QModelIndexList entries;
    CollectEntries(*view.model(), view.rootIndex(), entries);
    const QModelIndex current = view.currentIndex();
    // The current entry ranks with those beside it, and all others come last. The sort is stable,
    // so entries of equal rank keep the order of the model.
    std::ranges::stable_sort(entries, {}, [&](const QModelIndex& entry) {
        return entry.parent() == current ? 0 : entry.parent() == current.parent() ? 1 : 2;
    });
    // The exact spelling is sought through all entries before case is ignored, so "abc" finds
    // "abc" even when "ABC" ranks ahead of it. Blanks at either end do not count.
    for (const Qt::CaseSensitivity cases : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QModelIndex& entry : entries) {
            if (entry.data().toString().trimmed().compare(ToQString(text).trimmed(), cases) == 0)
                return entry;
        }
    }
    Refuse(id, "has no entry \"" + std::string(text) + "\"");
}

// The place is measured after scrolling, in the viewport's coordinates. It is the centre of the
// part in view: an entry 500 wide at the left edge of a viewport 200 wide gives x = 99, not 249,
// which would miss the viewport.
QPointF ScrollTo(QAbstractItemView& view, const QModelIndex& entry)
{
    view.scrollTo(entry);
    return (view.visualRect(entry) & view.viewport()->rect()).center();
}

Gesture ChooseFromPopup(QComboBox& list, std::string_view id, std::string_view text)
{
    // The entry is sought at once, so that a wrong text fails before any step is taken. The
    // persistent index keeps to its entry when rows are inserted or removed before the step runs.
    const QPersistentModelIndex entry = FindEntry(*list.view(), id, text);
    return {WhileInReach(list, [&list, entry] {
        list.showPopup();
        ClickAtOnce(*list.view()->viewport(), ScrollTo(*list.view(), entry));
    })};
}

Gesture ChooseTab(QTabBar& tabs, std::string_view id, std::string_view text)
{
    // Unlike entries, tabs are compared with their case and blanks, and a mnemonic's "&" is part
    // of the text. The first match wins.
    for (int tab = 0; tab < tabs.count(); ++tab) {
        if (tabs.tabText(tab) == ToQString(text))
            return Click(tabs, tabs.tabRect(tab).center());
    }
    Refuse(id, "has no tab \"" + std::string(text) + "\"");
}

QString TextOf(const QWidget& control)
{
    // Checkable buttons must be tested first: they have a "text" property too, but their state is
    // wanted, not their label.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button && button->isCheckable())
        return button->isChecked() ? "1" : "0";
    if (const auto* list = qobject_cast<const QComboBox*>(&control))
        return list->currentText();
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&control))
        return tabs->tabText(tabs->currentIndex());
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control))
        return view->currentIndex().data().toString();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    // Reading the property by name covers labels, line edits and plain buttons without a cast for
    // each. Controls that lack it give their accessible name.
    const QVariant text = control.property("text");
    return text.isValid() ? text.toString() : control.accessibleName();
}

void EnterPaths(QFileDialog& box, const CStringArray& paths)
{
    QStringList names;
    for (const CString& path : paths)
        names << QFileInfo(ToQString(path)).absoluteFilePath();
    // The object names looked up here are those of Qt's own file dialog; a native one has no such
    // children.
    auto& field = *box.findChild<QLineEdit*>("fileNameEdit");
    field.setFocus();
    // Several names are each put in quotes with a blank between, as in "/a/x" "/a/y", while a
    // single one goes in bare.
    field.setText(names.size() == 1 ? names.front() : '"' + names.join("\" \"") + '"');
    // Selected rows would count instead of the text, in an order that depends on how far the folder is read.
    box.findChild<QAbstractItemView*>("listView")->clearSelection();
    PressKey(field, Qt::Key_Return);
}

// What the file box itself asks, or objects, before it takes the answer.
void AnswerObjection(const QFileDialog* box)
{
    // Nothing happens when the box has closed or the top dialog is not a message of its own. A
    // message with a Yes button is agreed to; one without can only be an objection, and its text
    // goes into the error.
    const auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !message || message->parent() != box)
        return;
    QAbstractButton* replace = message->button(QMessageBox::Yes);
    if (!replace)
        throw ScriptError("the file dialog refuses the answer: " + ToCString(message->text().simplified()));
    ClickAtOnce(*replace, PlaceToClick(*replace));
}

} // namespace

Gesture ClickControl(std::string_view id)
{
    // The control is looked up and the place worked out now, not when the steps run.
    QWidget& control = EnabledControl(id);
    return Focus(control) + Click(control, PlaceToClick(control));
}

Gesture DoubleClickControl(std::string_view id)
{
    QWidget& control = EnabledControl(id);
    return Focus(control) + DoubleClick(control, PlaceToClick(control));
}

Gesture TypeIntoControl(std::string_view id, std::string_view text)
{
    QWidget& control = EnabledControl(id);
    // A combo box takes text only when it is editable; otherwise it has no line edit and is
    // refused like any other control without a field.
    const auto* list = qobject_cast<QComboBox*>(&control);
    QLineEdit* field = list ? list->lineEdit() : qobject_cast<QLineEdit*>(&control);
    if (!field || field->isReadOnly())
        Refuse(id, "takes no text");
    // The focus goes to the dialog itself: in the next control, it would have to leave that one too.
    return Focus(control) +
           Gesture{WhileInReach(control, [field, typed = ToQString(text)] { ReplaceText(*field, typed); }),
                   WhileInReach(control, [field] { field->window()->setFocus(Qt::MouseFocusReason); })};
}

Gesture ChooseInControl(std::string_view id, std::string_view text)
{
    QWidget& control = EnabledControl(id);
    if (auto* list = qobject_cast<QComboBox*>(&control))
        return Focus(control) + ChooseFromPopup(*list, id, text);
    if (const auto* tabs = qobject_cast<QTabWidget*>(&control))
        return ChooseTab(*tabs->tabBar(), id, text);
    // Here the view is scrolled while the gesture is built, and the click then goes to the place
    // found at that time.
    if (auto* view = qobject_cast<QAbstractItemView*>(&control))
        return Focus(control) + Click(*view->viewport(), ScrollTo(*view, FindEntry(*view, id, text)));
    Refuse(id, "has nothing to choose from");
}

std::string ReadControl(std::string_view id)
{
    return ToCString(TextOf(VisibleControl(id)));
}

Gesture AnswerFileBox(const CStringArray& paths)
{
    // The box may be closed and deleted between two steps, and the guarded pointer is then null.
    const QPointer box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!box)
        throw ScriptError("no file dialog is open");
    if (paths.size() > 1 && box->fileMode() != QFileDialog::ExistingFiles)
        throw ScriptError("the file dialog takes only one file");

    // The second step has no WhileInReach, since a message on top of the box would make it skip
    // the very case it is for. The third runs only if the box is still open and uncovered after
    // both, which means that it did not accept the paths.
    return {WhileInReach(*box, [box, paths] { EnterPaths(*box, paths); }), [box] { AnswerObjection(box); },
            WhileInReach(*box, [] { throw ScriptError("the file dialog refuses the answer"); })};
}

} // namespace host
