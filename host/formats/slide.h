// Slides (.sld): a view of a drawing as coloured lines and polygons; and libraries of them (.slb).
#pragma once

#include "host/display/spatial_index.h"
#include "host/display/view_transform.h"

namespace host {

// Coordinates are whole dots from the lower left corner.
struct Slide {
    struct Mark {
        int color;
        bool filled;
        // The ends of a line, or the corners of a filled polygon.
        Path points;

        bool operator==(const Mark&) const = default;
    };

    Vec2 highestDot;
    // The picture's width over its height. The dots of a slide from elsewhere need not be square.
    double aspect = 1;
    std::vector<Mark> marks;
};

Slide MakeSlide(SpatialIndex& index, const ViewTransform& view);
std::string PrintSlide(const Slide& slide);

// These throw DrawingError for what is missing or damaged.
Slide ParseSlide(std::string_view bytes);
// `name` is the path of a slide, or that of a library followed by a slide's name in parentheses.
Slide ReadSlide(std::string_view name);

} // namespace host
