/*
 * Turns one entry of a dialog template into a Qt widget: Construct picks the class for the kind,
 * and PlaceOf converts its place to pixels and fits it to what the widget needs. The classes here
 * adapt Qt's widgets where the dialogs need other behaviour, such as pictures drawn by a callback,
 * radio buttons that report arrow keys and lists with painted entries. The two functions at the
 * end reach the combo box class, which is private to this code, through a plain QComboBox.
 */
#include "platform/ui/widgets.h"

#include "platform/ui/qt_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabWidget>

namespace {

constexpr int kLineHeight = 12 * kPixelsPerDialogUnit;

class Picture : public QFrame, public Painted {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        // Painted after the frame and only within the contents, so the picture does not cover the
        // frame.
        PaintInto(painter, contentsRect());
    }
};

// Shows a picture in place of its text, on the face of a push button.
template <class Button>
class PictureOn : public Button, public Painted {
public:
    using Button::Button;

protected:
    // A radio button by itself reacts only on its indicator and label; here the whole face takes
    // the click.
    bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }

    void paintEvent(QPaintEvent*) override
    {
        constexpr int kBevel = 3;
        QStylePainter painter(this);
        QStyleOptionButton face;
        face.initFrom(this);
        // initFrom knows nothing of pressed or checked buttons, so that state is added by hand. A
        // checked picture radio button thus stays sunken.
        face.state |= this->isDown() || this->isChecked() ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawControl(QStyle::CE_PushButtonBevel, face);
        // Leaves the bevel free on each side: a button of 40 by 30 pixels gives a picture area of
        // 34 by 24.
        PaintInto(painter, this->rect().adjusted(kBevel, kBevel, -kBevel, -kBevel));
    }
};

class RadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // The arrow keys check a neighbour without reporting a click.
    void keyPressEvent(QKeyEvent* event) override
    {
        // Needs a group, which CDialog::Parts::AddControls gives each radio button. Comparing the
        // checked button before and after finds a change by key. The space bar checks only when it
        // is released, so its click is not reported twice.
        const QAbstractButton* before = group()->checkedButton();
        QRadioButton::keyPressEvent(event);
        if (QAbstractButton* after = group()->checkedButton(); after != before)
            Q_EMIT after->clicked(true);
    }
};

void PaintItem(const ItemPainter& paint, QPainter& painter, const QRect& area, const ItemState& item)
{
    // Saving the state and clipping keep one entry's pen, brush or overlong drawing from affecting
    // the next.
    painter.save();
    painter.setClipRect(area);
    paint(painter, area, item);
    painter.restore();
}

class OwnerDrawnItems : public QStyledItemDelegate {
public:
    OwnerDrawnItems(ItemPainter painter, QObject* parent)
        : QStyledItemDelegate(parent), m_painter(std::move(painter))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        PaintItem(m_painter, *painter, option.rect,
                  {index.row(), option.state.testFlag(QStyle::State_Selected), true, false});
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The row height follows the font: 16 pixels of text give a row of 20.
        return {0, option.fontMetrics.height() + 4};
    }

private:
    ItemPainter m_painter;
};

class ComboBox : public QComboBox {
public:
    ComboBox(const ControlTemplate& control, QWidget* parent)
        : QComboBox(parent), m_sorted(control.style == ControlStyle::Sorted)
    {
        setMaxVisibleItems(20);
        if (control.kind != ControlKind::ComboBox)
            return;
        // This creates the line edit and its connections to the combo box, so it must come before
        // the steps below that change or cut them.
        setEditable(true);
        setInsertPolicy(NoInsert);
        setCompleter(nullptr);
        // Typed text is never taken for a choice from the list.
        disconnect(lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
        disconnect(lineEdit(), &QLineEdit::returnPressed, nullptr, nullptr);
    }

    bool IsSorted() const { return m_sorted; }

    void SetItemPainter(ItemPainter painter)
    {
        // The painter is kept twice: the delegate draws the entries of the open list, and
        // paintEvent draws the closed box.
        m_painter = std::move(painter);
        setItemDelegate(new OwnerDrawnItems(m_painter, this));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!m_painter)
            return QComboBox::paintEvent(event);
        QStylePainter painter(this);
        QStyleOptionComboBox box;
        initStyleOption(&box);
        // Draws the box and its arrow but no text. The painter then fills the field, which stays
        // blank when nothing is selected.
        painter.drawComplexControl(QStyle::CC_ComboBox, box);
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
        if (currentIndex() >= 0)
            PaintItem(m_painter, painter, field, {currentIndex(), false, isEnabled(), true});
    }

private:
    bool m_sorted;
    ItemPainter m_painter;
};

QWidget* Plain(QPushButton* button)
{
    // Enter stays with OK wherever the focus is.
    button->setAutoDefault(false);
    return button;
}

QWidget* Construct(const ControlTemplate& control, QWidget* parent)
{
    using enum ControlKind;
    const QString text = ToQString(control.text);
    switch (control.kind) {
    case Label: {
        auto* label = new QLabel(text, parent);
        // Without this, Qt would guess the format, and a text that looks like markup would be
        // shown as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    }
    case GroupBox:
        return new QGroupBox(text, parent);
    case Button:
        // OK and Cancel keep Qt's automatic default, so Enter presses Cancel while Cancel has the
        // focus.
        return control.id == IDOK || control.id == IDCANCEL ? new QPushButton(text, parent)
                                                            : Plain(new QPushButton(text, parent));
    case CheckBox: {
        // It may head a group box, whose line must not show through.
        auto* box = new QCheckBox(text, parent);
        box->setAutoFillBackground(true);
        box->setBackgroundRole(QPalette::Window);
        return box;
    }
    case RadioButton:
        // The enumerators brought in by `using enum` hide the classes of the same names, hence the
        // leading `::` here and below.
        return new ::RadioButton(text, parent);
    case Edit:
        return new QLineEdit(text, parent);
    case ComboBox:
    case DropList:
        return new ::ComboBox(control, parent);
    case Tabs:
        return new QTabWidget(parent);
    case Picture: {
        auto* picture = new ::Picture(parent);
        if (control.style == ControlStyle::Sunken)
            picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return picture;
    }
    case PictureButton:
        return Plain(new PictureOn<QPushButton>(text, parent));
    case PictureRadio:
        return new PictureOn<::RadioButton>(text, parent);
    case Frame:
        break;
    }
    return new QWidget(parent);
}

// Works out the place in pixels. The size hint depends on the text and font, so the widget must be
// constructed first.
QRect PlaceOf(const ControlTemplate& control, const QWidget& widget)
{
    using enum ControlKind;
    const ControlKind kind = control.kind;
    const QSize needed = widget.sizeHint();
    QRect place(QPoint(control.place.x, control.place.y) * kPixelsPerDialogUnit,
                QSize(control.place.width, control.place.height) * kPixelsPerDialogUnit);

    // Captions grow but never shrink: a label 40 units wide gets 80 pixels, or 95 if its text
    // needs 95. Other kinds keep a given width even when it is too small.
    const bool isCaption = kind == Label || kind == CheckBox || kind == RadioButton;
    if (place.width() == 0 || (isCaption && place.width() < needed.width()))
        place.setWidth(needed.width());
    // A combo box or drop list gets 24 pixels whatever height the template gives, an edit box only
    // when its height is 0.
    if (kind == ComboBox || kind == DropList || (kind == Edit && place.height() == 0))
        place.setHeight(kLineHeight);
    else if (place.height() == 0 || (isCaption && place.height() < needed.height()))
        place.setHeight(needed.height());
    return place;
}

} // namespace

QWidget* CreateWidget(const ControlTemplate& control, QWidget& parent)
{
    QWidget* widget = Construct(control, &parent);
    // CDialog::DoModal finds the OK button by this name.
    if (control.id != IDC_STATIC)
        widget->setObjectName(QString::number(control.id));
    widget->setGeometry(PlaceOf(control, *widget));
    // Wherever it stands in the table, it must not take the clicks meant for the controls inside it.
    if (control.kind == ControlKind::GroupBox)
        widget->lower();
    return widget;
}

void Painted::PaintInto(QPainter& painter, const QRect& area) const
{
    if (!m_painter)
        return;
    // Clips before moving the origin, because the area is in the widget's coordinates. Neither is
    // undone, so callers paint the picture last.
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    m_painter(painter, area.width(), area.height());
}

bool IsSorted(const QComboBox& list)
{
    // The cast throws std::bad_cast for a combo box that was not created here.
    return dynamic_cast<const ComboBox&>(list).IsSorted();
}

void MakeOwnerDrawn(QComboBox& list, ItemPainter painter)
{
    dynamic_cast<ComboBox&>(list).SetItemPainter(std::move(painter));
}
