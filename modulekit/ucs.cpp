#include "modulekit/ucs.h"

namespace {

constexpr resbuf kWorld{.restype = RTSHORT, .resval = {.rint = 0}};
constexpr resbuf kUcs{.restype = RTSHORT, .resval = {.rint = 1}};

resbuf PlaneOf(const sds_point& normal)
{
    return {.restype = RT3DPOINT, .resval = {.rpoint = normal}};
}

sds_point Convert(const sds_point& point, const resbuf& from, const resbuf& to, bool displacement)
{
    sds_point result = point;
    sds_trans(point, from, to, displacement, result);
    return result;
}

sds_matrix ToWorldMatrix(const resbuf& from)
{
    const sds_point x = Convert({1, 0, 0}, from, kWorld, true);
    const sds_point y = Convert({0, 1, 0}, from, kWorld, true);
    const sds_point z = Convert({0, 0, 1}, from, kWorld, true);
    const sds_point origin = Convert({}, from, kWorld, false);
    return {{{x.x, y.x, z.x, origin.x}, {x.y, y.y, z.y, origin.y}, {x.z, y.z, z.z, origin.z}, {0, 0, 0, 1}}};
}

sds_pixel PixelOf(const sds_point& point)
{
    sds_point onViewPlane;
    sds_pixel pixel;
    sds_ucs2rp(point, onViewPlane);
    sds_rp2pix(onViewPlane, pixel);
    return pixel;
}

} // namespace

sds_point UcsToWorld(const sds_point& point)
{
    return Convert(point, kUcs, kWorld, false);
}

sds_point WorldToUcs(const sds_point& point)
{
    return Convert(point, kWorld, kUcs, false);
}

sds_matrix UcsToWorldMatrix()
{
    return ToWorldMatrix(kUcs);
}

sds_matrix OcsToWorldMatrix(const sds_name& entity)
{
    return ToWorldMatrix({.restype = RTENAME, .resval = {.rlname = entity}});
}

sds_point OcsToWorld(const sds_point& point, const sds_point& normal)
{
    return Convert(point, PlaneOf(normal), kWorld, false);
}

sds_point WorldToOcs(const sds_point& point, const sds_point& normal)
{
    return Convert(point, kWorld, PlaneOf(normal), false);
}

bool DrawPreviewLine(const sds_point& from, const sds_point& to)
{
    const sds_window view = sds_getviewhwnd();
    return view && sds_drawpreviewline(view, PixelOf(from), PixelOf(to)) == RTNORM;
}
