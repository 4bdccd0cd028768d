/*
 * Maps the shown part of the plane to window pixels, and changes that part to fit a box or to
 * magnify around a point, keeping the height between 1e-6 and 1e12 in both cases.
 */
#include "host/commands/view.h"

namespace host {
namespace {

constexpr double kLeastHeight = 1e-6;
constexpr double kGreatestHeight = 1e12;

Vec2 AtLeastOnePixel(sds_pixel size)
{
    // A window without area would otherwise make In divide by zero.
    return {std::max(1.0, 1.0 * size.x), std::max(1.0, 1.0 * size.y)};
}

} // namespace

ViewTransform View::In(sds_pixel size) const
{
    const Vec2 pixels = AtLeastOnePixel(size);
    return {centre, height / pixels.y, pixels};
}

void View::Fit(const Rect& box, sds_pixel size)
{
    if (box.IsEmpty() || !box.Centre().IsFinite())
        return;
    const ViewTransform fitting = ViewTransform::Fitting(box, AtLeastOnePixel(size));
    centre = fitting.centre;
    height = std::clamp(fitting.unitsPerPixel * fitting.size.y, kLeastHeight, kGreatestHeight);
}

void View::Zoom(double factor, Vec2 fixed)
{
    const double newHeight = std::clamp(height / factor, kLeastHeight, kGreatestHeight);
    // At factor 2 a centre 10 units from `fixed` moves to 5 units from it. The ratio uses the
    // clamped height, so at a limit the centre does not drift.
    centre = fixed + (centre - fixed) * (newHeight / height);
    height = newHeight;
}

} // namespace host
