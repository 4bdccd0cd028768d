// Points and boxes in a plane: that of the view, of a text or of the screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace host {

struct Vec2 {
    double x = 0;
    double y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(double factor) const { return {x * factor, y * factor}; }

    double Dot(Vec2 other) const { return x * other.x + y * other.y; }
    double Cross(Vec2 other) const { return x * other.y - y * other.x; }
    double Length() const { return std::sqrt(Dot(*this)); }
    double Angle() const { return std::atan2(y, x); }
    // A quarter turn counter-clockwise.
    Vec2 Left() const { return {-y, x}; }
    // The X axis when there is no direction.
    Vec2 Unit() const { return Length() > 0 ? *this * (1 / Length()) : Vec2{1, 0}; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    static Vec2 Direction(double angle) { return {std::cos(angle), std::sin(angle)}; }
};

using Path = std::vector<Vec2>;
// Closed paths that bound a filled region.
using Loops = std::vector<Path>;

// Empty until a point is added.
struct Rect {
    Vec2 min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Vec2 max = -min;

    static Rect Between(Vec2 a, Vec2 b)
    {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    static Rect Around(Vec2 centre, double reach) { return Rect{centre, centre}.Grown(reach); }
    static Rect Of(std::span<const Vec2> points);
    static Rect Everywhere() { return {Rect().max, Rect().min}; }

    bool IsEmpty() const { return !(min.x <= max.x && min.y <= max.y); }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5; }
    Rect Grown(double margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    Path Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

    void Add(Vec2 point)
    {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    bool Holds(Vec2 point) const { return Overlaps({point, point}); }
    bool Holds(const Rect& other) const { return Holds(other.min) && Holds(other.max); }
    bool Overlaps(const Rect& other) const
    {
        return other.min.x <= max.x && min.x <= other.max.x && other.min.y <= max.y && min.y <= other.max.y;
    }
};

double DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
// The part of a segment that lies in the box, as two fractions of its length.
std::optional<std::pair<double, double>> ClipSegment(Vec2 from, Vec2 to, const Rect& box);
// The part of a closed path that lies in the box.
Path ClipLoop(Path loop, const Rect& box);
// By the even-odd rule.
bool Encloses(std::span<const Path> loops, Vec2 point);

} // namespace host
