// Between the values of the programming interface and the host's own: names, sets, points and matrices.
#pragma once

#include "host/drawing/database.h"
#include "host/drawing/selection_set.h"
#include "host/include/sds_types.h"

namespace host {

// The name of an object of the current drawing; all zero for an unknown handle.
sds_name NameOf(const Object& object);
sds_name NameOf(Handle handle);
// Null unless the name is that of an object of the current drawing.
const Object* ObjectNamed(const sds_name& name);
const Object* ObjectNamedEvenErased(const sds_name& name);

// Keeps a set of the current drawing until sds_ssfree.
sds_name NewSet(SelectionSet members);
// Null unless the name is that of a set of the current drawing. Its members may be erased.
SelectionSet* SetNamed(const sds_name& name);
// Also for a set of another drawing, open or not. False when there is no such set.
bool FreeSet(const sds_name& name);

// For tests, to see that a module releases what it obtains.
std::size_t LiveSetCount();
std::size_t LiveResbufCount();

inline Vec3 ToVec3(const sds_point& p)
{
    return {p.x, p.y, p.z};
}

inline sds_point ToSdsPoint(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

Matrix ToMatrix(const sds_matrix& rows);
sds_matrix ToSdsMatrix(const Matrix& matrix);

} // namespace host
