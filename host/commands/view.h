// The part of the world's XY plane that the window shows.
#pragma once

#include "host/display/view_transform.h"
#include "host/include/sds_types.h"

namespace host {

struct View {
    Vec2 centre{210, 148.5};
    double height = 330; // in drawing units; the width follows from the window

    bool operator==(const View&) const = default;

    // The mapping to the pixels of a window of that width and height.
    ViewTransform In(sds_pixel size) const;

    // Shows the whole box with a small margin. An empty box changes nothing.
    void Fit(const Rect& box, sds_pixel size);
    // Magnifies by the factor, while `fixed` keeps its place in the window.
    void Zoom(double factor, Vec2 fixed);
};

} // namespace host
