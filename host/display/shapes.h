// What entities are made of for the eye: the strokes, fills and glyphs of the display list, in plan view.
#pragma once

#include "host/display/lettering.h"

#include <cstdint>
#include <functional>
#include <variant>

namespace host {

// centre + u cos t + v sin t. It stays exact under the uneven scale of a block reference.
struct ConicArc {
    Vec2 centre;
    Vec2 u;
    Vec2 v;
    double start = 0;
    double sweep = 0; // negative when t falls

    Vec2 At(double t) const { return centre + u * std::cos(t) + v * std::sin(t); }
    double Radius() const { return std::max(u.Length(), v.Length()); }
    bool IsClosed() const;
    Rect Bounds() const;
    // Appends chords that stray at most `tolerance` from the arc within `focus`, and further elsewhere.
    void Flatten(double tolerance, const Rect& focus, Path& path) const;
};

// A single point is a dot.
struct Polyline {
    Path points;
    // Its inner points only approximate a curve, so nothing snaps to them,
    bool isCurve = false;
    // but to these: in a line that is curved only in parts, the points that are its own vertices,
    std::vector<std::size_t> vertices{};
    // and to the middles and centres of the arcs that it follows.
    std::vector<ConicArc> arcs{};
};

// A construction line through its base, or a ray from it: it has no end within any view.
struct EndlessLine {
    Vec2 base;
    Vec2 direction;
    bool bothWays = true;

    // The part of it that lies within the box, if any.
    std::optional<std::pair<Vec2, Vec2>> Within(const Rect& box) const;
};

// The width of a polyline: its two sides, point by point beside the centre line, whose dashes it takes.
// Where the centre stands still from one point to the next, the strip breaks off and begins anew.
struct Band {
    Path left;
    Path right;
    // What fills the outer side of a corner where the strip breaks off, by the point where it begins anew;
    // it shows where the line's dash does.
    std::vector<std::pair<std::size_t, Path>> joins{};

    Path Centre() const;
    // A loop for each unbroken stretch, then one for each join.
    Loops Outline() const;
};

// A colour that runs from `first` at one point to `second` at another, the same along each line across.
struct Ramp {
    Vec2 from;
    Vec2 to;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

// Filled by the even-odd rule.
struct Area {
    Loops loops;
    // Covers what was drawn before it in the colour of the background, as a wipeout does.
    bool masks = false;
    // In place of the pen's colour.
    std::optional<Ramp> ramp{};
};

// Parallel lines without end: base + n offset + t direction.
struct LineFamily {
    Vec2 base;
    Vec2 direction;
    Vec2 offset;
    // In units of t: a dash, a dot (0) or a gap (negative). None for unbroken lines.
    std::vector<double> dashes{};
};

using SegmentSink = std::function<void(Vec2 from, Vec2 to)>;

struct Hatching {
    Loops loops;
    std::vector<LineFamily> families;

    // Gives the pattern's lines within the box. False, and no line, when they lie closer than `finest` or
    // would take too long: the region then counts as filled.
    bool Expand(const Rect& box, double finest, const SegmentSink& sink) const;
};

struct PlacedText {
    Lettering lettering;
    Vec2 origin;
    Vec2 u;
    Vec2 v;

    Vec2 At(Vec2 local) const { return origin + u * local.x + v * local.y; }
    Path Corners() const;
};

// The figure of a POINT in the drawing's point style.
struct PointFigure {
    Vec2 at;
    // As PDMODE: 0 a dot, 1 nothing, 2 a plus, 3 a cross, 4 a tick upward; 32 adds a circle, 64 a square.
    int mode = 0;
    // As PDSIZE: in drawing units, or when it is not positive a share of the view's height, -5 being 5 %.
    double size = 0;

    // In drawing units, for a view that is so high.
    double SizeIn(double viewHeight) const;
};

using Shape = std::variant<Polyline, ConicArc, EndlessLine, Band, Area, Hatching, PlacedText, PointFigure>;

// How a shape looks, once BYLAYER and BYBLOCK are settled.
struct Pen {
    int color = 7;
    // 0xRRGGBB, shown in place of the index where a picture can show it.
    std::optional<std::uint32_t> trueColor{};
    int lineweight = 0; // hundredths of a millimetre
    // As in LineFamily, in units of `dashScale`.
    std::span<const double> dashes{};
    double dashScale = 1;
};

// Endless along the ways that an EndlessLine runs, so that it stays out of the extents.
Rect BoundsOf(const Shape& shape);

// Calls `sink` with the start and end of each dash that lies between `from` and `to`.
void ForEachDash(std::span<const double> dashes, double from, double to,
                 const std::function<void(double, double)>& sink);
double DashPeriod(std::span<const double> dashes);

// Makes a visitor of lambdas.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace host
