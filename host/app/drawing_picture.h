// The view's picture of the drawing, which is painted again only when a change leaves no other way.
#pragma once

#include "host/commands/session.h"
#include "host/display/painting.h"

#include <QPixmap>

#include <chrono>
#include <set>

namespace host {

constexpr Rgb kViewBackground = 0x000000;

class DrawingPicture : private DatabaseObserver {
public:
    explicit DrawingPicture(const Session& session) : m_session(session) {}
    DrawingPicture(const DrawingPicture&) = delete;
    DrawingPicture& operator=(const DrawingPicture&) = delete;
    ~DrawingPicture();

    // The current drawing with its highlighted entities.
    void Paint(QPainter& painter, const ViewTransform& view);
    // The last picture, shifted and stretched to fit the view. False when painting properly is quick enough.
    bool PaintRoughly(QPainter& painter, const ViewTransform& view) const;

    void SetHighlighted(std::vector<Handle> entities);
    // During a drag, entities that change are kept out of the picture and drawn over it, but for the dragged
    // ones, which the view shows itself. None ends the drag.
    void SetDragged(std::vector<Handle> entities);
    const std::vector<Handle>& Dragged() const { return m_dragged; }

private:
    void OnObjectChanged(const Object& object) override;
    void OnVariableChanged(std::string_view name) override;
    void Invalidate();

    void Follow(const Database& drawing);
    void PaintAfresh(const ViewTransform& view, double pixelRatio);
    void PaintMissing(QPainter& painter) const;
    const QPixmap& WithHighlight();

    const Session& m_session;
    std::int32_t m_followedSerial = 0;
    const Object* m_modelSpace = nullptr; // only compared: its drawing may be gone

    QPixmap m_plain;
    QPixmap m_withHighlight; // null when out of date
    ViewTransform m_view;
    std::chrono::steady_clock::duration m_paintingTime{};
    bool m_stale = true;
    bool m_staleAfterDrag = false;

    // Objects from this index on were made after the picture.
    std::size_t m_objectsKnown = 0;
    std::set<Handle> m_missing;
    std::vector<Handle> m_highlighted;
    std::vector<Handle> m_dragged;
};

} // namespace host
