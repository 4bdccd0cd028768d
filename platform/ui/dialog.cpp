/*
 * Builds a dialog's controls in a body widget that belongs to no window at first, then lends that
 * body to a modal window or hands it to a frame as a page. The constructor creates the controls,
 * so Item and On work before anything is shown. DoModal and Create give the body its parent and
 * then call OnInitDialog, which shows the members. OnOK reads them back and OnCancel does not;
 * both finish in EndDialog, which stores the result and closes the window if there is one.
 */
#include "platform/ui/dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/widgets.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <map>

struct CDialog::Parts {
    // The pointer is null when a frame has already deleted the page's body, and deleting null does
    // nothing.
    ~Parts() { delete body; }

    void AddControls(const std::vector<ControlTemplate>& table);
    void FocusFirstControl() const;

    // Holds the controls. A page's body dies with its frame, should that go first.
    QPointer<QWidget> body = new QWidget;
    // Holds no IDC_STATIC controls, so Item cannot reach them. Of two controls with the same id,
    // the later one stays.
    std::map<int, QWidget*> controls;
    QWidget* parent = nullptr;
    QString caption;
    QIcon icon;
    ModalWindow* window = nullptr; // while DoModal runs
    std::optional<int> result;
};

void CDialog::Parts::AddControls(const std::vector<ControlTemplate>& table)
{
    QButtonGroup* group = nullptr;
    for (const ControlTemplate& control : table) {
        QWidget* widget = CreateWidget(control, *body);
        if (control.id != IDC_STATIC)
            controls[control.id] = widget;
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            // The first radio button opens a group even without the style. Other controls in
            // between do not end a group.
            if (!group || control.style == ControlStyle::StartsGroup)
                group = new QButtonGroup(body);
            group->addButton(radio);
        }
    }
}

void CDialog::Parts::FocusFirstControl() const
{
    // The focus chain is a ring, so coming back to the body means that no control qualified. Of
    // the radio buttons only a checked one counts.
    for (QWidget* next = body->nextInFocusChain(); next != body; next = next->nextInFocusChain()) {
        const auto* radio = qobject_cast<QRadioButton*>(next);
        const bool takesFocus = (next->focusPolicy() & Qt::TabFocus) != 0 && (!radio || radio->isChecked());
        if (takesFocus && next->isEnabled() && next->isVisibleTo(body))
            return CControl(*next).SetFocus();
    }
}

CDialog::CDialog(const DialogTemplate& layout, QWidget* parent) : m_parts(std::make_unique<Parts>())
{
    m_parts->parent = parent;
    m_parts->caption = ToQString(layout.caption);
    m_parts->body->resize(QSize(layout.width, layout.height) * kPixelsPerDialogUnit);
    m_parts->AddControls(layout.controls);
    // The handler makes a virtual call when the click comes, so an override of OnOK in a derived
    // class is the one that runs.
    if (m_parts->controls.contains(IDOK))
        On(IDOK, Notification::Clicked, [this] { OnOK(); });
    if (m_parts->controls.contains(IDCANCEL))
        On(IDCANCEL, Notification::Clicked, [this] { OnCancel(); });
}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    Parts& parts = *m_parts;
    ModalWindow window(parts.parent ? parts.parent : TopWindow(), [this] { OnCancel(); });
    window.setWindowTitle(parts.caption);
    window.setFixedSize(parts.body->size());
    parts.body->setParent(&window);
    parts.window = &window;
    // Declared after the window and so run before the window is destroyed, also when an exception
    // passes. Otherwise the window would delete the body and its controls as its children, though
    // the dialog object still refers to them.
    const auto detach = qScopeGuard([&parts] {
        parts.window = nullptr;
        parts.body->setParent(nullptr);
    });
    // Has to follow the change of parent, as a button becomes the default of the dialog that it
    // finds among its parents.
    if (auto* ok = parts.body->findChild<QPushButton*>(QString::number(IDOK)))
        ok->setDefault(true);

    OnInitDialog();
    // OnInitDialog may have called EndDialog already; the window is then never run.
    if (parts.result)
        return *parts.result;
    if (!parts.icon.isNull())
        window.setWindowIcon(parts.icon);
    if (!window.focusWidget())
        parts.FocusFirstControl();
    window.Run();
    return parts.result.value_or(IDCANCEL);
}

void CDialog::Create(const CControl& frame)
{
    m_parts->body->setParent(&frame.Widget());
    m_parts->body->setGeometry(frame.Widget().rect());
    frame.Widget().raise();

    // The Tab key reaches the page where its frame stands in the template.
    QWidget* previous = frame.Widget().previousInFocusChain();
    // Goes back to the nearest widget that can take the focus, or stops after a full round.
    while (previous->focusPolicy() == Qt::NoFocus && previous != &frame.Widget())
        previous = previous->previousInFocusChain();
    // Each control is linked behind the one before it: with controls A and B the chain becomes
    // previous, A, B.
    for (QWidget* control : m_parts->body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->focusPolicy() != Qt::NoFocus)
            QWidget::setTabOrder(std::exchange(previous, control), control);
    }
    // A change of parent hides a widget, so the page has to be shown explicitly. OnInitDialog
    // comes after and can still hide it.
    ShowWindow(true);
    OnInitDialog();
}

void CDialog::ShowWindow(bool shown)
{
    m_parts->body->setVisible(shown);
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(*this, saveAndValidate);
    try {
        DoDataExchange(exchange);
    } catch (const CDataExchange::Refusal&) {
        return false;
    }
    return true;
}

CControl CDialog::Item(int id) const
{
    return CControl(*m_parts->controls.at(id));
}

void CDialog::OnInitDialog()
{
    UpdateData(false);
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange&) {}

void CDialog::EndDialog(int result)
{
    m_parts->result = result;
    // A page has no window of its own, so there only the result is stored.
    if (m_parts->window)
        m_parts->window->done(result);
}

void CDialog::On(int id, Notification notification, const std::function<void()>& handler) const
{
    Item(id).On(notification, handler);
}

void CDialog::On(std::initializer_list<int> ids, Notification notification,
                 const std::function<void()>& handler) const
{
    for (const int id : ids)
        On(id, notification, handler);
}

void CDialog::SetIcon(const Painter& painter)
{
    constexpr int kSize = 32;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painting before the picture is turned into an icon.
        QPainter canvas(&picture);
        painter(canvas, kSize, kSize);
    }
    m_parts->icon = picture;
}

// The controls inherit the palette, so check boxes, which fill their background with the Window
// colour, turn white as well.
void CDialog::SetWhiteBackground()
{
    QPalette palette = m_parts->body->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_parts->body->setPalette(palette);
    m_parts->body->setAutoFillBackground(true);
}

void CDialog::Invalidate()
{
    m_parts->body->update();
}
