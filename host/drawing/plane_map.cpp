/*
 * Works out what a transform does to an entity stored in the coordinates of its own plane. The
 * constructor derives the new normal and the matrix between the old and new plane coordinates, and
 * MapAngle() and Stretch() answer from these.
 */
#include "host/drawing/plane_map.h"

namespace host {

PlaneMap::PlaneMap(const Matrix& transform, const Vec3& oldNormal) : world(transform), normal(oldNormal)
{
    const Matrix moved = world * OcsToWorld(oldNormal);
    const Vec3 turned = Normalized(Cross(moved.xAxis, moved.yAxis));
    // A mirror within the plane leaves the normal as it is.
    if (Length(Cross(turned, Normalized(oldNormal))) > 1e-12)
        normal = turned;
    local = WorldToOcs(normal) * moved;
    const double area = Cross(local.xAxis, local.yAxis).z;
    // Since the normal is kept under a mirror within the plane, the mirror shows up here: axes
    // (-1, 0) and (0, 1) give an area of -1.
    mirrors = area < 0;
    scale = local.ScalesEvenly() ? Length(local.xAxis) : std::sqrt(std::abs(area));
    turn = AngleOf(local.xAxis);
}

double PlaneMap::MapAngle(double angle) const
{
    if (!local.ScalesEvenly())
        return AngleOf(local.MapVector(Direction(angle)));
    // With a mirror and a turn of 180 degrees, 30 degrees becomes 150. An angle that nothing
    // changes is returned as stored, not normalized.
    return turn == 0 && !mirrors ? angle : NormalizedAngle(mirrors ? turn - angle : turn + angle);
}

std::pair<double, double> PlaneMap::Stretch(double angle) const
{
    if (local.ScalesEvenly())
        return {scale, mirrors ? -scale : scale};
    const double along = Length(local.MapVector(Direction(angle)));
    // Area over length gives the stretch across: scales 2 and 3 at angle 0 give 2 and 6 / 2 = 3.
    return {along, Cross(local.xAxis, local.yAxis).z / along};
}

Matrix WithoutTranslation(Matrix matrix)
{
    matrix.origin = {};
    return matrix;
}

Matrix WithinPlane(const Matrix& local)
{
    const auto flat = [](const Vec3& v) { return Vec3{v.x, v.y, 0}; };
    return {flat(local.xAxis), flat(local.yAxis), {}, flat(local.origin)};
}

void MapPoint(Group& group, const Matrix& matrix)
{
    const Vec3 point = matrix.MapPoint(group.value.Point());
    group.value = point;
    group.flat = group.flat && point.z == 0;
}

} // namespace host
