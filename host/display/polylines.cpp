#include "host/display/sketch.h"

namespace host {
namespace {

// Flags (70) of a polyline
constexpr int kClosed = 1;
constexpr int kSpatial = 8;
constexpr int kMesh = 16;
constexpr int kFaceMesh = 64;
// Flag (70) of a VERTEX that only steers a spline
constexpr int kFrameVertex = 16;

constexpr int kStepsOfWideArc = 48;
constexpr double kLongestMitre = 4; // in half widths

struct Segment {
    Vec2 from;
    Vec2 to;
    std::optional<ConicArc> arc;
    double startWidth;
    double endWidth;

    Vec2 At(double fraction) const
    {
        return arc ? arc->At(arc->start + arc->sweep * fraction) : from + (to - from) * fraction;
    }
    Vec2 Heading(double fraction) const
    {
        return (arc ? (At(fraction) - arc->centre).Left() * arc->sweep : to - from).Unit();
    }
};

Area BandOf(const Segment& segment)
{
    const int steps = segment.arc ? kStepsOfWideArc : 1;
    Path loop(2 * steps + 2);
    for (int i = 0; i <= steps; ++i) {
        const double fraction = static_cast<double>(i) / steps;
        const Vec2 side = segment.Heading(fraction).Left() *
                          (std::lerp(segment.startWidth, segment.endWidth, fraction) / 2);
        loop[i] = segment.At(fraction) + side;
        loop[loop.size() - 1 - i] = segment.At(fraction) - side;
    }
    return {{std::move(loop)}};
}

// Fills the notch on the outer side of a corner.
void AddMitre(const Sketch& sketch, const Segment& before, const Segment& after)
{
    const double turn = before.Heading(1).Cross(after.Heading(0));
    if (std::abs(turn) < 1e-6 || after.startWidth <= 0 || before.endWidth != after.startWidth)
        return;
    const double outward = std::copysign(after.startWidth / 2, -turn);
    const Vec2 first = before.Heading(1).Left();
    const Vec2 second = after.Heading(0).Left();
    Vec2 tip = (first + second) * (1 / (1 + first.Dot(second)));
    if (!(tip.Length() < kLongestMitre))
        tip = first;
    const Vec2 corner = after.from;
    sketch.Add(Area{{{corner, corner + first * outward, corner + tip * outward, corner + second * outward}}});
}

void SketchVertices(const Sketch& sketch, std::span<const PolylineVertex> vertices, bool closed)
{
    std::vector<Segment> segments;
    for (std::size_t i = 0; i + (closed ? 0 : 1) < vertices.size(); ++i) {
        const Vec2 from = InPlan(vertices[i].point);
        const Vec2 to = InPlan(vertices[(i + 1) % vertices.size()].point);
        if (from != to)
            segments.push_back({from, to, BulgeArc(from, to, vertices[i].bulge), vertices[i].startWidth,
                                vertices[i].endWidth});
    }
    if (segments.empty() && !vertices.empty())
        sketch.Add(Polyline{{InPlan(vertices.front().point)}});

    const Segment* previous = closed && !segments.empty() ? &segments.back() : nullptr;
    for (const Segment& segment : segments) {
        sketch.Add(segment.arc ? Shape(*segment.arc) : Polyline{{segment.from, segment.to}});
        if (segment.startWidth > 0 || segment.endWidth > 0)
            sketch.Add(BandOf(segment));
        if (previous)
            AddMitre(sketch, *previous, segment);
        previous = &segment;
    }
}

} // namespace

std::optional<ConicArc> BulgeArc(Vec2 from, Vec2 to, double bulge)
{
    if (std::abs(bulge) < 1e-8 || from == to)
        return std::nullopt;
    const Vec2 centre = (from + to) * 0.5 + (to - from).Left() * ((1 / bulge - bulge) / 4);
    return ConicArc{centre, from - centre, (from - centre).Left(), 0, 4 * std::atan(bulge)};
}

void SketchLwPolyline(const Sketch& sketch, const Record& polyline)
{
    SketchVertices(sketch.InPlaneOf(polyline, polyline.Real(code::kElevation)), VerticesOf(polyline),
                   polyline.Int(code::kFlags) & kClosed);
}

void SketchPolyline(const Sketch& sketch, const Object& polyline)
{
    const int flags = polyline.Int(code::kFlags);
    if (flags & (kMesh | kFaceMesh))
        return;
    std::vector<PolylineVertex> vertices;
    for (const Object& vertex : polyline.Children()) {
        if (vertex.type != Type::Vertex || vertex.Int(code::kFlags) & kFrameVertex)
            continue;
        const Record& widths = vertex.Has(40) || vertex.Has(41) ? vertex : polyline;
        vertices.push_back({vertex.Point(10), widths.Real(40), widths.Real(41), vertex.Real(42)});
    }
    if (!(flags & kSpatial))
        return SketchVertices(sketch.InPlaneOf(polyline, polyline.Point(10).z), vertices, flags & kClosed);

    std::vector<Vec3> points(vertices.size());
    std::ranges::transform(vertices, points.begin(), &PolylineVertex::point);
    if (flags & kClosed && !points.empty())
        points.push_back(points.front());
    sketch.AddPath(points);
}

} // namespace host
