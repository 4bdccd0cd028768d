// A drawing is read, measured, painted and written, and what was written is read again.

#include "host/formats/dxf.h"

#include "host/display/extents.h"
#include "host/display/painting.h"
#include "tests/fuzz/target.h"

#include <QImage>
#include <QPainter>

namespace {

using namespace host;

void Paint(const Database& drawing)
{
    QImage picture(96, 64, QImage::Format_RGB32);
    const Vec2 size{1.0 * picture.width(), 1.0 * picture.height()};
    const Rect extents = VisibleExtents(drawing).value_or(Extents{}).Plan();
    SpatialIndex index(drawing);
    QPainter painter(&picture);
    // The second view is a close one, in which dashes, patterns and letters are large enough to be drawn.
    for (const ViewTransform& view :
         {ViewTransform::Fitting(extents, size), ViewTransform{{4, 3}, 0.1, size}})
        PaintDrawing(painter, index, view, 0);
}

} // namespace

void Fuzz(std::string_view bytes)
{
    std::unique_ptr<Database> drawing;
    try {
        drawing = ParseDxf(bytes, "input");
    } catch (const DrawingError&) {
        return;
    }
    Paint(*drawing);
    ParseDxf(PrintDxf(*drawing), "saved");
}
