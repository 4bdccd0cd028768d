// The drawing view: the picture of the drawing with the cursor and the previews over it, worked by the mouse.
#pragma once

#include "host/app/command_console.h"
#include "host/app/drawing_picture.h"
#include "host/display/picking.h"

#include <QTimer>

namespace host {

class DrawingView : public QWidget {
public:
    DrawingView(const Session& session, InputSink sink);

    void SetPromptKind(PromptKind kind);
    void DisableSnaps() { m_snapsEnabled = false; }

    void Highlight(std::vector<Handle> entities);
    void ShowDragged(std::vector<Handle> entities, const Matrix& transform);
    void AddPreviewLine(Vec2 from, Vec2 to);
    void ClearPreviewLines();

    QPointF PlaceOf(Vec2 world) const;
    // The centre of the view while the mouse is elsewhere.
    QPointF CursorPlace() const { return m_cursor.value_or(QRectF(rect()).center()); }
    // What lies under the mouse now, which a change of the view moves; nothing while it is elsewhere.
    std::optional<Vec2> CursorInWorld() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ViewTransform Transform() const;
    Vec2 WorldAt(QPointF place) const;
    void Report(InputEvent::Kind kind, QPointF place);
    void Pan(QPointF shift);

    void PaintPreviewLines(QPainter& painter) const;
    void PaintCursor(QPainter& painter) const;
    void PaintSnapMarker(QPainter& painter) const;

    const Session& m_session;
    InputSink m_sink;
    DrawingPicture m_picture;
    // Runs while the user zooms or pans, when a rough picture will do.
    QTimer m_navigation;

    PromptKind m_promptKind = PromptKind::Command;
    bool m_snapsEnabled = true;
    std::optional<QPointF> m_cursor;
    std::optional<Snap> m_snap;
    Matrix m_dragTransform;
    std::vector<std::pair<Vec2, Vec2>> m_previewLines;
};

} // namespace host
