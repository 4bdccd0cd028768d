// Turns shapes into the plain lines and polygons of one view, for a painter or a slide.
#pragma once

#include "host/display/shapes.h"
#include "host/display/view_transform.h"

namespace host {

// Coordinates are pixels, and never far outside the view.
class Surface {
public:
    enum class FillKind {
        solid,  // by the even-odd rule
        glyphs, // by the non-zero rule
        tint,   // stands for a pattern that is too fine to draw
        mask,   // by the even-odd rule, in the colour of the background
    };

    virtual ~Surface() = default;
    virtual void Stroke(std::span<const Vec2> points, const Pen& pen) = 0;
    virtual void Fill(const Loops& loops, FillKind kind, const Pen& pen) = 0;
    // By the even-odd rule, in the colours of the ramp, whose points are pixels too. A surface that cannot
    // show a ramp shows the blend of its colours.
    virtual void FillRamp(const Loops& loops, const Ramp& ramp, const Pen& pen);
};

// The work is bounded by what the view can show, however fine a linetype or pattern is.
void Render(const Shape& shape, const Pen& pen, const ViewTransform& view, Surface& surface);

} // namespace host
