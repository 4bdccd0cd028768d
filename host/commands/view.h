// The part of the world's XY plane that the window shows.
#pragma once

#include "host/include/sds_types.h"

namespace host {

struct View {
    sds_point centre{210, 148.5, 0};
    double height = 330; // in drawing units; the width follows from the window

    bool operator==(const View&) const = default;

    // `size` is the width and height of the view; pixels count from its upper left corner.
    double UnitsPerPixel(sds_pixel size) const;
    sds_pixel ToPixel(const sds_point& world, sds_pixel size) const;
    sds_point ToWorld(sds_pixel pixel, sds_pixel size) const;

    // Shows the whole box with a small margin.
    void Fit(const sds_point& lowerLeft, const sds_point& upperRight, sds_pixel size);
    // Magnifies by the factor, while `fixed` keeps its place in the window.
    void Zoom(double factor, const sds_point& fixed);
};

} // namespace host
