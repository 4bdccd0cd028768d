/*
 * Paints the dialog's symbols and its sample leader. The line pictures call UseGrid first and then
 * draw in units of a 32 by 32 grid, so that they fill an area of whatever size.
 */
#include "annotation/chamfer/dialog_pictures.h"

#include <QPainter>

namespace {

constexpr double kGrid = 32;

// From here on the area is kGrid units each way.
void UseGrid(QPainter& painter, int width, int height, double penWidth)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // This scales the pens too: on an area of 64 by 64 pixels, a pen of 2 draws 4 pixels thick.
    painter.scale(width / kGrid, height / kGrid);
    painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

void PaintBlank(QPainter&, int, int) {}

void PaintLetterC(QPainter& painter, int width, int height)
{
    constexpr int kDegree = 16; // the unit of QPainter's angles
    UseGrid(painter, width, height, 2.2);
    // Runs anticlockwise from 50° to 310°, which leaves the C open to the right.
    painter.drawArc(QRectF(9, 7, 16, 18), 50 * kDegree, 260 * kDegree);
}

void PaintTimesSign(QPainter& painter, int width, int height)
{
    UseGrid(painter, width, height, 2.2);
    painter.drawLine(10, 10, 22, 22);
    painter.drawLine(10, 22, 22, 10);
}

void PaintDegreeSign(QPainter& painter, int width, int height)
{
    UseGrid(painter, width, height, 2);
    painter.drawEllipse(QPointF(12, 10), 4, 4);
}

void PaintLeader(QPainter& painter, int width, int height)
{
    UseGrid(painter, width, height, 1);
    painter.drawLine(QLineF(12, 20.5, kGrid, 0.5));

    const QPointF corner[] = {{4, 32}, {4, 28.5}, {12, 20.5}, {30, 20.5}};
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(corner, std::size(corner));
}

void PaintShelf(QPainter& painter, int width, int height)
{
    // Fills the area without the grid, in which a line would become thinner with the picture's
    // small height.
    painter.fillRect(0, 0, width, height, Qt::black);
}
