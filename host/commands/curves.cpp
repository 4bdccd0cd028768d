#include "host/commands/curves.h"

namespace host {
namespace {

constexpr double kTolerance = 1e-9;

std::vector<Vec2> CrossLines(const Span& a, const Span& b)
{
    const Vec2 along = a.to - a.from;
    const Vec2 other = b.to - b.from;
    if (std::abs(along.Cross(other)) <= kTolerance * along.Length() * other.Length())
        return {};
    return {a.from + along * ((b.from - a.from).Cross(other) / along.Cross(other))};
}

// The points of the circle that lie on the line through `foot`, its point nearest to the centre.
std::vector<Vec2> ChordEnds(const Span& arc, Vec2 foot, Vec2 direction)
{
    const double radius = arc.Radius();
    const double distance = (foot - arc.centre).Length();
    if (std::abs(distance - radius) <= kTolerance * radius)
        return {foot};
    if (distance > radius)
        return {};
    const Vec2 half = direction.Unit() * std::sqrt(radius * radius - distance * distance);
    return {foot - half, foot + half};
}

std::vector<Vec2> CrossLineAndCircle(const Span& line, const Span& arc)
{
    if (line.from == line.to)
        return {};
    return ChordEnds(arc, line.At(line.ParameterOf(arc.centre)), line.to - line.from);
}

std::vector<Vec2> CrossCircles(const Span& a, const Span& b)
{
    const Vec2 between = b.centre - a.centre;
    if (between.Length() <= kTolerance * a.Radius())
        return {};
    const double share = (1 + (a.Radius() * a.Radius() - b.Radius() * b.Radius()) / between.Dot(between)) / 2;
    return ChordEnds(a, a.centre + between * share, between.Left());
}

std::vector<Span> PolylineSpans(const Record& polyline)
{
    const std::vector<PolylineVertex> vertices = VerticesOf(polyline);
    const bool closed = polyline.Int(code::kFlags) & kClosedPolyline;
    std::vector<Span> spans;
    for (std::size_t i = 0; i + (closed ? 0 : 1) < vertices.size(); ++i) {
        const Vec3& next = vertices[(i + 1) % vertices.size()].point;
        spans.push_back(Span::Bulged(InPlan(vertices[i].point), InPlan(next), vertices[i].bulge));
    }
    return spans;
}

} // namespace

Span Span::Arc(Vec2 centre, double radius, double startAngle, double sweep)
{
    return {centre + Vec2::Direction(startAngle) * radius,
            centre + Vec2::Direction(startAngle + sweep) * radius, centre, sweep};
}

Span Span::Bulged(Vec2 from, Vec2 to, double bulge)
{
    if (std::abs(bulge) < kTolerance || from == to)
        return {from, to};
    return {from, to, (from + to) * 0.5 + (to - from).Left() * ((1 / bulge - bulge) / 4),
            4 * std::atan(bulge)};
}

std::optional<Span> Span::Through(Vec2 from, Vec2 between, Vec2 to)
{
    const Vec2 first = between - from;
    const Vec2 second = to - between;
    if (std::abs(first.Cross(second)) <= kTolerance * first.Length() * second.Length())
        return std::nullopt;
    // The two chords turn by half the sweep.
    return Bulged(from, to, std::tan(std::atan2(first.Cross(second), first.Dot(second)) / 2));
}

Vec2 Span::At(double parameter) const
{
    if (IsStraight())
        return from + (to - from) * parameter;
    return centre + Vec2::Direction((from - centre).Angle() + sweep * parameter) * Radius();
}

double Span::ParameterOf(Vec2 point) const
{
    if (IsStraight())
        return from == to ? 0 : (point - from).Dot(to - from) / (to - from).Dot(to - from);
    // Measured from the middle, so that a point just before the start is not taken for one far past the end.
    const double middle = (from - centre).Angle() + sweep / 2;
    return 0.5 + std::remainder((point - centre).Angle() - middle, kTwoPi) / sweep;
}

std::vector<Vec2> CrossingsOf(const Span& a, const Span& b)
{
    if (a.IsStraight())
        return b.IsStraight() ? CrossLines(a, b) : CrossLineAndCircle(a, b);
    return b.IsStraight() ? CrossLineAndCircle(b, a) : CrossCircles(a, b);
}

std::vector<Span> SpansOf(const Record& entity)
{
    switch (entity.type) {
    case Type::Line:
        return {{InPlan(entity.Point(10)), InPlan(entity.Point(11))}};
    case Type::Circle:
        return {Span::Arc(InPlan(entity.Point(10)), entity.Real(40), 0, kTwoPi)};
    case Type::Arc: {
        const double sweep = NormalizedAngle(entity.Real(51) - entity.Real(50));
        return {Span::Arc(InPlan(entity.Point(10)), entity.Real(40), entity.Real(50),
                          sweep > 0 ? sweep : kTwoPi)};
    }
    case Type::LwPolyline:
        return PolylineSpans(entity);
    default:
        return {};
    }
}

std::vector<Span> PlanSpansOf(const Record& entity)
{
    std::vector<Span> spans = SpansOf(entity);
    if (spans.empty() || entity.type == Type::Line)
        return spans;
    const Vec3 normal = Normalized(entity.Point(code::kNormal));
    if (InPlan(normal).Length() > kTolerance)
        return {};
    if (normal.z < 0) {
        const auto mirrored = [](Vec2 point) { return Vec2{-point.x, point.y}; };
        for (Span& span : spans)
            span = {mirrored(span.from), mirrored(span.to), mirrored(span.centre), -span.sweep};
    }
    return spans;
}

Groups ArcGroups(const Span& span, double elevation)
{
    // The centre is computed, and its rounding error would make an angle of 0 come out just under 360
    // degrees.
    const auto angleAt = [&](Vec2 point) {
        const double angle = (point - span.centre).Angle();
        return std::abs(std::remainder(angle, kTwoPi)) < 1e-12 ? 0 : NormalizedAngle(angle);
    };
    return {{10, Vec3{span.centre.x, span.centre.y, elevation}},
            {40, span.Radius()},
            {50, angleAt(span.sweep > 0 ? span.from : span.to)},
            {51, angleAt(span.sweep > 0 ? span.to : span.from)}};
}

} // namespace host
