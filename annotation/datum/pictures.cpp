/*
 * Paints the preview of one symbol style. StylePicture returns a closure that fills the ground in
 * pixels and then maps a 100-unit square onto the control; DrawSymbol works only within that
 * square, drawing the edge, the stem or arrow, the head and the labels in turn. The helpers share
 * one painter, so a pen, brush or font that one leaves behind reaches the next.
 */
#include "annotation/datum/pictures.h"

#include <QPainter>

#include <algorithm>

namespace {

// The pictures are drawn in a square of this size, standing on a part's edge.
constexpr double kSize = 100;
constexpr double kMiddle = kSize / 2;
constexpr double kEdge = 90;

void DrawLabel(QPainter& painter, const QString& text, double y, int pixels)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    // The box is as large as the whole square and centred on y, so AlignCenter puts the middle of
    // the text at (50, y).
    painter.setFont(font);
    painter.drawText(QRectF(0, y - kMiddle, kSize, kSize), Qt::AlignCenter, text);
}

void DrawStem(QPainter& painter, double top)
{
    constexpr double kDatumLine = kEdge - 9;
    painter.drawLine(QLineF(kMiddle, top, kMiddle, kDatumLine));
    painter.fillRect(QRectF(kMiddle - 19, kDatumLine - 2, 38, 5), Qt::black);
}

void DrawArrow(QPainter& painter, double top)
{
    const QPointF head[] = {{kMiddle, kEdge - 2}, {kMiddle - 3, kEdge - 18}, {kMiddle + 3, kEdge - 18}};
    painter.drawLine(QLineF(kMiddle, top, kMiddle, kEdge));
    painter.setBrush(Qt::black);
    painter.drawPolygon(head, 3);
    // The head's circle is drawn after the arrow and has to stay hollow.
    painter.setBrush(Qt::NoBrush);
}

void DrawSymbol(QPainter& painter, DatumStyle style)
{
    const double radius = style == DatumStyle::Target ? 27 : 19;
    // The head's top stays at y = 8 for both sizes: radius 27 gives centre 35 and bottom 62,
    // radius 19 gives 27 and 46.
    const QPointF centre(kMiddle, 8 + radius);
    const double bottom = centre.y() + radius;
    const auto drawAcross = [&](double y) {
        painter.drawLine(QLineF(kMiddle - radius, y, kMiddle + radius, y));
    };

    painter.drawLine(QLineF(10, kEdge, kSize - 10, kEdge));
    if (style == DatumStyle::OnDatumLine)
        DrawStem(painter, bottom);
    else
        DrawArrow(painter, bottom);

    if (style == DatumStyle::LetterAtBar)
        drawAcross(bottom);
    else
        painter.drawEllipse(centre, radius, radius);

    if (style == DatumStyle::Target) {
        drawAcross(centre.y());
        DrawLabel(painter, "Φ4", centre.y() - 12, 19);
        DrawLabel(painter, "A1", centre.y() + 12, 19);
    } else {
        DrawLabel(painter, "A", centre.y(), 27);
    }
}

} // namespace

Painter StylePicture(DatumStyle style, bool isSelected)
{
    return [style, isSelected](QPainter& painter, int width, int height) {
        const double side = std::min(width, height);
        painter.fillRect(0, 0, width, height, isSelected ? QColor(255, 150, 140) : QColor(190, 230, 190));
        painter.setRenderHint(QPainter::Antialiasing);
        // A control of 120 by 80 gives side 80, offset (20, 0) and scale 0.8. The shift comes
        // before the scaling because it is in pixels.
        painter.translate((width - side) / 2, (height - side) / 2);
        painter.scale(side / kSize, side / kSize);
        painter.setPen(QPen(Qt::black, 2));
        DrawSymbol(painter, style);
    };
}
