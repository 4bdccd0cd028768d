/*
 * Shows one preview in a cell, choosing by the ending of the file name between an image label, a
 * drawing viewer, a slide viewer and plain text. Setting a file name first empties every part and
 * then fills the one that fits; when loading fails, the cell paints an error text instead. The
 * viewers are outside controls whose events are passed on as the same Click and DblClick that the
 * cell raises for its own mouse input.
 */
#include "blocklib/browser/show_picture.h"

#include "blocklib/browser/picture_file.h"
#include "blocklib/browser/pub_func.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr DISPID kDrawingFile = 3;
constexpr DISPID kDrawingFitting = 4;
constexpr int kFitToCell = 2;

constexpr DISPID kSlideFile = 1;
constexpr DISPID kSlideBackColor = 2;
constexpr DISPID kSlideKeepsProportions = 6;
constexpr DISPID kSlideHasBorder = 7;

constexpr std::string_view kLibraryEnding = ".slb";

bool IsImageFile(std::string_view file)
{
    return std::ranges::any_of(std::array{"JPG", "WMF", "BMP", "GIF", "EMF"},
                               [file](const char* ending) { return EndsWithNoCase(file, ending); });
}

class SelectionMark : public QWidget {
public:
    explicit SelectionMark(QWidget* parent) : QWidget(parent)
    {
        // The mark covers the whole cell, so without this it would swallow the clicks meant for
        // what lies below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // In a cell 100 wide the blue pen fills columns 0, 1, 98 and 99, and the white line below
        // takes 2 and 97, right inside it.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
        // Blue alone is hard to see around a black cell.
        painter.setPen(Qt::white);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
};

} // namespace

// Does nothing when the control could not be created, so the setters of the cell need no check of
// their own.
void ShowPicture::Viewer::Set(DISPID property, const Variant& value) const
{
    if (control)
        COleDispatchDriver(DispatchPtr(control)).SetProperty(property, value);
}

bool ShowPicture::Viewer::Show(const CString& file) const
{
    try {
        COleDispatchDriver(DispatchPtr(control)).SetProperty(fileProperty, file);
    } catch (const CComError&) {
        return false;
    }
    // Reached only once the control has accepted the file; after a failure it stays hidden, as
    // Show of the cell left it.
    control->Widget().show();
    return true;
}

void ShowPicture::Viewer::Clear() const
{
    Set(fileProperty, "");
    if (control)
        control->Widget().hide();
}

// The mark is made after the image and the viewers because later children lie on top of earlier
// ones. Text1 sits outside the visible area and serves only to hold the keyboard focus.
ShowPicture::ShowPicture(QWidget* parent)
    : QWidget(parent), m_image1(AddControl<QLabel>(*this, "Image1")),
      m_dwg1(AddViewer("Dwg1", "DWGTHUMBNAILLib.DwgThumbnail", kDrawingFile)),
      m_slide1(AddViewer("Slide1", "Slide.Slide", kSlideFile)),
      m_shpRect(AddControl<SelectionMark>(*this, "shpRect")),
      m_text1(AddControl<QLineEdit>(*this, "Text1", {-600, -600, 300, 300}))
{
    m_image1.setScaledContents(true);
    // This bars focus by Tab or click, while the explicit setFocus in the event sink still works.
    m_text1.setFocusPolicy(Qt::NoFocus);
    // The setters run with the members' own values so that these reach the viewer controls as
    // well.
    SetBackColor(m_backColor);
    SetIsFill(m_isFill);
    Clear();
}

ShowPicture::Viewer ShowPicture::AddViewer(std::string_view name, std::string_view progId,
                                           DISPID fileProperty)
{
    const std::shared_ptr<IControl> control = CreateControl(progId);
    if (control) {
        control->Widget().setParent(this);
        control->Widget().setObjectName(ToQString(name));
        // Mouse input on a viewer goes to that control and not to the cell, so it comes back
        // through this sink. Focus is handed on to Text1, which keeps the keyboard away from the
        // viewer.
        control->SetEventSink([this](ControlEvent event) {
            if (event == ControlEvent::GotFocus)
                m_text1.setFocus();
            else
                (event == ControlEvent::Click ? Click : DblClick).Raise();
        });
    }
    return {control, fileProperty};
}

void ShowPicture::SetFileName(const CString& path)
{
    m_fileName = path;
    Show();
}

// Only the slide and the image follow the flag; the drawing viewer gets the same fitting either
// way.
void ShowPicture::SetIsFill(bool fill)
{
    m_isFill = fill;
    m_dwg1.Set(kDrawingFitting, kFitToCell);
    m_slide1.Set(kSlideHasBorder, false);
    m_slide1.Set(kSlideKeepsProportions, !fill);
    PlaceParts();
}

bool ShowPicture::Selected() const
{
    // Asks for the mark's own hidden state, because isVisible would also be false while the cell
    // or its window is not on screen.
    return !m_shpRect.isHidden();
}

void ShowPicture::SetSelected(bool selected)
{
    m_shpRect.setVisible(selected);
}

void ShowPicture::SetBackColor(int color)
{
    m_backColor = color;
    m_slide1.Set(kSlideBackColor, color);
    m_dwg1.Set(DISPID_BACKCOLOR, color);
    update();
}

// All parts are emptied first, since the previous file may have used a different one. An empty
// file name matches no ending and leaves the cell blank.
void ShowPicture::Show()
{
    m_image1.clear();
    m_image1.hide();
    m_dwg1.Clear();
    m_slide1.Clear();
    ShowText("");

    const CString file = FileName();
    const CString name = PubFunc::GetFileName(file);
    bool shown = true;
    if (IsImageFile(file))
        shown = ShowImage(file);
    else if (EndsWithNoCase(file, "DWG"))
        shown = m_dwg1.Show(file);
    else if (EndsWithNoCase(file, "SLD"))
        shown = m_slide1.Show(file);
    else if (EndsWithNoCase(file, "SLB"))
        shown = m_slide1.Show(file.substr(0, file.size() - kLibraryEnding.size()));
    else
        ShowText("\n\n" + name);

    if (!shown)
        ShowText("显示图片文件出错：\n" + name);
    // The accessible name carries the error text after a failure, so it is set last.
    setAccessibleName(ToQString(shown ? name : m_text));
}

void ShowPicture::Clear()
{
    SetSelected(false);
    SetFileName("");
}

bool ShowPicture::ShowImage(const CString& file)
{
    try {
        const QImage picture = LoadPicture(file);
        if (picture.isNull())
            return false;
        m_image1.setPixmap(QPixmap::fromImage(picture));
    } catch (const std::bad_alloc&) {
        m_image1.clear();
        return false;
    }
    // Has to follow setPixmap, because the label's place depends on the size of the new picture.
    PlaceParts();
    m_image1.show();
    return true;
}

void ShowPicture::ShowText(const CString& text)
{
    m_text = text;
    update();
}

// The label stretches its picture to its own size, so proportions are kept by shaping the label: a
// 480 by 240 picture in an inner area of 100 by 100 gets a label of 100 by 50, centred.
void ShowPicture::PlaceParts()
{
    for (const Viewer* viewer : {&m_dwg1, &m_slide1}) {
        if (viewer->control)
            viewer->control->Widget().setGeometry(Inside());
    }
    m_shpRect.setGeometry(rect());

    QRect image = Inside();
    if (!m_isFill && !m_image1.pixmap().isNull()) {
        // A rail or a shaft keeps at least a line.
        image.setSize(m_image1.pixmap().size().scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
        image.moveCenter(Inside().center());
    }
    m_image1.setGeometry(image);
}

// Leaves out the outermost pixel on each side, where paintEvent draws the frame that the child
// widgets would otherwise cover.
QRect ShowPicture::Inside() const
{
    return rect().adjusted(1, 1, -1, -1);
}

void ShowPicture::paintEvent(QPaintEvent*)
{
    // A negative colour stands for the palette's window colour. Otherwise red is in the lowest
    // byte, so 0xFF0000 is blue.
    const QColor ground = m_backColor < 0
                              ? palette().window().color()
                              : QColor(m_backColor & 0xFF, m_backColor >> 8 & 0xFF, m_backColor >> 16 & 0xFF);
    QPainter painter(this);
    painter.fillRect(rect(), ground);

    const QRect frame = rect();
    painter.setPen(Qt::black);
    painter.drawPolyline(QPolygon({frame.bottomLeft(), frame.topLeft(), frame.topRight()}));
    painter.setPen(Qt::white);
    painter.drawPolyline(QPolygon({frame.topRight(), frame.bottomRight(), frame.bottomLeft()}));

    // Text turns white on a ground darker than middle grey, so it stays readable on any back
    // colour.
    painter.setPen(qGray(ground.rgb()) < 128 ? Qt::white : Qt::black);
    painter.drawText(frame.adjusted(4, 4, -4, -4), Qt::TextWrapAnywhere, ToQString(m_text));
}

void ShowPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Click.Raise();
}

void ShowPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        DblClick.Raise();
}
