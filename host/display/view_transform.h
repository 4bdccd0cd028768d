// Maps the world's XY plane to the pixels of a picture, which count from its upper left corner.
#pragma once

#include "host/display/plane.h"

namespace host {

struct ViewTransform {
    Vec2 centre;
    double unitsPerPixel = 1;
    Vec2 size; // in pixels

    bool operator==(const ViewTransform&) const = default;

    // Shows the whole box with a small margin.
    static ViewTransform Fitting(const Rect& box, Vec2 size)
    {
        constexpr double kMargin = 1.06;
        if (box.IsEmpty())
            return {{}, 1, size};
        const double scale = std::max(box.Size().x / size.x, box.Size().y / size.y) * kMargin;
        return {box.Centre(), scale > 0 && std::isfinite(scale) ? scale : 1, size};
    }

    Vec2 ToPixel(Vec2 world) const
    {
        return size * 0.5 + Vec2{world.x - centre.x, centre.y - world.y} * (1 / unitsPerPixel);
    }
    Vec2 ToWorld(Vec2 pixel) const
    {
        return centre + Vec2{pixel.x - size.x / 2, size.y / 2 - pixel.y} * unitsPerPixel;
    }
    Rect Shown() const { return Rect::Between(ToWorld({}), ToWorld(size)); }
};

} // namespace host
