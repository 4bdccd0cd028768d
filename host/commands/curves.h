// Lines, arcs, circles and polylines as chains of straight and circular spans in a plane.
#pragma once

#include "host/display/display_list.h"
#include "host/drawing/record.h"

namespace host {

constexpr int kClosedPolyline = 1; // a bit of group 70

// Its parameter runs evenly from 0 at its start to 1 at its end.
struct Span {
    Vec2 from;
    Vec2 to;
    Vec2 centre = {};
    double sweep = 0; // counter-clockwise; 0 for a straight span

    static Span Arc(Vec2 centre, double radius, double startAngle, double sweep);
    static Span Bulged(Vec2 from, Vec2 to, double bulge);
    // Nothing when the points lie on one line.
    static std::optional<Span> Through(Vec2 from, Vec2 between, Vec2 to);

    bool IsStraight() const { return sweep == 0; }
    double Radius() const { return (from - centre).Length(); }
    Vec2 At(double parameter) const;
    // That of the nearest point of its whole line or circle, so it may lie outside 0 to 1.
    double ParameterOf(Vec2 point) const;
};

// Where the whole lines or circles of the two meet.
std::vector<Vec2> CrossingsOf(const Span& a, const Span& b);

// The spans of a LINE, ARC, CIRCLE or LWPOLYLINE in its own coordinate system; none for anything else.
std::vector<Span> SpansOf(const Record& entity);
// The same in the world's plan view, where an arc of a tilted plane is missing, and so all spans are.
std::vector<Span> PlanSpansOf(const Record& entity);

// The groups of an ARC along the span.
Groups ArcGroups(const Span& span, double elevation);

} // namespace host
