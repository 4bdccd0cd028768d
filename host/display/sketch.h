// Where an entity's shapes go: it takes them in the entity's own coordinates and passes them on in the
// world's.
#pragma once

#include "host/display/display_list.h"

namespace host {

class Sketch {
public:
    // A shape, its range of Z, and its colour if that is not the entity's.
    using Sink = std::function<void(Shape&&, double lowest, double highest, std::optional<int> color)>;

    Sketch(const Sink& sink, const Matrix& toWorld) : m_sink(sink), m_toWorld(toWorld) {}

    // The same sketch, for coordinates that `frame` maps to this one's.
    Sketch In(const Matrix& frame) const { return {m_sink, m_toWorld * frame}; }
    // For the object coordinate system of the entity, at that elevation.
    Sketch InPlaneOf(const Record& entity, double elevation = 0) const;

    // A shape of the XY plane.
    void Add(Shape shape, std::optional<int> color = {}) const;
    void AddPath(std::span<const Vec3> points, bool isCurve = false) const;

private:
    const Sink& m_sink;
    Matrix m_toWorld;
};

// The arc of a polyline's segment, or nothing when that is straight.
std::optional<ConicArc> BulgeArc(Vec2 from, Vec2 to, double bulge);
// Counter-clockwise; equal angles give a full turn.
double SweepBetween(double start, double end);

void SketchPolyline(const Sketch& sketch, const Object& polyline);
void SketchLwPolyline(const Sketch& sketch, const Record& polyline);
void SketchHatch(const Sketch& sketch, const Record& hatch);
// Every type that is not made of other entities. An ATTDEF shows its tag unless it is in a block; an MTEXT
// in a dimension is set as the dimension's text.
void SketchEntity(const Sketch& sketch, const Database& drawing, const Record& entity, bool inBlock,
                  bool inDimension = false);

} // namespace host
