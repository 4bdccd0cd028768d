// A drawing to put entities into, and ways to look at what they show.
#pragma once

#include "host/display/extents.h"
#include "host/drawing/blocks.h"

#include <gmock/gmock.h>

namespace host {

// Gives the display tests a fixture with a fresh drawing, short builders for the records they put
// into it, and matchers that compare points and boxes to within 1e-6. A test builds a Record,
// hands it to the fixture and checks what the display code makes of it. gtest finds PrintTo by
// argument-dependent lookup, so a failed match prints coordinates.
inline void PrintTo(const Vec2& point, std::ostream* out)
{
    *out << point.x << ',' << point.y;
}

inline void PrintTo(const Rect& box, std::ostream* out)
{
    *out << box.min.x << ',' << box.min.y << " to " << box.max.x << ',' << box.max.y;
}

MATCHER_P2(IsAt, x, y, "")
{
    return std::abs(arg.x - x) < 1e-6 && std::abs(arg.y - y) < 1e-6;
}

MATCHER_P4(IsBox, left, bottom, right, top, "")
{
    return testing::Value(arg.min, IsAt(left, bottom)) && testing::Value(arg.max, IsAt(right, top));
}

inline Vec3 At(double x, double y)
{
    return {x, y, 0};
}

inline Record Line(double x1, double y1, double x2, double y2)
{
    return {Type::Line, {{10, At(x1, y1)}, {11, At(x2, y2)}}};
}

inline Record Circle(double x, double y, double radius)
{
    return {Type::Circle, {{10, At(x, y)}, {40, radius}}};
}

inline Record Insert(const char* block, double x, double y, double scale = 1)
{
    return {Type::Insert, {{2, block}, {10, At(x, y)}, {41, scale}, {42, scale}}};
}

// A square from the origin, with horizontal lines that far apart.
inline Record HatchedSquare(double side, double spacing)
{
    // The order counts, since codes such as 10 recur with another meaning. The base point lies
    // half a spacing up: side 20 and spacing 10 give lines at y = 5 and y = 15.
    return {Type::Hatch,
            {{10, At(0, 0)},
             {2, "LINES"},
             {70, 0},
             {91, 1},
             {92, 2},
             {72, 0},
             {73, 1},
             {93, 4},
             {10, At(0, 0)},
             {10, At(side, 0)},
             {10, At(side, side)},
             {10, At(0, side)},
             {97, 0},
             {75, 0},
             {76, 1},
             {78, 1},
             {53, 0},
             {43, 0},
             {44, spacing / 2},
             {45, 0},
             {46, spacing},
             {79, 0},
             {98, 0}}};
}

class DisplayTest : public testing::Test {
protected:
    const Object& Add(Entity entity) { return drawing.AddEntity(std::move(entity)); }

    const Object& Define(const char* name, std::vector<Entity> entities)
    {
        return DefineBlock(drawing, {Type::Block, {{2, name}}}, std::move(entities));
    }

    const Object& AddLayer(const char* name, Groups groups)
    {
        return drawing.AddTableRecord(Record(Type::Layer, std::move(groups)).Set(2, name));
    }

    // Plan() drops the height. value() throws for an entity without extents, so such a test fails
    // here.
    Rect BoxOf(const Object& entity) { return ExtentsOf(drawing, entity).value().Plan(); }

    Database drawing;
};

} // namespace host
