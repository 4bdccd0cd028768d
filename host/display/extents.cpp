#include "host/display/extents.h"

namespace host {
namespace {

void IncludeEntity(std::optional<Extents>& extents, const Database& drawing, const Object& entity,
                   Showing showing)
{
    const auto include = [&extents](const Primitive& primitive) {
        const Rect box = BoundsOf(primitive.shape);
        const Extents more{InSpace(box.min, primitive.lowest), InSpace(box.max, primitive.highest)};
        if (IsFinite(more.min) && IsFinite(more.max))
            Include(extents, more);
    };
    ListPrimitives(drawing, entity, include, showing);
}

} // namespace

void Include(std::optional<Extents>& extents, const std::optional<Extents>& more)
{
    if (!extents) {
        extents = more;
    } else if (more) {
        for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
            extents->min.*axis = std::min(extents->min.*axis, more->min.*axis);
            extents->max.*axis = std::max(extents->max.*axis, more->max.*axis);
        }
    }
}

std::optional<Extents> ExtentsOf(const Database& drawing, const Object& entity)
{
    std::optional<Extents> extents;
    IncludeEntity(extents, drawing, entity, Showing::unhidden);
    if (!extents && IsEntity(entity.type) && entity.Get(10).Holds<Vec3>())
        return Extents{entity.Point(10), entity.Point(10)};
    return extents;
}

std::optional<Extents> VisibleExtents(const Database& drawing)
{
    // Zooming to the extents and saving ask for them in turn, often of a drawing that has not changed.
    struct Known {
        std::int32_t serial = 0;
        std::uint64_t revision = 0;
        std::optional<Extents> extents;
    };
    static Known known;
    if (known.serial == drawing.Serial() && known.revision == drawing.Revision())
        return known.extents;
    std::optional<Extents> extents;
    for (const Object& entity : drawing.ModelSpace().Children())
        IncludeEntity(extents, drawing, entity, Showing::visible);
    known = {drawing.Serial(), drawing.Revision(), extents};
    return extents;
}

} // namespace host
