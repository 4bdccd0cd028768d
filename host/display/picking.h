// What the user points at: picks, window selection and object snaps. Only what is visible counts.
#pragma once

#include "host/display/spatial_index.h"

namespace host {

struct Pick {
    const Object* entity = nullptr; // in model space
    // What was hit inside an INSERT or DIMENSION, be it an ATTRIB; for other entities the entity itself.
    const Object* innermost = nullptr;
    Matrix innermostToWorld;
    // The references whose blocks hold the innermost entity, innermost first.
    std::vector<const Object*> containers;
};

// The nearest entity within the aperture, a distance in drawing units.
std::optional<Pick> PickAt(SpatialIndex& index, const Vec3& point, double aperture);

enum class WindowKind {
    inside,   // "W"
    crossing, // "C"
};

// In drawing order. The corners are in the UCS, along whose axes the window lies.
std::vector<Handle> SelectByWindow(SpatialIndex& index, WindowKind kind, const Vec3& corner1,
                                   const Vec3& corner2, const Matrix& ucsToWorld = {});

// The values are the bits of OSMODE.
enum class SnapKind { end = 1, middle = 2, centre = 4 };

struct Snap {
    SnapKind kind;
    Vec3 point;
};

// The nearest such point within the aperture, or else the centre of an arc that passes there.
std::optional<Snap> SnapNear(SpatialIndex& index, const Vec3& point, double aperture, int osmode);

} // namespace host
