/*
 * Paints a drawing or a slide into a cell of a dialog, and registers both controls under their
 * ProgIDs. A control's Load fills its members from a file, Paint draws from those members without
 * reading the file again, and Clear empties them so that Paint finds no picture. A drawing is
 * painted straight through its spatial index, while a slide is first painted on an enlarged image
 * and then shrunk.
 */
#include "host/previews/previews.h"

#include "host/display/extents.h"
#include "host/display/painting.h"
#include "host/formats/dxf.h"
#include "host/formats/slide.h"
#include "host/previews/preview_control.h"

#include <QPainter>

namespace host {
namespace {

class DrawingThumbnail final : public PreviewControl {
public:
    DrawingThumbnail() : PreviewControl(kFile, DISPID_BACKCOLOR, {{kFitting, 0}}) {}

private:
    static constexpr DISPID kFile = 3;
    static constexpr DISPID kFitting = 4;

    void Clear() override
    {
        // The index is built over the drawing, so it goes first. The order in which the members
        // are declared makes destruction do the same.
        m_index.reset();
        m_drawing.reset();
    }

    void Load(const CString& file) override
    {
        m_drawing = ReadDrawing(file);
        m_index.emplace(*m_drawing);
        // A drawing with nothing visible has no extents, and a default box takes their place.
        m_extents = VisibleExtents(*m_drawing).value_or(Extents{}).Plan();
    }

    void Paint(QPainter& painter, Vec2 size, Rgb background) override
    {
        if (m_index)
            PaintDrawing(painter, *m_index, ViewTransform::Fitting(m_extents, size), background);
    }

    std::unique_ptr<Database> m_drawing;
    std::optional<SpatialIndex> m_index;
    Rect m_extents;
};

class SlideViewer final : public PreviewControl {
public:
    SlideViewer() : PreviewControl(kFile, kBackColor, {{kKeepsProportions, true}, {kHasBorder, false}}) {}

private:
    static constexpr DISPID kFile = 1;
    static constexpr DISPID kBackColor = 2;
    static constexpr DISPID kKeepsProportions = 6;
    static constexpr DISPID kHasBorder = 7;
    // Smoothing each of a letter's many short lines by itself would blot the letter.
    static constexpr int kOversampling = 3;

    void Clear() override { m_slide = {}; }
    void Load(const CString& file) override { m_slide = ReadSlide(file); }

    void Paint(QPainter& painter, Vec2 size, Rgb background) override
    {
        if (!m_slide.marks.empty()) {
            // A cell of 100 by 80 is painted as 300 by 240 and then averaged down to 100 by 80.
            const QImage picture = Picture(size * kOversampling, background);
            painter.drawImage(0, 0,
                              picture.scaled(picture.size() / kOversampling, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation));
        }
        if (Property(kHasBorder).AsBool()) {
            painter.setPen(QColor(ColorOnBackground(kForegroundColor, background)));
            painter.setBrush(Qt::NoBrush);
            // The half-pixel inset centres a one-pixel pen on the outermost pixels: with a width
            // of 100 the sides lie at 0.5 and 99.5.
            painter.drawRect(QRectF(0.5, 0.5, size.x - 1, size.y - 1));
        }
    }

    // The slide's empty margins are left out, for a cell has little room.
    QImage Picture(Vec2 size, Rgb background) const
    {
        Rect content;
        for (const Slide::Mark& mark : m_slide.marks) {
            for (const Vec2 point : mark.points)
                content.Add(point);
        }
        // Stretch can divide by the width of the content, which would be zero for a single
        // vertical line if the box were not grown.
        const double stretch = Stretch(content.Grown(1).Size(), size);
        const auto stretched = [stretch](Vec2 point) { return Vec2{point.x * stretch, point.y}; };
        const ViewTransform view =
            ViewTransform::Fitting({stretched(content.min), stretched(content.max)}, size);

        QImage picture(QSizeF(size.x, size.y).toSize(), QImage::Format_RGB32);
        // The pixels of a new QImage are undefined until they are filled.
        picture.fill(QColor(background));
        QPainter painter(&picture);
        for (const Slide::Mark& mark : m_slide.marks) {
            QPolygonF points;
            for (const Vec2 point : mark.points) {
                const Vec2 pixel = view.ToPixel(stretched(point));
                points.append({pixel.x, pixel.y});
            }
            const QColor color(ColorOnBackground(mark.color, background));
            // Two pixels of the enlarged image come to about two thirds of a pixel in the cell.
            painter.setPen(QPen(color, kOversampling - 1));
            painter.setBrush(color);
            if (mark.filled)
                painter.drawPolygon(points);
            else
                painter.drawPolyline(points);
        }
        // The painter has to let go of the image before the image is returned.
        painter.end();
        return picture;
    }

    // The width of a dot over its height.
    double Stretch(Vec2 content, Vec2 size) const
    {
        // With an aspect of 1.333 and a highest dot of (639, 399) this gives 0.83, so a dot is
        // narrower than it is high.
        if (Property(kKeepsProportions).AsBool())
            return m_slide.aspect * m_slide.highestDot.y / m_slide.highestDot.x;
        // Gives the content the proportions of the cell: content of 100 by 50 in a square cell
        // gets the factor 0.5 and becomes 50 by 50.
        return size.x / size.y * content.y / content.x;
    }

    Slide m_slide;
};

} // namespace

PreviewClasses::PreviewClasses()
    : m_thumbnail("DWGTHUMBNAILLib.DwgThumbnail", [] { return std::make_shared<DrawingThumbnail>(); }),
      m_slide("Slide.Slide", [] { return std::make_shared<SlideViewer>(); })
{
}

} // namespace host
