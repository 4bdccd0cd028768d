/*
 * Draws a hatch as a pattern of lines, a solid area or a gradient. SketchHatch cuts the flat list
 * of groups into spans, one for each loop and one for each family of pattern lines, and LoopOf and
 * FamilyOf turn these into geometry. Loops that the island style leaves out are dropped before the
 * shape is made. The spans only view the record's groups, so the record must outlive them. The
 * same code means different things in different places, which is why the list is cut up before
 * values are looked up in it.
 */
#include "host/display/colors.h"
#include "host/display/sketch.h"
#include "host/display/spline.h"
#include "platform/system/text.h"

namespace host {
namespace {

using GroupSpan = std::span<const Group>;

// DXF group codes, but for kPolylineLoop, which is a bit in the value of group 92.
constexpr int kLoopFlags = 92;
constexpr int kPolylineLoop = 2;
constexpr int kEdgeKind = 72;
constexpr int kIslandStyle = 75;
constexpr int kLineAngle = 53;
constexpr int kSeedCount = 98;
constexpr double kArcTolerance = 1e-4; // of the radius

// The values of group 72 in a loop made of edges, counted from 1.
enum EdgeKind { kLineEdge = 1, kArcEdge, kEllipseEdge, kSplineEdge };
// Group 75: odd parity fills between each loop and those right inside it; outer fills only between the
// outermost loops and those right inside them; ignore fills the outermost loops whole.
enum IslandStyle { kOddParity, kOuter, kIgnore };

// The groups ahead of the first one with that code, or all of them when none has it.
GroupSpan Before(GroupSpan groups, int code)
{
    return {groups.begin(), std::ranges::find(groups, code, &Group::code)};
}

// The pieces that each begin with a group of that code.
std::vector<GroupSpan> SplitAt(GroupSpan groups, int code)
{
    std::vector<GroupSpan> pieces;
    // What stands ahead of the first such group belongs to no piece and is skipped. For the codes
    // 91, 92, 72, 92, 72 split at 92, the pieces are 92, 72 and 92, 72.
    for (groups = groups.subspan(Before(groups, code).size()); !groups.empty();) {
        // The search starts behind the piece's own first group, which would otherwise be found at
        // once and give a piece that never grows.
        pieces.push_back(groups.first(Before(groups.subspan(1), code).size() + 1));
        groups = groups.subspan(pieces.back().size());
    }
    return pieces;
}

// The first match counts, so the span must already be narrowed to one edge, vertex or family.
// Without a match the Value is empty.
Value ValueIn(GroupSpan groups, int code)
{
    const auto found = std::ranges::find(groups, code, &Group::code);
    return found == groups.end() ? Value() : found->value;
}

void Append(Path& loop, const ConicArc& arc)
{
    // The tolerance follows the size of the arc: 0.01 for a radius of 100.
    arc.Flatten(arc.Radius() * kArcTolerance, Rect::Everywhere(), loop);
}

ConicArc ArcOfEdge(GroupSpan edge, Vec2 major, double ratio)
{
    // The edge has the directions of its ends, and when it runs clockwise their mirror images.
    const auto parameter = [&](int code) {
        const double angle = ValueIn(edge, code).Real();
        // Turns the direction of an end, seen from the centre, into the ellipse's parameter. With
        // a ratio of 0.5 a direction of 45 degrees becomes about 63.4, where cosine and half the
        // sine are both 0.447. A ratio of 1 leaves the direction as it was.
        return std::atan2(std::sin(angle), ratio * std::cos(angle));
    };
    // For a clockwise edge the minor axis is turned over, which undoes the mirroring: a stored run
    // from 0 to 90 degrees then goes from the right of the centre to below it.
    const double sense = ValueIn(edge, 73).Int() != 0 ? 1 : -1;
    return {InPlan(ValueIn(edge, 10).Point()), major, major.Left() * (ratio * sense), parameter(50),
            SweepBetween(parameter(50), parameter(51))};
}

// The piece opens with group 72, whose value selects the kind. Codes are shared between kinds: 11
// is the end of a line but the major axis of an ellipse, and 40 is a radius or a ratio. An unknown
// kind adds nothing.
void AppendEdge(Path& loop, GroupSpan edge)
{
    switch (edge.front().value.Int()) {
    case kLineEdge:
        // Both ends are added, so edges that meet repeat their common point.
        loop.insert(loop.end(), {InPlan(ValueIn(edge, 10).Point()), InPlan(ValueIn(edge, 11).Point())});
        break;
    case kArcEdge:
        Append(loop, ArcOfEdge(edge, {ValueIn(edge, 40).Real(), 0}, 1));
        break;
    case kEllipseEdge:
        Append(loop, ArcOfEdge(edge, InPlan(ValueIn(edge, 11).Point()), ValueIn(edge, 40).Real()));
        break;
    case kSplineEdge:
        std::ranges::transform(FlattenSpline(edge, ValueIn(edge, 94).Int(), 42), std::back_inserter(loop),
                               InPlan);
        break;
    }
}

// The piece opens with group 92, whose flags must be tested first: in a polyline loop group 72
// only tells whether there are bulges, and splitting there would take it for an edge.
Path LoopOf(GroupSpan groups)
{
    Path loop;
    if (!(groups.front().value.Int() & kPolylineLoop)) {
        for (const GroupSpan edge : SplitAt(groups, kEdgeKind))
            AppendEdge(loop, edge);
        return loop;
    }
    const std::vector<GroupSpan> vertices = SplitAt(groups, 10);
    const auto point = [&](std::size_t i) {
        // The index wraps round, so the last vertex is joined to the first and its bulge counts as
        // well. With no vertices the loop below never gets here.
        return InPlan(vertices[i % vertices.size()].front().value.Point());
    };
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A straight side adds its start only, as its end is the start of the next side.
        if (const auto arc = BulgeArc(point(i), point(i + 1), ValueIn(vertices[i], 42).Real()))
            Append(loop, *arc);
        else
            loop.push_back(point(i));
    }
    return loop;
}

// One family of parallel lines: base point (43, 44), angle (53), offset to the next line (45, 46)
// and dash lengths (49). Without dashes the list stays empty.
LineFamily FamilyOf(GroupSpan groups)
{
    const auto real = [&](int code) { return ValueIn(groups, code).Real(); };
    LineFamily family{{real(43), real(44)}, InPlan(Direction(real(kLineAngle))), {real(45), real(46)}};
    for (const GroupSpan dash : SplitAt(groups, 49))
        family.dashes.push_back(dash.front().value.Real());
    return family;
}

// Leaves the loops that lie within fewer than `depth` others.
void KeepOutermost(Loops& loops, int depth)
{
    std::vector<Rect> boxes(loops.size());
    std::ranges::transform(loops, boxes.begin(), [](const Path& loop) { return Rect::Of(loop); });
    std::vector<int> enclosing(loops.size());
    for (std::size_t i = 0; i < loops.size(); ++i) {
        // Counting stops at the depth, since more would change nothing.
        for (std::size_t j = 0; j < loops.size() && !loops[i].empty() && enclosing[i] < depth; ++j) {
            // The first point stands for the whole loop, which holds as long as loops do not
            // cross. The box is a cheap test ahead of the exact one.
            const Vec2 point = loops[i].front();
            if (j != i && boxes[j].Holds(point) && Encloses({&loops[j], 1}, point))
                ++enclosing[i];
        }
    }
    // Loops are moved only after all are counted, as each count reads the other loops.
    Loops kept;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (enclosing[i] < depth)
            kept.push_back(std::move(loops[i]));
    }
    loops = std::move(kept);
}

// A gradient's colours and the way that it runs. One that names a single colour runs to its tint (462),
// toward white.
struct Gradient {
    Rgb from = 0;
    Rgb to = 0;
    double angle = 0;
    // A ramp from the first colour to the second; the other kinds, which are round, show their blend.
    bool isLinear = true;
};

constexpr int kGradient = 450;
constexpr int kGradientAngle = 460;
constexpr int kTint = 462;
constexpr int kGradientName = 470;
constexpr int kColorValue = 463;
constexpr int kGradientRgb = 421;
constexpr int kGradientIndex = 63;

// None when group 450 is 0 or no colour is found. It needs the whole record rather than the span
// that SketchHatch cuts off at the seed points.
std::optional<Gradient> GradientOf(const Record& hatch)
{
    if (hatch.Int(kGradient) == 0)
        return std::nullopt;
    // Each colour opens with its value (463), and has an index (63), a true colour (421) or both.
    std::vector<Rgb> colors;
    // True from a 463 until its colour arrives. The codes 463, 63, 421 thus give one colour, that
    // of the 421, while a 63 without a 463 before it starts a colour of its own.
    bool opened = false;
    for (const Group& group : hatch.groups) {
        if (group.code == kColorValue) {
            colors.push_back(IndexedColor(kForegroundColor));
            opened = true;
        } else if (group.code == kGradientIndex) {
            if (!opened)
                colors.emplace_back();
            colors.back() = IndexedColor(group.value.Int());
            opened = false;
        } else if (group.code == kGradientRgb && !colors.empty()) {
            colors.back() = static_cast<Rgb>(group.value.Int()) & 0xFFFFFF;
            opened = false;
        }
    }
    if (colors.empty())
        return std::nullopt;
    Gradient gradient{colors.front(), colors.back(), hatch.Real(kGradientAngle)};
    // With one colour, front and back are the same, so the second is worked out here.
    if (colors.size() == 1)
        gradient.to = Blend(colors.front(), 0xFFFFFF, hatch.Has(kTint) ? hatch.Real(kTint) : 1);
    const std::string& name = hatch.Text(kGradientName);
    gradient.isLinear = name.empty() || EqualsNoCase(name, "LINEAR");
    return gradient;
}

// The ramp runs across the whole of the loops.
Area GradientArea(Loops loops, const Gradient& gradient)
{
    if (!gradient.isLinear) {
        const Rgb blend = Blend(gradient.from, gradient.to, 0.5);
        // Both ends have the same colour, so the direction of this ramp does not show.
        return {std::move(loops), false, Ramp{{}, {1, 0}, blend, blend}};
    }
    // Each point is measured by its distance along the gradient's direction, over all loops
    // together. For a square from (0,0) to (10,10) at angle 0 the ramp runs from (0,0) to (10,0).
    const Vec2 along = Vec2::Direction(gradient.angle);
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const Path& loop : loops) {
        for (const Vec2 point : loop) {
            lowest = std::min(lowest, point.Dot(along));
            highest = std::max(highest, point.Dot(along));
        }
    }
    return {std::move(loops), false, Ramp{along * lowest, along * highest, gradient.from, gradient.to}};
}

} // namespace

void SketchHatch(const Sketch& sketch, const Record& hatch)
{
    // Seed points also use group 10 and would otherwise be read as part of the boundary or
    // pattern.
    const GroupSpan groups = Before(hatch.groups, kSeedCount);
    Hatching hatching;
    for (const GroupSpan loop : SplitAt(Before(groups, kIslandStyle), kLoopFlags))
        hatching.loops.push_back(LoopOf(loop));
    std::ranges::transform(SplitAt(groups, kLineAngle), std::back_inserter(hatching.families), FamilyOf);
    // Odd parity needs all loops. Outer keeps two levels, the second being the holes, and ignore
    // keeps one.
    if (const int style = hatch.Int(kIslandStyle); style == kOuter || style == kIgnore)
        KeepOutermost(hatching.loops, style == kOuter ? 2 : 1);

    const bool solid = hatch.Int(code::kFlags) != 0;
    const Sketch inPlane = sketch.InPlaneOf(hatch, hatch.Point(10).z);
    // A gradient counts only for a solid hatch. It goes first, as a solid hatch without one is
    // filled flat below.
    if (const auto gradient = GradientOf(hatch); solid && gradient)
        return inPlane.Add(GradientArea(std::move(hatching.loops), *gradient));
    inPlane.Add(solid ? Shape(Area{std::move(hatching.loops)}) : Shape(std::move(hatching)));
}

} // namespace host
