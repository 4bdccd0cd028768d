// A transform as an entity that lies in a plane sees it.
#pragma once

#include "host/drawing/group.h"

namespace host {

struct PlaneMap {
    PlaneMap(const Matrix& transform, const Vec3& oldNormal);

    double MapAngle(double angle) const;
    // How lengths along and across a direction are scaled; the second is negative under a mirror.
    std::pair<double, double> Stretch(double angle) const;
    // `local` for points whose height is held apart from them.
    Matrix AtElevation(double elevation) const { return local * Matrix::Translation({0, 0, elevation}); }

    Matrix world;
    Matrix local; // from the old object coordinates to the new ones
    Vec3 normal;
    bool mirrors;
    double scale;
    double turn;
};

Matrix WithoutTranslation(Matrix matrix);
// For the flat points of polylines and hatches.
Matrix WithinPlane(const Matrix& local);
void MapPoint(Group& group, const Matrix& matrix);

} // namespace host
