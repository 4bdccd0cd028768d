/*
 * Answers picks, window selections and object snaps by narrowing the drawing with the spatial
 * index and then testing the primitives of the entities it yields. Probe turns a shape into
 * segments near a box and hands them to a sink, which measures or clips them as they come.
 * DistanceTo builds on it to rank shapes for a pick, and Meets to give a window a yes or no. Snaps
 * test the ends, middles and centres of lines and arcs instead, and one SnapSearch keeps the best
 * over all entities near the cursor.
 */
#include "host/display/picking.h"

#include "host/display/display_list.h"

#include <tuple>

namespace host {
namespace {

constexpr double kFarAway = std::numeric_limits<double>::infinity();
// Arcs are followed to this fraction of the aperture or window.
constexpr double kAccuracy = 1e-4;

// Gives the segments of the shape that may meet the box, and tells whether it covers the box's centre.
class Probe {
public:
    Probe(const Rect& box, const SegmentSink& sink) : m_box(box), m_sink(sink) {}

    bool operator()(const Polyline& line) const
    {
        // A segment of no length comes first, so that a polyline of a single point can be hit too.
        // The points must not be empty.
        m_sink(line.points.front(), line.points.front());
        for (std::size_t i = 1; i < line.points.size(); ++i)
            m_sink(line.points[i - 1], line.points[i]);
        return false;
    }

    bool operator()(const ConicArc& arc) const
    {
        Polyline chords;
        // The smaller of the box's diagonal and the radius sets the tolerance, so that a small arc
        // in a large window still keeps its shape.
        arc.Flatten(std::min(m_box.Size().Length(), arc.Radius()) * kAccuracy, m_box, chords.points);
        return (*this)(chords);
    }

    bool operator()(const EndlessLine& line) const
    {
        if (const auto part = line.Within(m_box))
            m_sink(part->first, part->second);
        return false;
    }

    bool operator()(const PointFigure& point) const
    {
        m_sink(point.at, point.at);
        return false;
    }

    bool operator()(const Area& area) const { return Region(area.loops); }
    bool operator()(const Band& band) const { return Region(band.Outline()); }
    bool operator()(const PlacedText& text) const { return Region({text.Corners()}); }

    // A pattern is hit anywhere in its region, so that a click between two lines is no miss.
    bool operator()(const Hatching& hatching) const { return Region(hatching.loops); }

private:
    // Gives the edges of the loops, each closed back to its first point. When no edge meets the
    // box, the whole box lies either inside or outside, so its centre answers for all of it.
    bool Region(const Loops& loops) const
    {
        for (const Path& loop : loops) {
            for (std::size_t i = 0; i < loop.size(); ++i)
                m_sink(loop[i], loop[(i + 1) % loop.size()]);
        }
        return Encloses(loops, m_box.Centre());
    }

    // Held by reference, so a probe must not outlive its box and sink. The callers make one for a
    // single visit.
    const Rect& m_box;
    const SegmentSink& m_sink;
};

bool IsStroke(const Shape& shape)
{
    return std::holds_alternative<Polyline>(shape) || std::holds_alternative<ConicArc>(shape) ||
           std::holds_alternative<EndlessLine>(shape) || std::holds_alternative<PointFigure>(shape);
}

// The result is exact only within reach: an endless line that misses the box gives no segment and
// stays infinitely far. With an aperture of 5, a hatch around the point counts as 5 away, so a
// line at 4.9 still wins, while a text around the point counts as 0.
double DistanceTo(const Shape& shape, Vec2 point, double aperture)
{
    const Rect box = Rect::Around(point, aperture);
    if (!box.Overlaps(BoundsOf(shape)))
        return kFarAway;
    double distance = kFarAway;
    const SegmentSink measure = [&](Vec2 from, Vec2 to) {
        distance = std::min(distance, DistanceToSegment(point, from, to));
    };
    const bool inside = std::visit(Probe(box, measure), shape);
    if (std::holds_alternative<PlacedText>(shape))
        return inside ? 0 : distance;
    // A filled or hatched region yields to every line within reach, its own border above all.
    if (!IsStroke(shape) && (inside || distance <= aperture))
        return aperture;
    return distance;
}

// Bounds that miss the box, or lie wholly in it, settle the answer at once. Otherwise either an
// edge crosses the box or a region covers it entirely, which shows only in what Probe returns.
bool Meets(const Shape& shape, const Rect& box)
{
    const Rect bounds = BoundsOf(shape);
    if (!box.Overlaps(bounds) || box.Holds(bounds))
        return box.Overlaps(bounds);
    bool crossed = false;
    const SegmentSink test = [&](Vec2 from, Vec2 to) { crossed = crossed || ClipSegment(from, to, box); };
    return std::visit(Probe(box, test), shape) || crossed;
}

// Keeps the best of the snap points that shapes offer.
class SnapSearch {
public:
    SnapSearch(Vec2 cursor, double aperture, int osmode)
        : m_cursor(cursor), m_aperture(aperture), m_osmode(osmode)
    {
    }

    void Visit(const Primitive& primitive)
    {
        // The snap takes its elevation from the primitive, so this must be set before any point is
        // offered.
        m_z = primitive.lowest;
        if (const auto* line = std::get_if<Polyline>(&primitive.shape))
            VisitLine(*line);
        else if (const auto* arc = std::get_if<ConicArc>(&primitive.shape))
            VisitArc(*arc);
    }

    const std::optional<Snap>& Best() const { return m_best; }

private:
    void VisitLine(const Polyline& line)
    {
        if (line.points.size() < 2)
            return;
        Offer(SnapKind::end, line.points.front());
        Offer(SnapKind::end, line.points.back());
        // The points of a curve include those of its chords, which are no places to snap to, so
        // only a straight polyline offers them all.
        for (std::size_t i = 1; i < line.points.size() && !line.isCurve; ++i) {
            Offer(SnapKind::end, line.points[i]);
            Offer(SnapKind::middle, (line.points[i - 1] + line.points[i]) * 0.5);
        }
        // Vertices whose indices follow each other have a straight segment between them. With
        // vertices 0, 1 and 9, the first pair offers a middle here, while the second spans an arc,
        // whose middle comes from VisitArc.
        for (std::size_t i = 0; i < line.vertices.size() && line.vertices[i] < line.points.size(); ++i) {
            Offer(SnapKind::end, line.points[line.vertices[i]]);
            if (i > 0 && line.vertices[i] == line.vertices[i - 1] + 1)
                Offer(SnapKind::middle,
                      (line.points[line.vertices[i] - 1] + line.points[line.vertices[i]]) * 0.5);
        }
        for (const ConicArc& arc : line.arcs)
            VisitArc(arc);
    }

    void VisitArc(const ConicArc& arc)
    {
        if (!arc.IsClosed()) {
            Offer(SnapKind::end, arc.At(arc.start));
            Offer(SnapKind::end, arc.At(arc.start + arc.sweep));
            Offer(SnapKind::middle, arc.At(arc.start + arc.sweep / 2));
        }
        Offer(SnapKind::centre, arc.centre);
        // Adding the aperture ranks this centre behind points that are themselves nearer than the
        // aperture. With an aperture of 5, an arc 1 away gives 6 and loses to an end at 4.8.
        if (const double distance = DistanceTo(arc, m_cursor, m_aperture); distance <= m_aperture)
            Keep(SnapKind::centre, arc.centre, m_aperture + distance);
    }

    void Offer(SnapKind kind, Vec2 point)
    {
        if (const double distance = (point - m_cursor).Length(); distance <= m_aperture)
            Keep(kind, point, distance);
    }

    void Keep(SnapKind kind, Vec2 point, double rank)
    {
        // The mode is checked before the rank, so that a kind that is switched off cannot displace
        // one that is on. At equal rank the point offered first stays.
        if (m_osmode & static_cast<int>(kind) && rank < m_rank) {
            m_best = Snap{kind, InSpace(point, m_z)};
            m_rank = rank;
        }
    }

    Vec2 m_cursor;
    double m_aperture;
    int m_osmode;
    double m_z = 0;
    double m_rank = kFarAway;
    std::optional<Snap> m_best;
};

} // namespace

std::optional<Pick> PickAt(SpatialIndex& index, const Vec3& point, double aperture)
{
    std::optional<Pick> pick;
    // At the same distance a stroke comes before a region, and then the later entity before the earlier.
    std::tuple<double, bool, std::int64_t> best{aperture, true, 0};
    // Stopping early relies on entities coming in order of the distance to their boxes, which is
    // never more than that to their shapes. The small margin allows for arcs being measured along
    // chords.
    for (const auto& [boxDistance, candidate] : index.ByDistance(InPlan(point), aperture)) {
        if (boxDistance > std::get<0>(best) + aperture * kAccuracy)
            break;
        const Object* const entity = candidate;
        ListPrimitives(index.Drawing(), *entity, [&](const Primitive& primitive) {
            const std::tuple rank{DistanceTo(primitive.shape, InPlan(point), aperture),
                                  !IsStroke(primitive.shape), -std::int64_t{entity->Position()}};
            // Equality must pass, since a region in reach ranks exactly at the aperture, where
            // `best` starts. Among equal pieces of one entity, the last one listed wins.
            if (rank <= best) {
                best = rank;
                // The containers are reversed to put the innermost first, as Pick promises.
                pick = Pick{entity,
                            &primitive.source,
                            primitive.sourceToWorld,
                            {primitive.containers.rbegin(), primitive.containers.rend()}};
            }
        });
    }
    return pick;
}

std::vector<Handle> SelectByWindow(SpatialIndex& index, WindowKind kind, const Vec3& corner1,
                                   const Vec3& corner2, const Matrix& ucsToWorld)
{
    // What lies on the window's edge must not be lost to rounding.
    const double slack = 1e-12 * std::max(InPlan(corner1).Length(), InPlan(corner2).Length());
    const Rect window = Rect::Between(InPlan(corner1), InPlan(corner2)).Grown(slack);
    // The index is searched in world coordinates, but the primitives are tested in the UCS, where
    // the window is upright. A matrix without an inverse is replaced by the identity.
    const Matrix worldToUcs = ucsToWorld.Inverse().value_or(Matrix{});
    // In a turned UCS this box is larger than the window, so it only preselects; Meets decides.
    Rect inWorld;
    for (const Vec2 corner : window.Corners())
        inWorld.Add(InPlan(ucsToWorld.MapPoint(InSpace(corner))));

    std::vector<Handle> selected;
    for (const Object* entity : index.Near(inWorld)) {
        bool meets = false;
        bool sticksOut = false;
        const auto test = [&](const Primitive& primitive) {
            meets = meets || Meets(primitive.shape, window);
            sticksOut = sticksOut || (kind == WindowKind::inside && !window.Holds(BoundsOf(primitive.shape)));
        };
        ListPrimitives(index.Drawing(), *entity, test, Showing::visible, worldToUcs);
        // One piece that meets the window is enough for a crossing selection, whereas a single
        // piece sticking out rules an entity out of an inside one. An entity that lists nothing is
        // not selected.
        if (meets && !sticksOut)
            selected.push_back(entity->GetHandle());
    }
    return selected;
}

std::optional<Snap> SnapNear(SpatialIndex& index, const Vec3& point, double aperture, int osmode)
{
    constexpr int kSuspended = 0x4000;
    if (osmode == 0 || osmode & kSuspended)
        return std::nullopt;
    SnapSearch search(InPlan(point), aperture, osmode);
    for (const Object* entity : index.Near(Rect::Around(InPlan(point), aperture)))
        ListPrimitives(index.Drawing(), *entity,
                       [&](const Primitive& primitive) { search.Visit(primitive); });
    return search.Best();
}

} // namespace host
