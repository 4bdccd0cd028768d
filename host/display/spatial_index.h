// Finds the entities of model space by their place.
#pragma once

#include "host/display/plane.h"
#include "host/drawing/database.h"

#include <memory>

namespace host {

// Costs nothing until it is first asked, and then follows the changes of the drawing, which must outlive it.
class SpatialIndex {
public:
    explicit SpatialIndex(const Database& drawing);
    ~SpatialIndex();

    const Database& Drawing() const { return m_drawing; }
    // The main entities, hidden ones too, whose boxes meet this one, in drawing order.
    std::vector<const Object*> Near(const Rect& box);
    // Those whose boxes lie within reach of the point, with the distance of the box, nearest first.
    std::vector<std::pair<double, const Object*>> ByDistance(Vec2 point, double reach);

private:
    class Tree;

    const Database& m_drawing;
    std::unique_ptr<Tree> m_tree;
};

} // namespace host
