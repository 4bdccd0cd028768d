/*
 * Supplies the geometry behind the display shapes: it turns arcs into chords, hatch patterns into
 * segments, endless lines into finite ones and bands into loops, and it finds bounding boxes.
 * Curves and patterns could grow without limit, so both are held to a box and to fixed budgets. A
 * hatch is first priced for all its line families and then expanded, each family working in
 * coordinates where its lines are whole numbers. The dash walk at the end serves hatch lines and
 * linetypes alike.
 */
#include "host/display/shapes.h"

#include <numbers>

namespace host {
namespace {

using std::numbers::pi;

// Ends the recursion even when the tolerance is zero or too small for the arc ever to meet.
constexpr int kDeepestSplit = 20;
constexpr std::size_t kMostChords = 4096;
// These three limits are for one hatch of up to four families; with more, each family gets a
// smaller share.
constexpr double kMostPatternLines = 5'000;
constexpr double kMostPatternDashes = 200'000;
constexpr double kMostPatternCrossings = 2'000'000;

// Halves an arc until each chord is close enough, appending points in order of travel. The point
// limit is relative to the path's length at construction, so what the path already holds does not
// count.
struct ArcSplitter {
    const ConicArc& arc;
    double radius;
    double tolerance;
    const Rect& focus;
    Path& path;
    std::size_t mostPoints = path.size() + kMostChords;

    // The point at `from` is the last of the path.
    void Continue(double from, double to, Vec2 end, int depth) const
    {
        // How far the arc bulges from its chord: radius 100 over 0.1 radians gives 100 * 0.01 / 8
        // = 0.125. The larger radius of an ellipse is used, so the estimate errs towards finer
        // chords.
        const double sag = radius * (to - from) * (to - from) / 8;
        // Splitting goes on just where the bulge could touch the focus. Whatever stops it, the end
        // point is still appended, so the path stays connected.
        if (depth < kDeepestSplit && sag > tolerance && path.size() < mostPoints &&
            focus.Overlaps(Rect::Between(path.back(), end).Grown(sag))) {
            const double middle = (from + to) / 2;
            // The first half must come first: it leaves the middle as the path's last point, from
            // which the second half measures its chord.
            Continue(from, middle, arc.At(middle), depth + 1);
            Continue(middle, to, end, depth + 1);
        } else {
            path.push_back(end);
        }
    }
};

Rect BoundsOf(const Loops& loops)
{
    Rect box;
    for (const Path& loop : loops) {
        for (const Vec2 point : loop)
            box.Add(point);
    }
    return box;
}

// A family's own coordinates: x is the parameter along line 0, and y the number of the line.
class FamilyGrid {
public:
    // The cross product divided by the direction's length is the distance between lines. It is
    // zero when offset and direction are parallel, and IsAffordable turns that down.
    FamilyGrid(const LineFamily& family, const Rect& box)
        : m_family(family), m_cell(family.direction.Cross(family.offset))
    {
        // The corners bound both the parameters and the line numbers that can meet the box.
        for (const Vec2 corner : box.Corners())
            m_range.Add(FromPlane(corner));
    }

    // Must have returned true before Expand is called, which allocates a list for each line in the
    // range. The negated comparison also refuses a spacing that is not a number.
    bool IsAffordable(const Loops& loops, double finest, double share) const
    {
        if (!(std::abs(m_cell) > finest * m_family.direction.Length()) || !m_range.Size().IsFinite())
            return false;
        const double lines = m_range.Size().y + 1;
        // Dashes too fine to see cost nothing, as such lines are drawn unbroken.
        const double dashes = IsDashed(finest) ? (m_range.Size().x / DashPeriod(m_family.dashes) + 1) *
                                                     static_cast<double>(m_family.dashes.size())
                                               : 0;
        double crossings = 0;
        ForEachEdge(loops, [&](Vec2, Vec2, double first, double end) { crossings += end - first + 1; });
        return lines <= kMostPatternLines * share && lines * dashes <= kMostPatternDashes * share &&
               crossings <= kMostPatternCrossings * share;
    }

    // Collects where the loops' edges cross each line, then draws between alternate crossings,
    // which is the even-odd rule.
    void Expand(const Loops& loops, double finest, const SegmentSink& sink) const
    {
        const double firstLine = std::ceil(m_range.min.y);
        // With a range from 2.3 to 5.6 the lines are 3, 4 and 5, and the size is 3 + 2 = 5; the
        // spare lists stay empty.
        std::vector<std::vector<double>> crossings(static_cast<std::size_t>(m_range.Size().y) + 2);
        ForEachEdge(loops, [&](Vec2 from, Vec2 to, double first, double end) {
            for (int i = 0; i < end - first; ++i) {
                const double t = from.x + (to.x - from.x) * (first + i - from.y) / (to.y - from.y);
                crossings[static_cast<std::size_t>(first - firstLine) + i].push_back(t);
            }
        });
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            std::ranges::sort(crossings[i]);
            DrawLine(firstLine + static_cast<double>(i), crossings[i], IsDashed(finest), sink);
        }
    }

private:
    Vec2 FromPlane(Vec2 point) const
    {
        const Vec2 away = point - m_family.base;
        // The first coordinate is a perpendicular projection onto the direction, so a slanting
        // offset does not change it; DrawLine makes up for that.
        return {away.Dot(m_family.direction) / m_family.direction.Dot(m_family.direction),
                m_family.direction.Cross(away) / m_cell};
    }

    bool IsDashed(double finest) const
    {
        return DashPeriod(m_family.dashes) * m_family.direction.Length() > finest;
    }

    // Each edge that lines cross, with the first of those lines and the one after the last.
    void ForEachEdge(const Loops& loops, const auto& visit) const
    {
        for (const Path& loop : loops) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                const Vec2 from = FromPlane(loop[i]);
                const Vec2 to = FromPlane(loop[(i + 1) % loop.size()]);
                const double first = std::ceil(std::max(std::min(from.y, to.y), m_range.min.y));
                const double end = std::ceil(std::min(std::max(from.y, to.y), m_range.max.y));
                if (first < end && (to - from).IsFinite())
                    visit(from, to, first, end);
            }
        }
    }

    void DrawLine(double number, std::span<const double> crossings, bool dashed,
                  const SegmentSink& sink) const
    {
        const Vec2 origin = m_family.base + m_family.offset * number;
        const double shift = FromPlane(origin).x;
        const auto draw = [&](double from, double to) {
            sink(origin + m_family.direction * from, origin + m_family.direction * to);
        };
        // Sorted crossings alternate between entering and leaving, so each pair encloses a filled
        // stretch.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const double from = std::max(crossings[i], m_range.min.x) - shift;
            const double to = std::min(crossings[i + 1], m_range.max.x) - shift;
            if (from < to && dashed)
                ForEachDash(m_family.dashes, from, to, draw);
            else if (from < to)
                draw(from, to);
        }
    }

    const LineFamily& m_family;
    double m_cell;
    Rect m_range;
};

} // namespace

bool ConicArc::IsClosed() const
{
    // The slack lets a full turn count as closed despite rounding.
    return std::abs(sweep) > 2 * pi - 1e-9;
}

Rect ConicArc::Bounds() const
{
    if (IsClosed()) {
        // Along each axis the ellipse swings by the root of the summed squares of both vectors'
        // components: u (3, 0) and v (0, 2) reach 3 and 2.
        const Vec2 reach{Vec2{u.x, v.x}.Length(), Vec2{u.y, v.y}.Length()};
        return {centre - reach, centre + reach};
    }
    Rect box = Rect::Between(At(start), At(start + sweep));
    const double lowest = std::min(start, start + sweep);
    // The angles where x and y turn around; each recurs every half turn, as a greatest or a least
    // value.
    for (const double extreme : {std::atan2(v.x, u.x), std::atan2(v.y, u.y)}) {
        // The first turning point at or after the lowest angle. On a unit circle from 45 to 135
        // degrees, y turns at 90, which adds the top. An open arc is under a full turn, so two
        // candidates per axis are enough.
        const double first = extreme + std::ceil((lowest - extreme) / pi) * pi;
        for (const double t : {first, first + pi}) {
            if (t <= lowest + std::abs(sweep))
                box.Add(At(t));
        }
    }
    return box;
}

void ConicArc::Flatten(double tolerance, const Rect& focus, Path& path) const
{
    const ArcSplitter splitter{*this, Radius(), tolerance, focus, path};
    // Even under a coarse tolerance a full circle keeps four chords instead of collapsing into one
    // without length.
    const int pieces = std::abs(sweep) > pi / 2 ? 4 : 1;
    path.push_back(At(start));
    for (int i = 0; i < pieces; ++i) {
        const double to = start + sweep * (i + 1) / pieces;
        splitter.Continue(start + sweep * i / pieces, to, At(to), 0);
    }
}

bool Hatching::Expand(const Rect& box, double finest, const SegmentSink& sink) const
{
    const Rect whole = BoundsOf(loops);
    // Nothing to draw is still a success; false would make the caller fill the region.
    if (!whole.Overlaps(box))
        return true;
    const Rect shown{{std::max(whole.min.x, box.min.x), std::max(whole.min.y, box.min.y)},
                     {std::min(whole.max.x, box.max.x), std::min(whole.max.y, box.max.y)}};
    // Up to four families get the full budget each, and eight get half of it.
    const double share = std::min(1.0, 4 / static_cast<double>(families.size()));
    const auto affordable = [&](const LineFamily& family) {
        return FamilyGrid(family, shown).IsAffordable(loops, finest, share);
    };
    // Every family is checked before the first line is given, so a refusal leaves no partial
    // pattern behind.
    if (!std::ranges::all_of(families, affordable))
        return false;
    for (const LineFamily& family : families)
        FamilyGrid(family, shown).Expand(loops, finest, sink);
    return true;
}

std::optional<std::pair<Vec2, Vec2>> EndlessLine::Within(const Rect& box) const
{
    const double length = direction.Length();
    // Written as a negation so that a length that is not a number is refused too.
    if (!(length > 0) || !base.IsFinite() || box.IsEmpty())
        return std::nullopt;
    const Vec2 unit = direction * (1 / length);
    // Beyond the box's farthest corner on either side.
    double reach = 0;
    // No point of the box is farther from the base than this, so a finite segment of that reach
    // can stand in for the line.
    for (const Vec2 corner : box.Corners())
        reach = std::max(reach, (corner - base).Length());
    const Vec2 from = bothWays ? base - unit * reach : base;
    const Vec2 to = base + unit * reach;
    const auto part = ClipSegment(from, to, box);
    if (!part)
        return std::nullopt;
    return std::pair{from + (to - from) * part->first, from + (to - from) * part->second};
}

Path Band::Centre() const
{
    // The shorter side decides, so each centre point has a partner on both sides.
    Path centre(std::min(left.size(), right.size()));
    for (std::size_t i = 0; i < centre.size(); ++i)
        centre[i] = (left[i] + right[i]) * 0.5;
    return centre;
}

Loops Band::Outline() const
{
    const Path centre = Centre();
    Loops loops;
    for (std::size_t first = 0; first < centre.size();) {
        std::size_t end = first + 1;
        // A repeated centre point ends the stretch: centres A, B, B, C give the stretches A to B
        // and B to C.
        while (end < centre.size() && centre[end] != centre[end - 1])
            ++end;
        Path& loop = loops.emplace_back(left.begin() + first, left.begin() + end);
        // The right side is added backwards, so that the loop runs up one side and returns down
        // the other.
        loop.insert(loop.end(), std::make_reverse_iterator(right.begin() + end),
                    std::make_reverse_iterator(right.begin() + first));
        first = end;
    }
    for (const auto& [at, join] : joins)
        loops.push_back(join);
    return loops;
}

Path PlacedText::Corners() const
{
    Path corners = lettering.Box().Corners();
    for (Vec2& corner : corners)
        corner = At(corner);
    return corners;
}

double PointFigure::SizeIn(double viewHeight) const
{
    constexpr double kUsualShare = 0.05;
    // In a view 400 high, -5 and 0 both give 20, while 12 stays 12.
    return size > 0 ? size : size < 0 ? -size / 100 * viewHeight : kUsualShare * viewHeight;
}

// The figure of a size that follows the view counts as its point alone.
Rect BoundsOf(const Shape& shape)
{
    return std::visit(Overloaded{[](const Polyline& line) { return Rect::Of(line.points); },
                                 [](const ConicArc& arc) { return arc.Bounds(); },
                                 [](const EndlessLine& line) {
                                     constexpr double kEndless = std::numeric_limits<double>::infinity();
                                     const auto reach = [&](double base, double along, double sense) {
                                         // A ray from (2, 3) along (1, 0) is bounded by 2 and
                                         // infinity in x, and by 3 on both sides in y.
                                         return along * sense > 0 || (along != 0 && line.bothWays)
                                                    ? sense * kEndless
                                                    : base;
                                     };
                                     const Vec2 at = line.base;
                                     const Vec2 way = line.direction;
                                     return Rect{{reach(at.x, way.x, -1), reach(at.y, way.y, -1)},
                                                 {reach(at.x, way.x, 1), reach(at.y, way.y, 1)}};
                                 },
                                 [](const PlacedText& text) { return Rect::Of(text.Corners()); },
                                 [](const Band& band) {
                                     Rect box = Rect::Of(band.left);
                                     for (const Vec2 point : band.right)
                                         box.Add(point);
                                     // Joins fill the outer side of corners and can stick out
                                     // beyond both sides.
                                     for (const auto& [at, join] : band.joins)
                                         std::ranges::for_each(join, [&](Vec2 point) { box.Add(point); });
                                     return box;
                                 },
                                 [](const PointFigure& point) {
                                     return Rect::Around(point.at, std::max(point.size, 0.0) / 2);
                                 },
                                 [](const auto& region) { return BoundsOf(region.loops); }},
                      shape);
}

double DashPeriod(std::span<const double> dashes)
{
    double period = 0;
    for (const double dash : dashes)
        period += std::abs(dash);
    return period;
}

void ForEachDash(std::span<const double> dashes, double from, double to,
                 const std::function<void(double, double)>& sink)
{
    // Must be positive, as it divides below; hatch lines and linetypes are both tested for that
    // before they come here.
    const double period = DashPeriod(dashes);
    // Counted, because far from the origin adding a dash may not change the position.
    const double repeats = std::min((to - from) / period + 2, kMostPatternDashes);
    // Starts at the repeat that contains `from`, also below zero: with a period of 3, 7 goes back
    // to 6 and -1 to -3.
    double position = std::floor(from / period) * period;
    for (int i = 0; i < repeats && position <= to; ++i) {
        for (const double dash : dashes) {
            const double end = position + std::abs(dash);
            // Both comparisons include equality, so dots count, and so does a dash touched by a
            // stretch whose `from` equals `to`.
            if (dash >= 0 && end >= from && position <= to)
                sink(std::max(position, from), std::min(end, to));
            position = end;
        }
    }
}

} // namespace host
