// A drawing is read, measured, painted and written, and what was written is read again. Then it is changed,
// or inserted into another one, and that too can be saved and opened.

#include "host/formats/dxf.h"

#include "host/display/extents.h"
#include "host/display/painting.h"
#include "host/display/picking.h"
#include "host/display/regeneration.h"
#include "host/drawing/transfer.h"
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
    PickAt(index, {4, 3, 0}, 1);
    SnapNear(index, {4, 3, 0}, 1, ~0);
}

std::vector<Handle> EntitiesOf(const Database& drawing)
{
    std::vector<Handle> entities;
    for (const Object& entity : drawing.ModelSpace().Children())
        entities.push_back(entity.GetHandle());
    return entities;
}

void SaveAndOpen(const Database& drawing)
{
    const auto opened = ParseDxf(PrintDxf(drawing), "saved");
    Require(EntitiesOf(*opened) == EntitiesOf(drawing), "saving keeps every entity");
}

void SaveAndOpenAfter(const Database& drawing, const std::function<void()>& change)
{
    try {
        change();
    } catch (const DrawingError&) {
        return;
    }
    SaveAndOpen(drawing);
}

void Turn(Database& drawing)
{
    const std::vector<Handle> entities = EntitiesOf(drawing);
    TransformAndRemeasure(drawing, entities, Matrix::Rotation(1));
    for (const Handle entity : entities)
        Regenerate(drawing, *drawing.Find(entity));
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
    SaveAndOpen(*drawing);

    if (bytes.size() % 2 == 0) {
        SaveAndOpenAfter(*drawing, [&] { Turn(*drawing); });
    } else {
        Database other;
        SaveAndOpenAfter(other, [&] { ImportAsBlock(other, *drawing, "inserted"); });
    }
}
