// An object's name is its index plus one and its drawing's serial number; a set's is a number of its own and
// the serial number negated. Neither is ever given out twice.
#include "host/sds/names.h"

#include "host/sds/status.h"

#include <map>

namespace host {
namespace {

std::map<sds_name, SelectionSet>& Sets()
{
    // One table for the sets of all drawings; the serial number in the name tells them apart.
    static std::map<sds_name, SelectionSet> sets;
    return sets;
}

} // namespace

sds_name NameOf(const Object& object)
{
    // Adding one keeps 0 free, so a zeroed name stands for no object. The first object of a
    // drawing with serial 3 is {1, 3}.
    return {{static_cast<std::int32_t>(object.Index() + 1), CurrentDrawing().Serial()}};
}

// Erased objects get their name too. An unknown handle gives the zeroed name, which ObjectNamed
// refuses.
sds_name NameOf(Handle handle)
{
    const Object* object = CurrentDrawing().FindEvenErased(handle);
    return object ? NameOf(*object) : sds_name{};
}

const Object* ObjectNamed(const sds_name& name)
{
    const Object* object = ObjectNamedEvenErased(name);
    return object && !object->IsErased() ? object : nullptr;
}

const Object* ObjectNamedEvenErased(const sds_name& name)
{
    const auto [number, serial] = name.words;
    const Database& drawing = CurrentDrawing();
    // A name kept from another drawing fails on the serial number, even if its index exists here.
    return serial == drawing.Serial() && number > 0 ? drawing.AtIndex(static_cast<std::size_t>(number - 1))
                                                    : nullptr;
}

sds_name NewSet(SelectionSet members)
{
    // Counts on over all drawings and is not lowered when a set is freed.
    static std::int32_t lastNumber = 0;
    const sds_name name{{++lastNumber, -CurrentDrawing().Serial()}};
    Sets().emplace(name, std::move(members));
    return name;
}

SelectionSet* SetNamed(const sds_name& name)
{
    const auto found = Sets().find(name);
    // A set of another drawing stays in the table but cannot be reached while this one is current.
    // The pointer holds until the set is freed, for a std::map does not move its elements.
    return found != Sets().end() && name.words[1] == -CurrentDrawing().Serial() ? &found->second : nullptr;
}

bool FreeSet(const sds_name& name)
{
    // Looks only at the name, so a set can be freed while another drawing is current.
    return Sets().erase(name) != 0;
}

std::size_t LiveSetCount()
{
    return Sets().size();
}

Matrix ToMatrix(const sds_matrix& rows)
{
    // The rows hold x, y and z, so each axis is read down a column and the origin is the fourth.
    // The last row is not read.
    const auto column = [&](std::size_t index) {
        return Vec3{rows[0][index], rows[1][index], rows[2][index]};
    };
    return {column(0), column(1), column(2), column(3)};
}

sds_matrix ToSdsMatrix(const Matrix& matrix)
{
    const auto row = [&](double Vec3::*part) {
        return std::array{matrix.xAxis.*part, matrix.yAxis.*part, matrix.zAxis.*part, matrix.origin.*part};
    };
    return {row(&Vec3::x), row(&Vec3::y), row(&Vec3::z), std::array{0.0, 0.0, 0.0, 1.0}};
}

} // namespace host
