/*
 * Turns polylines, polygon meshes and polyface meshes into the centre lines, wide bands and corner
 * mitres of a sketch. Both kinds of plane polyline end up in SketchVertices, which builds segments
 * between distinct neighbouring vertices. It then draws them one by one, or hands them to
 * SketchChain when the linetype has to run on. Meshes and spatial polylines are drawn as thin
 * paths in space and take no widths or bulges.
 */
#include "host/display/sketch.h"

namespace host {
namespace {

// Flags (70) of a polyline
constexpr int kClosed = 1;
constexpr int kSpatial = 8;
constexpr int kMesh = 16;
constexpr int kFaceMesh = 64;
constexpr int kSmoothed = 4;
constexpr int kClosedAcross = 32; // of a polygon mesh, in its N direction
constexpr int kContinuousLinetype = 128;
// Flags (70) of a VERTEX: one that a smoothed surface adds, one that only steers a spline, a place of a mesh,
// and a polyface's record, which with kMeshVertex is a place and without it a face
constexpr int kFittedVertex = 8;
constexpr int kFrameVertex = 16;
constexpr int kMeshVertex = 64;
constexpr int kFaceRecord = 128;
// The vertex numbers of a polyface's face, from 1; a negative one hides the edge that leaves it.
constexpr int kFaceCorners[] = {71, 72, 73, 74};

// An arc gets this many steps whatever its sweep, so its band always has 49 points a side.
constexpr int kStepsOfWideArc = 48;
// A corner's tip lies 1 / cos(turn / 2) half widths out, so this limit is reached at a turn of
// about 151 degrees.
constexpr double kLongestMitre = 4; // in half widths

// A stretch between two vertices, straight when it has no arc. Fractions run from 0 at `from` to 1
// at `to`.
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
        // The radius turned left is the direction of a counter-clockwise arc, and the sign of the
        // sweep reverses it for a clockwise one. The length does not matter, as Unit() removes it.
        return (arc ? (At(fraction) - arc->centre).Left() * arc->sweep : to - from).Unit();
    }
};

// Samples both edges at the same fractions, so that left and right points pair up by index. The
// width changes evenly along the way: going from 2 to 4, each side lies 1.5 from the centre line
// halfway.
Band BandOf(const Segment& segment)
{
    const int steps = segment.arc ? kStepsOfWideArc : 1;
    Band band;
    for (int i = 0; i <= steps; ++i) {
        const double fraction = static_cast<double>(i) / steps;
        const Vec2 side = segment.Heading(fraction).Left() *
                          (std::lerp(segment.startWidth, segment.endWidth, fraction) / 2);
        band.left.push_back(segment.At(fraction) + side);
        band.right.push_back(segment.At(fraction) - side);
    }
    return band;
}

bool IsWide(const Segment& segment)
{
    return segment.startWidth > 0 || segment.endWidth > 0;
}

// What fills the notch on the outer side of a corner.
std::optional<Path> MitreOf(const Segment& before, const Segment& after)
{
    const double turn = before.Heading(1).Cross(after.Heading(0));
    // Straight runs and exact reversals both give a turn of 0 and get no mitre. Neither does a
    // corner where the width changes, as the two edges would not stand out equally far.
    if (std::abs(turn) < 1e-6 || after.startWidth <= 0 || before.endWidth != after.startWidth)
        return std::nullopt;
    // Left() points to the outer side only in a right turn, so a left turn needs a negative
    // distance.
    const double outward = std::copysign(after.startWidth / 2, -turn);
    const Vec2 first = before.Heading(1).Left();
    const Vec2 second = after.Heading(0).Left();
    // The point where both outer edges meet: for a right angle, the sum has length √2 and the
    // divisor is 1, so the tip is 1.41 half widths out.
    Vec2 tip = (first + second) * (1 / (1 + first.Dot(second)));
    // Written with a negation so that a tip that is not a number, as near a reversal, is caught
    // too. The corner is then cut off straight.
    if (!(tip.Length() < kLongestMitre))
        tip = first;
    const Vec2 corner = after.from;
    return Path{corner, corner + first * outward, corner + tip * outward, corner + second * outward};
}

// With its linetype running on across the vertices: one centre line, and one band when any part is wide.
void SketchChain(const Sketch& sketch, std::span<const Segment> segments, bool closed)
{
    constexpr double kArcTolerance = 1e-4; // of the radius
    // There must be at least one segment. The last point of a closed chain repeats the first.
    Polyline chain{{segments.front().from}};
    chain.vertices.push_back(0);
    for (const Segment& segment : segments) {
        if (segment.arc) {
            chain.isCurve = true;
            Path chords;
            segment.arc->Flatten(segment.arc->Radius() * kArcTolerance, Rect::Everywhere(), chords);
            // The chords' own ends are dropped, since the exact vertices are already there or
            // added next.
            chain.points.insert(chain.points.end(), chords.begin() + 1, chords.end() - 1);
            chain.arcs.push_back(*segment.arc);
        }
        chain.points.push_back(segment.to);
        chain.vertices.push_back(chain.points.size() - 1);
    }
    // Without arcs every point is a vertex, and snapping then reads the points themselves.
    if (!chain.isCurve)
        chain.vertices.clear();
    sketch.Add(std::move(chain));
    if (std::ranges::none_of(segments, IsWide))
        return;
    Band band;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // A join is kept with the index of the band point at which its later segment starts. After
        // one straight segment that is 2, and the closing corner uses 0.
        if (const auto mitre = i > 0 ? MitreOf(segments[i - 1], segments[i]) : std::nullopt)
            band.joins.push_back({band.left.size(), *mitre});
        Band own = BandOf(segments[i]);
        band.left.insert(band.left.end(), own.left.begin(), own.left.end());
        band.right.insert(band.right.end(), own.right.begin(), own.right.end());
    }
    // The pattern is drawn where a closed polyline closes.
    if (const auto mitre = closed ? MitreOf(segments.back(), segments.front()) : std::nullopt)
        band.joins.push_back({0, *mitre});
    sketch.Add(std::move(band));
}

// With `continuous`, the linetype runs on across the vertices instead of starting anew at each.
void SketchVertices(const Sketch& sketch, std::span<const PolylineVertex> vertices, bool closed,
                    bool continuous)
{
    std::vector<Segment> segments;
    // Adding on the left keeps the unsigned size from wrapping round when there are no vertices. A
    // closed polyline has one segment more, back to its start, shaped by the last vertex's bulge.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < vertices.size(); ++i) {
        const Vec2 from = InPlan(vertices[i].point);
        const Vec2 to = InPlan(vertices[(i + 1) % vertices.size()].point);
        // Repeated vertices are left out, so that the segments on either side become neighbours
        // and can share a mitre.
        if (from != to)
            segments.push_back({from, to, BulgeArc(from, to, vertices[i].bulge), vertices[i].startWidth,
                                vertices[i].endWidth});
    }
    // When all vertices coincide, a single point still shows the polyline and lets it be picked.
    if (segments.empty() && !vertices.empty())
        sketch.Add(Polyline{{InPlan(vertices.front().point)}});

    const bool chained = continuous && segments.size() > 1;
    if (chained)
        SketchChain(sketch, segments, closed);
    // Starting from the last segment gives a closed polyline its mitre at the first vertex as
    // well.
    const Segment* previous = closed && !segments.empty() ? &segments.back() : nullptr;
    for (const Segment& segment : segments) {
        if (!chained)
            sketch.Add(segment.arc ? Shape(*segment.arc) : Polyline{{segment.from, segment.to}});
        if (!chained && IsWide(segment))
            sketch.Add(BandOf(segment));
        if (const auto mitre = previous && !chained ? MitreOf(*previous, segment) : std::nullopt)
            sketch.Add(Area{{*mitre}});
        previous = &segment;
    }
}

// The M x N grid of a polygon mesh, row by row: a line along each row and one down each column.
void SketchGrid(const Sketch& sketch, std::span<const Vec3> points, int rows, int columns, bool closedDown,
                bool closedAcross)
{
    // Too few points for the grid are joined in their order instead, so that none is read beyond
    // the end.
    if (rows <= 0 || columns <= 0 || points.size() < static_cast<std::size_t>(rows) * columns)
        return sketch.AddPath(points);
    const auto at = [&](int row, int column) {
        return points[static_cast<std::size_t>(row) * columns + column];
    };
    std::vector<Vec3> line;
    const auto draw = [&](int count, bool closed, const auto& point) {
        line.clear();
        for (int i = 0; i < count; ++i)
            line.push_back(point(i));
        // With two points, the closing line would only retrace the first.
        if (closed && count > 2)
            line.push_back(point(0));
        sketch.AddPath(line);
    };
    for (int row = 0; row < rows; ++row)
        draw(columns, closedAcross, [&](int column) { return at(row, column); });
    for (int column = 0; column < columns; ++column)
        draw(rows, closedDown, [&](int row) { return at(row, column); });
}

void SketchPolygonMesh(const Sketch& sketch, const Object& mesh)
{
    const int flags = mesh.Int(code::kFlags);
    std::vector<Vec3> fitted;
    std::vector<Vec3> controls;
    for (const Object& vertex : mesh.Children()) {
        if (vertex.type == Type::Vertex)
            (vertex.Int(code::kFlags) & kFittedVertex ? fitted : controls).push_back(vertex.Point(10));
    }
    // A smoothed surface holds its own grid, of its densities in M (73) and N (74), beside the one that
    // steers it.
    const int rows = mesh.Int(73);
    const int columns = mesh.Int(74);
    // The fitted grid is used only when its vertices match the densities exactly. Otherwise the
    // control grid is drawn, with its own sizes.
    if (flags & kSmoothed && rows > 0 && columns > 0 &&
        fitted.size() == static_cast<std::size_t>(rows) * columns)
        return SketchGrid(sketch, fitted, rows, columns, flags & kClosed, flags & kClosedAcross);
    SketchGrid(sketch, controls, mesh.Int(71), mesh.Int(72), flags & kClosed, flags & kClosedAcross);
}

void SketchFaceMesh(const Sketch& sketch, const Object& mesh)
{
    // Filled while the faces are being read, so a face finds only the places listed before it.
    std::vector<Vec3> places;
    for (const Object& vertex : mesh.Children()) {
        const int flags = vertex.Int(code::kFlags);
        if (vertex.type != Type::Vertex || !(flags & kFaceRecord))
            continue;
        if (flags & kMeshVertex) {
            places.push_back(vertex.Point(10));
            continue;
        }
        std::vector<int> corners;
        for (const int code : kFaceCorners) {
            // A 0 marks an unused corner, so a triangle may leave one of the four empty.
            if (const int number = vertex.Int(code); number != 0)
                corners.push_back(number);
        }
        const auto place = [&](int number) -> std::optional<Vec3> {
            // The number is widened before its sign is dropped, as the lowest int has no positive
            // counterpart. It is never 0 here, so subtracting 1 cannot wrap round.
            const std::size_t index = static_cast<std::size_t>(std::abs(std::int64_t{number})) - 1;
            return index < places.size() ? std::optional(places[index]) : std::nullopt;
        };
        for (std::size_t i = 0; i < corners.size() && corners.size() > 1; ++i) {
            const auto from = place(corners[i]);
            const auto to = place(corners[(i + 1) % corners.size()]);
            // Corners 1, -2 and 3 draw the edges from 1 to 2 and from 3 to 1, but not the one from
            // 2 to 3.
            if (corners[i] > 0 && from && to)
                sketch.AddPath(std::array{*from, *to});
        }
    }
}

} // namespace

std::optional<ConicArc> BulgeArc(Vec2 from, Vec2 to, double bulge)
{
    if (std::abs(bulge) < 1e-8 || from == to)
        return std::nullopt;
    // The bulge is the tangent of a quarter of the sweep, positive when counter-clockwise. From
    // (0, 0) to (2, 0), a bulge of 1 gives a half circle around (1, 0) that passes through (1,
    // -1).
    const Vec2 centre = (from + to) * 0.5 + (to - from).Left() * ((1 / bulge - bulge) / 4);
    return ConicArc{centre, from - centre, (from - centre).Left(), 0, 4 * std::atan(bulge)};
}

void SketchLwPolyline(const Sketch& sketch, const Record& polyline)
{
    const int flags = polyline.Int(code::kFlags);
    SketchVertices(sketch.InPlaneOf(polyline, polyline.Real(code::kElevation)), VerticesOf(polyline),
                   flags & kClosed, flags & kContinuousLinetype);
}

void SketchPolyline(const Sketch& sketch, const Object& polyline)
{
    const int flags = polyline.Int(code::kFlags);
    if (flags & kFaceMesh)
        return SketchFaceMesh(sketch, polyline);
    if (flags & kMesh)
        return SketchPolygonMesh(sketch, polyline);
    std::vector<PolylineVertex> vertices;
    for (const Object& vertex : polyline.Children()) {
        if (vertex.type != Type::Vertex || vertex.Int(code::kFlags) & kFrameVertex)
            continue;
        // A vertex that gives either width supplies both; the polyline's own widths serve only one
        // that gives neither.
        const Record& widths = vertex.Has(40) || vertex.Has(41) ? vertex : polyline;
        vertices.push_back({vertex.Point(10), widths.Real(40), widths.Real(41), vertex.Real(42)});
    }
    if (!(flags & kSpatial))
        return SketchVertices(sketch.InPlaneOf(polyline, polyline.Point(10).z), vertices, flags & kClosed,
                              flags & kContinuousLinetype);

    std::vector<Vec3> points(vertices.size());
    std::ranges::transform(vertices, points.begin(), &PolylineVertex::point);
    if (flags & kClosed && !points.empty())
        points.push_back(points.front());
    sketch.AddPath(points);
}

} // namespace host
