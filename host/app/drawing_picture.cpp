/*
 * Keeps a pixmap of the current drawing and decides at each paint how much of it still serves. The
 * drawing reports its changes to this observer, which gathers the changed entities in m_missing or
 * marks the picture stale. Paint then either paints everything again or adds just the missing
 * entities. During a drag they stay out of the pixmap and are painted over it each time. The
 * highlight has a pixmap of its own, copied from the plain one when needed.
 */
#include "host/app/drawing_picture.h"

#include "host/drawing/variables.h"

#include <QPainter>

namespace host {

DrawingPicture::~DrawingPicture()
{
    m_session.CurrentDrawing().RemoveObserver(*this);
}

void DrawingPicture::Paint(QPainter& painter, const ViewTransform& view)
{
    const Database& drawing = m_session.CurrentDrawing();
    const double pixelRatio = painter.device()->devicePixelRatio();
    // This comes before the test, as a change of drawing marks the picture stale.
    Follow(drawing);
    if (m_stale || view != m_view || pixelRatio != m_plain.devicePixelRatio())
        PaintAfresh(view, pixelRatio);

    // Outside a drag the missing entities go into the picture for good. From then on they count as
    // known, so a later change to one of them makes the picture stale.
    if (m_dragged.empty() && !m_missing.empty()) {
        m_withHighlight = {};
        QPainter canvas(&m_plain);
        PaintMissing(canvas);
        m_missing.clear();
        m_objectsKnown = drawing.ObjectCount();
    }
    painter.drawPixmap(0, 0, WithHighlight());
    PaintMissing(painter);
}

bool DrawingPicture::PaintRoughly(QPainter& painter, const ViewTransform& view) const
{
    constexpr std::chrono::milliseconds kUnnoticed(30);
    if (m_paintingTime < kUnnoticed)
        return false;
    const Vec2 corner = view.ToPixel(m_view.ToWorld({}));
    // For example, a picture 800 pixels wide at 2 units per pixel is stretched to 1600 when the
    // view now has 1 unit per pixel.
    const Vec2 size = m_view.size * (m_view.unitsPerPixel / view.unitsPerPixel);
    painter.fillRect(QRectF(0, 0, view.size.x, view.size.y), QColor(kViewBackground));
    painter.drawPixmap(QRectF(corner.x, corner.y, size.x, size.y), m_plain, m_plain.rect());
    return true;
}

void DrawingPicture::SetHighlighted(std::vector<Handle> entities)
{
    m_highlighted = std::move(entities);
    // The plain picture stays valid, so a new highlight costs a copy and the painting of its own
    // entities.
    m_withHighlight = {};
}

void DrawingPicture::SetDragged(std::vector<Handle> entities)
{
    // What is missing when a drag begins is drawn again for every move, which is cheap only for a few.
    constexpr std::size_t kFew = 50;
    if (m_dragged.empty() && m_missing.size() > kFew) {
        m_missing.clear();
        m_stale = true;
    }
    m_dragged = std::move(entities);
    // The mark is read and cleared in one go, but only when the drag ends; until then it is kept.
    if (m_dragged.empty() && std::exchange(m_staleAfterDrag, false))
        m_stale = true;
}

void DrawingPicture::OnObjectChanged(const Object& object)
{
    const Object& entity = object.MainEntity();
    if (entity.type == Type::Dictionary || entity.type == Type::XRecord || entity.type == Type::Group)
        return;
    // What lies outside the model space is not followed by handle, so the whole picture goes out
    // of date.
    if (entity.Owner() != m_modelSpace)
        return Invalidate();

    // The picture holds the old shape of a known entity, and only a fresh painting removes it.
    // With 100 objects known, a change to index 40 makes it stale, while a new object at index 100
    // is simply added. An entity already missing is not in the picture, so during a drag its
    // further changes cost no full painting.
    if (entity.Index() < m_objectsKnown && !m_missing.contains(entity.GetHandle()))
        m_stale = true;
    m_missing.insert(entity.GetHandle());
}

void DrawingPicture::OnVariableChanged(std::string_view name)
{
    if (FindVariable(name)->scope == VariableScope::Drawing)
        Invalidate();
}

// During a drag the full painting is put off to its end, so that not every move has to wait for
// one.
void DrawingPicture::Invalidate()
{
    (m_dragged.empty() ? m_stale : m_staleAfterDrag) = true;
}

void DrawingPicture::Follow(const Database& drawing)
{
    if (drawing.Serial() == m_followedSerial)
        return;
    // A drawing that comes back from under another one is still being observed.
    drawing.RemoveObserver(*this);
    drawing.AddObserver(*this);
    m_followedSerial = drawing.Serial();
    m_modelSpace = &drawing.ModelSpace();
    // The first picture may be asked for in the middle of a drag.
    m_missing = {m_dragged.begin(), m_dragged.end()};
    m_stale = true;
}

void DrawingPicture::PaintAfresh(const ViewTransform& view, double pixelRatio)
{
    const auto start = std::chrono::steady_clock::now();
    // Outside a drag everything goes into the new picture. During one the set stays, and the
    // filter below leaves its entities out.
    if (m_dragged.empty())
        m_missing.clear();
    m_withHighlight = {};
    // The pixmap is sized in device pixels: a view of 800 by 600 at a ratio of 1.5 needs 1200 by
    // 900.
    m_plain = QPixmap((QSizeF(view.size.x, view.size.y) * pixelRatio).toSize());
    m_plain.setDevicePixelRatio(pixelRatio);
    m_plain.fill(QColor(kViewBackground));
    QPainter canvas(&m_plain);
    PaintDrawing(canvas, m_session.CurrentDocument().Index(), view, kViewBackground,
                 [this](const Object& entity) { return m_missing.contains(entity.GetHandle()); });

    m_view = view;
    m_stale = false;
    m_objectsKnown = m_session.CurrentDrawing().ObjectCount();
    m_paintingTime = std::chrono::steady_clock::now() - start;
}

void DrawingPicture::PaintMissing(QPainter& painter) const
{
    if (m_missing.empty())
        return;
    std::set<Handle> shown = m_missing;
    for (const Handle dragged : m_dragged)
        shown.erase(dragged);
    PaintEntities(painter, m_session.CurrentDrawing(), std::vector(shown.begin(), shown.end()), m_view,
                  {kViewBackground});
}

const QPixmap& DrawingPicture::WithHighlight()
{
    constexpr Rgb kHighlightColor = 0x4DA6FF;
    if (m_highlighted.empty())
        return m_plain;
    if (m_withHighlight.isNull()) {
        m_withHighlight = m_plain;
        QPainter canvas(&m_withHighlight);
        PaintEntities(canvas, m_session.CurrentDrawing(), m_highlighted, m_view,
                      {kViewBackground, kHighlightColor});
    }
    return m_withHighlight;
}

} // namespace host
