/*
 * Measures and clips segments and closed paths in a plane, and tells whether a point lies in a
 * region. Loops are stored without repeating their first point, so the edges wrap round from the
 * last one.
 */
#include "host/display/plane.h"

namespace host {
namespace {

// Keeps the part of the loop where `inward` . point >= limit.
Path ClipToHalfPlane(const Path& loop, Vec2 inward, double limit)
{
    Path kept;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 from = loop[i];
        const Vec2 to = loop[(i + 1) % loop.size()];
        const double fromDepth = inward.Dot(from) - limit;
        const double toDepth = inward.Dot(to) - limit;
        if (fromDepth >= 0)
            kept.push_back(from);
        // The depths have opposite signs here, so the divisor is never 0. Depths of 3 and -1 put
        // the crossing at 3/4 of the edge.
        if ((fromDepth >= 0) != (toDepth >= 0))
            kept.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

} // namespace

Rect Rect::Of(std::span<const Vec2> points)
{
    Rect box;
    for (const Vec2 point : points)
        box.Add(point);
    return box;
}

double DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    const double square = along.Dot(along);
    // Clamping makes the nearer end count beyond the segment: from (0, 0) to (10, 0), the point
    // (13, 4) is 5 away. A segment of no length counts as its first point.
    const double fraction = square > 0 ? std::clamp((point - from).Dot(along) / square, 0.0, 1.0) : 0.0;
    return (from + along * fraction - point).Length();
}

std::optional<std::pair<double, double>> ClipSegment(Vec2 from, Vec2 to, const Rect& box)
{
    if (!(to - from).IsFinite() || !box.Overlaps(Rect::Between(from, to)))
        return std::nullopt;
    double first = 0;
    double last = 1;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const double run = to.*axis - from.*axis;
        // The overlap test above has already placed this coordinate within the box.
        if (run == 0)
            continue;
        const double atMin = (box.min.*axis - from.*axis) / run;
        const double atMax = (box.max.*axis - from.*axis) / run;
        first = std::max(first, std::min(atMin, atMax));
        last = std::min(last, std::max(atMin, atMax));
    }
    // A segment can pass a corner although the boxes overlap: from (0, 3) to (3, 0), the unit
    // square gives 2/3 and 1/3.
    if (first > last)
        return std::nullopt;
    return std::pair{first, last};
}

Path ClipLoop(Path loop, const Rect& box)
{
    if (box.Holds(Rect::Of(loop)))
        return loop;
    loop = ClipToHalfPlane(loop, {1, 0}, box.min.x);
    loop = ClipToHalfPlane(loop, {0, 1}, box.min.y);
    loop = ClipToHalfPlane(loop, {-1, 0}, -box.max.x);
    return ClipToHalfPlane(loop, {0, -1}, -box.max.y);
}

bool Encloses(std::span<const Path> loops, Vec2 point)
{
    bool inside = false;
    for (const Path& loop : loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Vec2 from = loop[i];
            const Vec2 to = loop[(i + 1) % loop.size()];
            // Counts edges to the right of the point. Including just one end's height counts a
            // shared vertex once and skips level edges, which would divide by zero.
            if ((from.y > point.y) != (to.y > point.y) &&
                point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
                inside = !inside;
        }
    }
    return inside;
}

} // namespace host
