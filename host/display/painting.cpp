/*
 * Draws entities by listing their primitives and rendering those that overlap the view on a
 * Surface. RenderEntities is the path that all three entry points share: two feed it what the
 * spatial index finds near the view, and PaintEntities feeds it the handles that it is given.
 * PainterSurface turns the strokes and fills that come back into QPainter calls, with one pen and
 * one polygon buffer that it reuses throughout.
 */
#include "host/display/painting.h"

#include "host/display/display_list.h"

#include <QPainter>
#include <QPainterPath>

namespace host {
namespace {

// Lineweights show as on paper held beside a common screen, whatever the zoom.
constexpr double kPixelsPerLineweight = 96 / 2540.0;
// In pixels. A lineweight of 25 comes to 0.94 and is painted 1 wide, while 50 comes to 1.89 and
// keeps that width.
constexpr double kWidestHairline = 1.1;
// Among so many entities wide lines would only blur the picture, and they are slow.
constexpr std::size_t kMostEntitiesWithWeights = 10'000;
constexpr int kTintAlpha = 110;
constexpr int kGlyphEdgeAlpha = 70;

// Lineweights show while the drawing's LWDISPLAY is on.
bool ShowsWeights(const Database& drawing, std::size_t entityCount)
{
    return drawing.Variable("LWDISPLAY").Int() != 0 && entityCount <= kMostEntitiesWithWeights;
}

// Holds references to the painter and the options, so both must outlive it. While it lives,
// nothing else may change the painter's pen, or UsePen would wrongly take its remembered pen as
// still set.
class PainterSurface final : public Surface {
public:
    PainterSurface(QPainter& painter, const PaintOptions& options, bool showsWeights)
        : m_painter(painter), m_options(options), m_showsWeights(showsWeights)
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setBrush(Qt::NoBrush);
    }
    ~PainterSurface() override { m_painter.restore(); }

    void Stroke(std::span<const Vec2> points, const Pen& pen) override
    {
        const double weight =
            (m_showsWeights ? pen.lineweight * kPixelsPerLineweight : 0) + (m_options.highlight ? 1 : 0);
        UsePen(ColorOf(pen), weight > kWidestHairline ? weight : 1);
        const QPolygonF& line = ToPolygon(points);
        // A line this short, under half a pixel, is painted as a dot as wide as the pen, so that
        // it still leaves a mark.
        if (points.size() == 2 && (points[1] - points[0]).Length() < 0.5)
            m_painter.drawPoint(line.front());
        else
            m_painter.drawPolyline(line);
    }

    void Fill(const Loops& loops, FillKind kind, const Pen& pen) override
    {
        QPainterPath path;
        // With the winding rule, glyph outlines that overlap in the same direction stay filled;
        // odd-even would punch a hole where they cross. Other fills rely on odd-even, so a loop
        // inside another is a hole whichever way it runs.
        path.setFillRule(kind == FillKind::glyphs ? Qt::WindingFill : Qt::OddEvenFill);
        for (const Path& loop : loops) {
            path.addPolygon(ToPolygon(loop));
            path.closeSubpath();
        }
        // Highlighted, a mask is only outlined, as a fill would hide what was painted beneath it.
        if (kind == FillKind::mask && m_options.highlight) {
            UsePen(ColorOf(pen), 1);
            m_painter.drawPath(path);
            return;
        }
        QColor color = kind == FillKind::mask ? QColor::fromRgb(m_options.background) : ColorOf(pen);
        if (kind == FillKind::tint)
            color.setAlpha(kTintAlpha);
        m_painter.fillPath(path, color);

        // An edge closes the seams between neighbouring fills, and keeps small letters from fading.
        if (kind == FillKind::glyphs)
            color.setAlpha(kGlyphEdgeAlpha);
        // The fill is already painted, so the lower alpha of glyphs touches their edge alone. A
        // tint's edge keeps the alpha of its fill.
        UsePen(color, 1);
        m_painter.drawPath(path);
    }

    void FillRamp(const Loops& loops, const Ramp& ramp, const Pen& pen) override
    {
        // A highlight is a single colour, which leaves no ramp to show.
        if (m_options.highlight)
            return Fill(loops, FillKind::solid, pen);
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const Path& loop : loops) {
            path.addPolygon(ToPolygon(loop));
            path.closeSubpath();
        }
        // Beyond its two ends the gradient goes on in the end colours, so the loops may reach past
        // them.
        QLinearGradient gradient(ramp.from.x, ramp.from.y, ramp.to.x, ramp.to.y);
        gradient.setColorAt(0, QColor::fromRgb(ramp.first));
        gradient.setColorAt(1, QColor::fromRgb(ramp.second));
        m_painter.fillPath(path, gradient);
    }

private:
    QColor ColorOf(const Pen& pen) const
    {
        // The highlight wins over a true colour, and that over the indexed colour, which alone
        // depends on the background.
        return QColor::fromRgb(m_options.highlight.value_or(
            pen.trueColor.value_or(ColorOnBackground(pen.color, m_options.background))));
    }

    void UsePen(const QColor& color, double width)
    {
        // The first call always sets the pen, since m_width starts at 0 and the callers ask for at
        // least 1.
        if (color == m_color && width == m_width)
            return;
        m_color = color;
        m_width = width;
        m_painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    // The result is the shared buffer, which the next call overwrites, so use it before converting
    // another path.
    const QPolygonF& ToPolygon(std::span<const Vec2> points)
    {
        m_polygon.clear();
        for (const Vec2 point : points)
            m_polygon.append({point.x, point.y});
        return m_polygon;
    }

    QPainter& m_painter;
    const PaintOptions& m_options;
    bool m_showsWeights;
    QColor m_color;
    double m_width = 0;
    QPolygonF m_polygon;
};

void RenderEntities(const Database& drawing, std::span<const Object* const> entities,
                    const ViewTransform& view, Surface& surface, const Matrix& transform = {})
{
    const Rect shown = view.Shown();
    const PrimitiveSink render = [&](const Primitive& primitive) {
        // An entity that is partly in view may have primitives far outside it, and those of
        // PaintEntities come with no search of the index before them, so each primitive is tested
        // by itself.
        if (shown.Overlaps(BoundsOf(primitive.shape)))
            Render(primitive.shape, primitive.pen, view, surface);
    };
    for (const Object* entity : entities)
        ListPrimitives(drawing, *entity, render, Showing::visible, transform);
}

} // namespace

void PaintDrawing(QPainter& painter, SpatialIndex& index, const ViewTransform& view, Rgb background,
                  const std::function<bool(const Object&)>& leaveOut)
{
    std::vector<const Object*> entities = index.Near(view.Shown());
    if (leaveOut)
        std::erase_if(entities, [&](const Object* entity) { return leaveOut(*entity); });
    const PaintOptions options{background};
    // The count is taken after leaveOut and covers only what is near the view, so zooming into a
    // crowded drawing can bring its lineweights back.
    PainterSurface surface(painter, options, ShowsWeights(index.Drawing(), entities.size()));
    RenderEntities(index.Drawing(), entities, view, surface);
}

void PaintEntities(QPainter& painter, const Database& drawing, std::span<const Handle> entities,
                   const ViewTransform& view, const PaintOptions& options)
{
    std::vector<const Object*> found;
    for (const Handle handle : entities) {
        // Handles that find nothing are dropped here and do not count towards the limit on
        // lineweights. The rest are painted in the order given.
        if (const Object* entity = drawing.Find(handle))
            found.push_back(entity);
    }
    PainterSurface surface(painter, options, ShowsWeights(drawing, found.size()));
    RenderEntities(drawing, found, view, surface, options.transform);
}

void RenderDrawing(SpatialIndex& index, const ViewTransform& view, Surface& surface)
{
    RenderEntities(index.Drawing(), index.Near(view.Shown()), view, surface);
}

} // namespace host
