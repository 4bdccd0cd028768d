#include "annotation/chamfer/leader_shape.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines that differ by less than this angle cannot be told from parallel ones on a drawing.
constexpr double kParallelAngle = 0.001;
// How near the cursor must come to the row or column of the crossing for the shelf to snap to it.
constexpr double kSnapDistance = 0.5;

// The leader that one chamfer line sends out, from the line's end that is nearer to the cursor.
struct Branch {
    Segment line;
    sds_point start;
    sds_point knee;
    bool runsAlongShelf;
};

Branch BranchOf(const Segment& line, const sds_point& cursor, const ShelfAxes& axes)
{
    const sds_point start = line.EndNearer(cursor);
    const sds_point step = line.to - line.from;
    if (std::abs(step.*axes.across) <= kParallelAngle * std::abs(step.*axes.along))
        return {line, start, start, true};

    sds_point knee = cursor;
    knee.*axes.along =
        start.*axes.along + (cursor - start).*axes.across * step.*axes.along / step.*axes.across;
    return {line, start, knee, false};
}

// From the knee to abreast of the cursor. Texts read away from a knee that lies behind them, so the shelf
// then goes on under them.
Segment ShelfFrom(const sds_point& knee, const sds_point& cursor, const ShelfAxes& axes, double textWidth)
{
    sds_point end = cursor;
    end.*axes.across = knee.*axes.across;
    if (end.*axes.along >= knee.*axes.along)
        end.*axes.along += textWidth;
    return {knee, end};
}

std::optional<sds_point> CrossingOf(const Segment& a, const Segment& b)
{
    sds_point crossing;
    if (std::abs(std::sin(a.Angle() - b.Angle())) <= kParallelAngle ||
        sds_inters(InPlan(a.from), InPlan(a.to), InPlan(b.from), InPlan(b.to), false, crossing) != RTNORM)
        return std::nullopt;
    crossing.z = a.from.z;
    return crossing;
}

bool HasKneeBeyond(const Branch& branch, const sds_point& crossing)
{
    const sds_point& nearEnd = branch.line.EndNearer(crossing);
    return RealsEqual(Distance2D(nearEnd, branch.knee),
                      Distance2D(nearEnd, crossing) + Distance2D(crossing, branch.knee));
}

LeaderShape ChooseShape(const Branch& chamfer, const Branch& opposite, const sds_point& crossing,
                        const sds_point& cursor, TextDirection direction)
{
    using enum LeaderShape;
    const sds_point& chamferEnd = chamfer.line.EndNearer(crossing);
    const sds_point& oppositeEnd = opposite.line.EndNearer(crossing);
    // The leader that runs on through the crossing to the shelf is the one whose knee lies beyond it, so that
    // the other one, which stops at the crossing, ends on it. When both knees do, the nearer line's leader
    // stops.
    const bool chamferKneeBeyond = HasKneeBeyond(chamfer, crossing);
    const bool oppositeKneeBeyond = HasKneeBeyond(opposite, crossing);
    LeaderShape throughCrossing =
        Distance3D(cursor, chamferEnd) < Distance3D(cursor, oppositeEnd) ? AlongOpposite : AlongChamfer;
    if (chamferKneeBeyond != oppositeKneeBeyond)
        throughCrossing = oppositeKneeBeyond ? AlongOpposite : AlongChamfer;
    const bool snapsToCrossing = std::abs((cursor - crossing).*ShelfAxes(direction).across) < kSnapDistance;

    const sds_point middle = (chamferEnd + oppositeEnd) * 0.5;
    const bool pointsDown = RealsEqual(middle.x, crossing.x) && middle.y > crossing.y;
    if (pointsDown && direction == TextDirection::Horizontal)
        return cursor.y < crossing.y ? throughCrossing : TwoKnees;
    if (pointsDown || chamferKneeBeyond || oppositeKneeBeyond)
        return snapsToCrossing ? AtCrossing : throughCrossing;
    return TwoKnees;
}

Leader ShapeTwoLineLeader(const Branch& chamfer, const Branch& opposite, const sds_point& crossing,
                          const sds_point& cursor, TextDirection direction, double textWidth)
{
    using enum LeaderShape;
    LeaderShape shape = ChooseShape(chamfer, opposite, crossing, cursor, direction);
    // A line that runs along the shelf never reaches it, and so joins the other one.
    if (shape == TwoKnees && (chamfer.runsAlongShelf || opposite.runsAlongShelf))
        shape = chamfer.runsAlongShelf ? AlongOpposite : AlongChamfer;

    const ShelfAxes axes(direction);
    const auto shelf = [&](const sds_point& knee) { return ShelfFrom(knee, cursor, axes, textWidth); };
    const auto toKnee = [](const Branch& branch) { return Segment{branch.start, branch.knee}; };
    const auto toCrossing = [&](const Branch& branch) { return Segment{branch.start, crossing}; };
    switch (shape) {
    case AtCrossing:
        return {shape, {toCrossing(chamfer), shelf(crossing), toCrossing(opposite)}, 1};
    case AlongOpposite:
        return {shape, {toCrossing(chamfer), toKnee(opposite), shelf(opposite.knee)}, 2};
    case AlongChamfer:
        return {shape, {toKnee(chamfer), shelf(chamfer.knee), toCrossing(opposite)}, 1};
    default:
        break;
    }
    // The shelf, under the texts, goes into the block from a knee behind them, about which the block grows
    // with the drawing scale: from the chamfer line's, unless only the opposite line's lies behind them. The
    // other knee is joined to that one by a line of its own, which keeps the two together at any scale.
    const auto isBehind = [&](const Branch& branch) { return cursor.*axes.along >= branch.knee.*axes.along; };
    const bool onOpposite = !isBehind(chamfer) && isBehind(opposite);
    const Branch& carrier = onOpposite ? opposite : chamfer;
    const Branch& other = onOpposite ? chamfer : opposite;
    Leader leader{shape, {toKnee(chamfer), shelf(carrier.knee), toKnee(opposite)}, 1};
    leader.lines.push_back({other.knee, carrier.knee});
    return leader;
}

} // namespace

ShelfAxes::ShelfAxes(TextDirection direction)
{
    if (direction == TextDirection::Vertical)
        std::swap(along, across);
}

Leader ShapeLeader(const LeaderRequest& request, const sds_point& cursor, TextDirection direction)
{
    const ShelfAxes axes(direction);
    const Branch chamfer = BranchOf(request.chamfer, cursor, axes);
    // The shelf runs under the longer of the two texts.
    const double textWidth = std::max(request.textWidth, request.underTextWidth);
    if (request.opposite) {
        if (const auto crossing = CrossingOf(request.chamfer, *request.opposite))
            return ShapeTwoLineLeader(chamfer, BranchOf(*request.opposite, cursor, axes), *crossing, cursor,
                                      direction, textWidth);
    }
    return {LeaderShape::SingleLine,
            {{chamfer.start, chamfer.knee}, ShelfFrom(chamfer.knee, cursor, axes, textWidth)},
            1};
}
