// A fixture with a new drawing, and short ways to fill it.
#pragma once

#include "host/drawing/blocks.h"

#include <gmock/gmock.h>

namespace host {

// Compares by distance, because turned and scaled points carry rounding errors.
MATCHER_P(IsNear, expected, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, expected) < 1e-9;
}

inline Record Line(const Vec3& from = {}, const Vec3& to = kXAxis)
{
    return {Type::Line, {{10, from}, {11, to}}};
}

inline Record Named(Type type, const char* name)
{
    return {type, {{code::kName, name}}};
}

// Drops the values, so that a test can state the order of the groups alone.
inline std::vector<int> CodesOf(const Groups& groups)
{
    std::vector<int> codes;
    for (const Group& group : groups)
        codes.push_back(group.code);
    return codes;
}

class DrawingTest : public testing::Test {
protected:
    // Without entities the block gets one line, so its FirstChild is not null. A name already in
    // use redefines that block.
    const Object& Define(const char* name, std::vector<Entity> entities = {Line()})
    {
        return DefineBlock(drawing, Named(Type::Block, name), std::move(entities));
    }

    Database drawing;
};

} // namespace host
