// Paints a drawing, or some of its entities, with a QPainter.
#pragma once

#include "host/display/colors.h"
#include "host/display/rendering.h"
#include "host/display/spatial_index.h"

class QPainter;

namespace host {

struct PaintOptions {
    // Decides the foreground colour. Filling the background is left to the caller.
    Rgb background = 0;
    // Paints everything in this colour and a little wider.
    std::optional<Rgb> highlight{};
    // In world coordinates.
    Matrix transform{};
};

// `leaveOut` may name entities that the caller shows in another way.
void PaintDrawing(QPainter& painter, SpatialIndex& index, const ViewTransform& view, Rgb background,
                  const std::function<bool(const Object&)>& leaveOut = {});
// Passes over erased entities.
void PaintEntities(QPainter& painter, const Database& drawing, std::span<const Handle> entities,
                   const ViewTransform& view, const PaintOptions& options);

// All that the view shows of model space, in drawing order.
void RenderDrawing(SpatialIndex& index, const ViewTransform& view, Surface& surface);

} // namespace host
