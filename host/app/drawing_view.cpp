/*
 * Turns mouse events into input events in drawing coordinates and paints the picture with the
 * dragged entities, preview lines, cursor and snap marker over it. Presses, moves and the wheel
 * end in Report, which notes the cursor, looks for a snap and only then calls the sink. Centre and
 * scale belong to the current document, so the transform is worked out anew at each use. Zooming
 * and panning start a timer, and until it runs out a rough picture may stand in for the proper
 * one.
 */
#include "host/app/drawing_view.h"

#include "host/display/display_list.h"

#include <QMouseEvent>
#include <QPainter>

namespace host {
namespace {

constexpr double kSnapAperture = 10; // pixels

} // namespace

DrawingView::DrawingView(const Session& session, InputSink sink)
    : m_session(session), m_sink(std::move(sink)), m_picture(session)
{
    // The widget covers its whole area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // PaintCursor draws the cursor instead. It needs mouse tracking, without which moves arrive
    // only while a button is held.
    setCursor(Qt::BlankCursor);
    setMouseTracking(true);
    setMinimumSize(200, 120);

    // Each zoom or pan starts the 200 milliseconds again. When they run out, the update brings the
    // proper picture.
    m_navigation.setSingleShot(true);
    m_navigation.setInterval(200);
    m_navigation.callOnTimeout([this] { update(); });
}

void DrawingView::SetPromptKind(PromptKind kind)
{
    m_promptKind = kind;
    // A snap found for the earlier prompt no longer holds; the next mouse event looks for a new
    // one.
    m_snap.reset();
}

void DrawingView::Highlight(std::vector<Handle> entities)
{
    m_picture.SetHighlighted(std::move(entities));
    update();
}

void DrawingView::ShowDragged(std::vector<Handle> entities, const Matrix& transform)
{
    m_picture.SetDragged(std::move(entities));
    m_dragTransform = transform;
    update();
}

void DrawingView::AddPreviewLine(Vec2 from, Vec2 to)
{
    // A line with an infinite or undefined coordinate is left out.
    if (from.IsFinite() && to.IsFinite())
        m_previewLines.emplace_back(from, to);
    update();
}

void DrawingView::ClearPreviewLines()
{
    m_previewLines.clear();
    update();
}

ViewTransform DrawingView::Transform() const
{
    return m_session.CurrentDocument().view.In({width(), height()});
}

QPointF DrawingView::PlaceOf(Vec2 world) const
{
    const Vec2 pixel = Transform().ToPixel(world);
    return {pixel.x, pixel.y};
}

std::optional<Vec2> DrawingView::CursorInWorld() const
{
    return m_cursor ? std::optional(WorldAt(*m_cursor)) : std::nullopt;
}

Vec2 DrawingView::WorldAt(QPointF place) const
{
    return Transform().ToWorld({place.x(), place.y()});
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Report(InputEvent::Kind::Click, event->position());
    else if (event->button() == Qt::RightButton)
        Report(InputEvent::Kind::RightButton, event->position());
}

// Qt sends this in place of the second press. For buttons other than the left it is handled as a
// press, so two quick right clicks count as two.
void DrawingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Report(InputEvent::Kind::DoubleClick, event->position());
    else
        mousePressEvent(event);
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    // The pan needs the previous place of the cursor, so it must come before Report, which
    // overwrites it.
    if (m_cursor && event->buttons().testFlag(Qt::MiddleButton))
        Pan(event->position() - *m_cursor);
    Report(InputEvent::Kind::Move, event->position());
}

void DrawingView::wheelEvent(QWheelEvent* event)
{
    constexpr double kZoomPerNotch = 1.25;
    // A usual wheel step is 120, so a delta of 240 makes 2 notches and a factor of 1.5625, and one
    // of -120 a factor of 0.8.
    const double notches = event->angleDelta().y() / static_cast<double>(QWheelEvent::DefaultDeltasPerStep);
    m_session.CurrentDocument().view.Zoom(std::pow(kZoomPerNotch, notches), WorldAt(event->position()));
    m_navigation.start();
    // The mouse has not moved, but the snap aperture is set in pixels, so a zoom can change what
    // lies within it.
    Report(InputEvent::Kind::Move, event->position());
}

void DrawingView::leaveEvent(QEvent*)
{
    m_cursor.reset();
    m_snap.reset();
    update();
}

void DrawingView::Report(InputEvent::Kind kind, QPointF place)
{
    m_cursor = place;
    m_snap.reset();
    if (m_snapsEnabled && m_promptKind == PromptKind::Point) {
        // An OSMODE of 0 turns snapping off. The aperture is converted to drawing units: 10 pixels
        // at 0.5 units per pixel reach 5 units.
        if (const int osmode = m_session.CurrentDrawing().Variable("OSMODE").Int())
            m_snap = SnapNear(m_session.CurrentDocument().Index(), InSpace(WorldAt(place)),
                              kSnapAperture * Transform().unitsPerPixel, osmode);
    }
    update();
    // A snap's point replaces the one under the mouse, and the flag tells the sink so. The call
    // comes last, so that the sink finds cursor and snap up to date.
    m_sink({kind, {}, m_snap ? m_snap->point : InSpace(WorldAt(place)), m_snap.has_value()});
}

void DrawingView::Pan(QPointF shift)
{
    // When the mouse moves 30 pixels to the right, the point 30 pixels left of the centre becomes
    // the new centre, and the drawing follows the mouse.
    m_session.CurrentDocument().view.centre = WorldAt(QRectF(rect()).center() - shift);
    m_navigation.start();
}

void DrawingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ViewTransform view = Transform();
    // Even while the timer runs, the proper picture is painted if PaintRoughly declines.
    if (!m_navigation.isActive() || !m_picture.PaintRoughly(painter, view))
        m_picture.Paint(painter, view);
    PaintEntities(painter, m_session.CurrentDrawing(), m_picture.Dragged(), view,
                  {.background = kViewBackground, .transform = m_dragTransform});
    PaintPreviewLines(painter);
    PaintCursor(painter);
    PaintSnapMarker(painter);
}

void DrawingView::PaintPreviewLines(QPainter& painter) const
{
    const Rect shown = Transform().Shown();
    painter.setPen(Qt::white);
    for (const auto& [from, to] : m_previewLines) {
        // The clipped part is given as fractions of the line: 0.25 and 0.5 of a line from 0 to
        // 1000 draw it from 250 to 500. Far ends thus never reach the painter as huge pixel
        // values.
        if (const auto part = ClipSegment(from, to, shown))
            painter.drawLine(PlaceOf(from + (to - from) * part->first),
                             PlaceOf(from + (to - from) * part->second));
    }
}

void DrawingView::PaintCursor(QPainter& painter) const
{
    constexpr int kArm = 40;
    constexpr int kBox = 5;
    // While a button is held, moves arrive from outside the widget too.
    if (!m_cursor || !QRectF(rect()).contains(*m_cursor))
        return;
    const QPoint centre = m_cursor->toPoint();
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    // Picking shows only the box, a command prompt the box and the cross, and other prompts only
    // the cross.
    if (m_promptKind != PromptKind::Pick) {
        painter.drawLine(centre - QPoint(kArm, 0), centre + QPoint(kArm, 0));
        painter.drawLine(centre - QPoint(0, kArm), centre + QPoint(0, kArm));
    }
    if (m_promptKind == PromptKind::Pick || m_promptKind == PromptKind::Command)
        painter.drawRect(centre.x() - kBox, centre.y() - kBox, 2 * kBox, 2 * kBox);
}

void DrawingView::PaintSnapMarker(QPainter& painter) const
{
    if (!m_snap)
        return;
    // The place is computed from the drawing point at each paint, so the marker stays on it when
    // the view changes.
    const QRectF box(PlaceOf(InPlan(m_snap->point)) - QPointF(6, 6), QSizeF(12, 12));
    painter.setPen(QPen(Qt::yellow, 2));
    painter.setBrush(Qt::NoBrush);
    switch (m_snap->kind) {
    case SnapKind::end:
        painter.drawRect(box);
        break;
    case SnapKind::middle:
        painter.drawPolygon(QPolygonF({box.bottomLeft(), box.bottomRight(), {box.center().x(), box.top()}}));
        break;
    case SnapKind::centre:
        painter.drawEllipse(box);
        break;
    }
}

} // namespace host
