// The one path from an entity to its shapes, which serves the view, picking, extents, slides and thumbnails.
#pragma once

#include "host/display/shapes.h"
#include "host/drawing/database.h"

namespace host {

// One item of the display list. It is valid only during the call that hands it over.
struct Primitive {
    Shape shape;
    Pen pen;
    // What the plan view leaves out: the range of Z.
    double lowest;
    double highest;
    // The innermost entity that it comes from, and the INSERTs and DIMENSIONs around that, outermost first.
    const Object& source;
    std::span<const Object* const> containers;
    const Matrix& sourceToWorld;
};

using PrimitiveSink = std::function<void(const Primitive&)>;

enum class Showing {
    visible,
    // The entity itself even when it is invisible or its layer is off, and what would then be seen in it.
    unhidden,
    // All that any setting of the layers could bring to light.
    everything,
};

// The work is bounded: a block that is nested or repeated beyond all reason is cut short.
void ListPrimitives(const Database& drawing, const Object& entity, const PrimitiveSink& sink,
                    Showing showing = Showing::visible, const Matrix& transform = {});

inline Vec2 InPlan(const Vec3& point)
{
    return {point.x, point.y};
}

inline Vec3 InSpace(Vec2 point, double z = 0)
{
    return {point.x, point.y, z};
}

} // namespace host
