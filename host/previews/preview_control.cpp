/*
 * Keeps a preview control's properties in one table and shows its file on a Qt widget that reports
 * clicks and focus back as control events. Writing a property through Invoke stores the value and
 * schedules a repaint; writing the file property also replaces the picture through Show. Derived
 * classes supply Clear, Load and Paint, and the canvas reads the background colour from the table
 * at each paint.
 */
#include "host/previews/preview_control.h"

#include "host/drawing/group.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace host {

class PreviewControl::Canvas final : public QWidget {
public:
    // Widgets take no focus by default; without this policy a click would not lead to GotFocus.
    explicit Canvas(PreviewControl& control) : m_control(control) { setFocusPolicy(Qt::ClickFocus); }

private:
    QColor Background() const
    {
        const int color = m_control.Property(m_control.m_backColor).AsInt();
        // Red is in the lowest byte: 255 gives pure red, 0xFF0000 pure blue. A negative value
        // selects the palette's window colour.
        return color < 0 ? palette().window().color()
                         : QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Background());
        // The mask drops Qt's alpha byte, so opaque red 0xFFFF0000 is passed as 0xFF0000.
        m_control.Paint(painter, {1.0 * width(), 1.0 * height()}, Background().rgb() & 0xFFFFFF);
    }

    void mousePressEvent(QMouseEvent* event) override { FireForLeftButton(*event, ControlEvent::Click); }
    // Qt's default handler would call mousePressEvent and so fire a second Click.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        FireForLeftButton(*event, ControlEvent::DblClick);
    }
    void focusInEvent(QFocusEvent*) override { m_control.Fire(ControlEvent::GotFocus); }

    void FireForLeftButton(const QMouseEvent& event, ControlEvent fired) const
    {
        if (event.button() == Qt::LeftButton)
            m_control.Fire(fired);
    }

    PreviewControl& m_control;
};

PreviewControl::PreviewControl(DISPID file, DISPID backColor, std::map<DISPID, Variant> others)
    : m_file(file), m_backColor(backColor), m_properties(std::move(others)),
      m_canvas(std::make_unique<Canvas>(*this))
{
    m_properties[file] = "";
    m_properties[backColor] = 0;
}

// Defined here because destroying the unique_ptr needs the complete Canvas type.
PreviewControl::~PreviewControl() = default;

QWidget& PreviewControl::Widget()
{
    return *m_canvas;
}

Variant PreviewControl::Invoke(const DispatchCall& call)
{
    const auto property = m_properties.find(call.member);
    if (property == m_properties.end())
        throw call.UnknownMember();
    if (call.kind == InvokeKind::PropertyGet)
        return property->second;

    call.Expect(InvokeKind::PropertyPut, 1);
    const Variant& value = call.Argument(0);
    // Everything but the file is stored as an integer, whatever type its first value had.
    property->second = call.member == m_file ? Variant(value.AsString()) : Variant(value.AsInt());
    m_canvas->update();
    if (call.member == m_file)
        Show(value.AsString());
    return {};
}

void PreviewControl::Show(const CString& file)
{
    Clear();
    try {
        if (!file.empty())
            Load(file);
    } catch (const DrawingError& error) {
        throw CComError(E_FAIL, error.what());
    } catch (const std::bad_alloc& error) {
        // Drops whatever an interrupted Load had already built.
        Clear();
        throw CComError(E_FAIL, error.what());
    }
}

} // namespace host
