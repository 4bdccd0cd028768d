#include "host/display/dimensions.h"

#include "host/display/dimension_parts.h"
#include "host/display/display_list.h"
#include "host/drawing/transform.h"
#include "platform/system/text.h"

#include <array>

namespace host {
namespace {

enum DimensionKind { kRotated, kAligned, kAngleOfLines, kDiameter, kRadius, kAngleOfPoints, kOrdinate };
constexpr int kKindMask = 7;
constexpr int kOrdinateOfX = 64;
constexpr int kTextPlacedByUser = 128;
constexpr int kTextMiddle = 11;
constexpr int kHorizontalDirection = 51;
constexpr int kObliqueAngle = 52;
constexpr int kTextRotation = 53;
// The points that a file gives in world coordinates; the others are in the dimension's own.
constexpr std::array kWorldPoints{10, 13, 14, 15};

// In arrow lengths: the room that two arrows need, and the line behind one that points inward.
constexpr double kRoomForArrows = 2.4;
constexpr double kTail = 2;

// Of a line's two directions, the one that reads from below or from the right.
Vec2 Readable(Vec2 direction)
{
    const bool upright = std::abs(direction.x) < 1e-6;
    return (upright ? direction.y : direction.x) < 0 ? -direction : direction;
}

std::optional<Vec2> Crossing(Vec2 point1, Vec2 direction1, Vec2 point2, Vec2 direction2)
{
    const double sine = direction1.Cross(direction2);
    if (std::abs(sine) < 1e-9)
        return std::nullopt;
    return point1 + direction1 * ((point2 - point1).Cross(direction2) / sine);
}

// One side of an angle, and the stretch of it that the measured object covers.
struct Leg {
    Vec2 direction;
    double nearest;
    double furthest;
};

// Lays a dimension out in its own plane, whose coordinates `toPlane` gives from the world's.
class DimensionLayout {
public:
    DimensionLayout(const Database& drawing, const Record& dimension, const Matrix& toPlane)
        : m_dimension(dimension), m_toPlane(toPlane), m_style(drawing, dimension),
          m_parts(drawing, m_style, toPlane.MapPoint(dimension.Point(10)).z), m_arrow(m_style.Size(DIMASZ)),
          m_gap(m_style.Size(DIMGAP))
    {
    }

    std::optional<DrawnDimension> Draw()
    {
        switch (m_dimension.Int(code::kFlags) & kKindMask) {
        case kRotated:
            DrawLinear(InPlan(Direction(m_dimension.Real(code::kRotation))));
            break;
        case kAligned:
            DrawLinear((Point(14) - Point(13)).Unit());
            break;
        case kDiameter:
            DrawRadial(true);
            break;
        case kRadius:
            DrawRadial(false);
            break;
        case kAngleOfLines:
            DrawAngleOfLines();
            break;
        case kAngleOfPoints:
            DrawAngleOfPoints();
            break;
        case kOrdinate:
            DrawOrdinate();
            break;
        default:
            // Not a kind that any program makes.
            break;
        }
        // An angle between parallels, or about a point on the arc itself, has no layout.
        if (!m_measurement)
            return std::nullopt;
        return DrawnDimension{m_parts.Take(), *m_measurement,
                              InSpace(m_label.middle, m_toPlane.MapPoint(m_dimension.Point(10)).z)};
    }

private:
    Vec2 Point(int code) const
    {
        const Vec3 point = m_dimension.Point(code);
        return InPlan(std::ranges::count(kWorldPoints, code) ? m_toPlane.MapPoint(point) : point);
    }
    bool IsPlacedByUser() const { return m_dimension.Int(code::kFlags) & kTextPlacedByUser; }
    bool StandsOnLine() const { return m_style.IsOn(DIMTAD); }
    DimVar ArrowBlock(int end) const { return !m_style.IsOn(DIMSAH) ? DIMBLK : end == 0 ? DIMBLK1 : DIMBLK2; }
    bool Shows(int end) const { return !m_style.IsOn(end == 0 ? DIMSD1 : DIMSD2); }

    // What follows \X in the text stands below the dimension line.
    void SetMeasurement(double measurement, const std::string& text)
    {
        const std::string& own = m_dimension.Text(code::kText);
        m_measurement = measurement;
        const std::string whole = own.empty() ? text : ReplaceAll(own, "<>", text);
        const std::size_t below = LineBreakOf(whole);
        m_label = m_parts.Measure(whole.substr(0, below));
        m_below =
            below < whole.size() ? std::optional(m_parts.Measure(whole.substr(below + 2))) : std::nullopt;
    }

    static std::size_t LineBreakOf(std::string_view text)
    {
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == '\\' && text[i + 1] == 'X')
                return i;
            if (text[i] == '\\')
                ++i;
        }
        return text.size();
    }

    void TurnLabel(Vec2 line, bool inside)
    {
        const double rotation = m_dimension.Real(kTextRotation);
        const bool level = m_style.IsOn(inside ? DIMTIH : DIMTOH);
        m_label.along = rotation != 0 ? Vec2::Direction(rotation) : level ? Vec2{1, 0} : Readable(line);
    }

    bool RunsAlong(Vec2 line) const { return std::abs(m_label.along.Cross(line)) < 1e-6; }

    // From a point of the line to the middle of a text that belongs there.
    Vec2 Lift(Vec2 line) const
    {
        return StandsOnLine() && RunsAlong(line) ? m_label.along.Left() * (m_gap + m_label.size.y / 2)
                                                 : Vec2{};
    }

    // The part below the line keeps the gap from it that the main one keeps when it stands on it.
    void AddLabel(Vec2 usualPlace)
    {
        m_label.middle = IsPlacedByUser() ? Point(kTextMiddle) : usualPlace;
        m_parts.AddLabel(m_label);
        if (!m_below)
            return;
        const double apart = (m_label.size.y + m_below->size.y) / 2 + (StandsOnLine() ? 2 : 1) * m_gap;
        m_below->along = m_label.along;
        m_below->middle = m_label.middle - m_label.along.Left() * apart;
        m_parts.AddLabel(*m_below, false);
    }

    // Also turns the label, whose room depends on its direction.
    bool LabelFits(Vec2 line, double room)
    {
        TurnLabel(line, true);
        return m_style.IsOn(DIMTIX) || 2 * (m_label.Reach(line) + m_gap) <= room;
    }

    // The arrows need room beside a text that interrupts their line.
    bool ArrowsFit(Vec2 line, double room, bool labelInside) const
    {
        const bool interrupted = labelInside && Lift(line) == Vec2{};
        return m_style.Size(DIMTSZ) > 0 ||
               room >= kRoomForArrows * m_arrow + (interrupted ? 2 * (m_label.Reach(line) + m_gap) : 0);
    }

    // `outward` leads away from the other end.
    void AddEnd(int end, Vec2 tip, Vec2 outward, bool arrowsInside, double reach)
    {
        if (!Shows(end))
            return;
        const bool shown = arrowsInside || !m_style.IsOn(DIMSOXD);
        if (shown)
            m_parts.AddArrow(tip, arrowsInside ? outward : -outward, ArrowBlock(end));
        const double overshoot = m_style.Size(DIMTSZ) > 0 ? m_style.Size(DIMDLE) : 0;
        m_parts.AddLine(tip, tip + outward *
                                       std::max(reach, shown && !arrowsInside ? kTail * m_arrow : overshoot));
    }

    // How far the line must go on past its end to reach the label, or to run under it.
    double ReachToLabel(Vec2 tip, Vec2 outward) const
    {
        const double distance = (m_label.middle - tip).Dot(outward);
        const bool beside =
            std::abs(outward.Cross(m_label.middle - tip)) < 2 * (m_label.Reach(outward.Left()) + m_gap);
        return distance > 0 && beside ? distance + m_label.Reach(outward) : 0;
    }

    void AddInnerLine(Vec2 first, Vec2 second)
    {
        const Vec2 middle = (first + second) * 0.5;
        m_parts.AddLine(Shows(0) ? first : middle, Shows(1) ? second : middle);
    }

    bool UserPlacedBetween(Vec2 first, Vec2 second) const
    {
        return (Point(kTextMiddle) - first).Dot(second - first) >= 0 &&
               (Point(kTextMiddle) - second).Dot(first - second) >= 0;
    }

    void DrawLinear(Vec2 direction)
    {
        const double oblique = m_dimension.Real(kObliqueAngle);
        const Vec2 across = std::abs(std::sin(oblique)) > 1e-6 ? Vec2::Direction(direction.Angle() + oblique)
                                                               : direction.Left();
        const Vec2 first = Crossing(Point(10), direction, Point(13), across).value_or(Point(13));
        const Vec2 second = Crossing(Point(10), direction, Point(14), across).value_or(Point(14));
        const double length = std::abs((Point(14) - Point(13)).Dot(direction));
        const Vec2 line = (second - first).Dot(direction) < 0 ? -direction : direction;
        SetMeasurement(length, m_style.LengthText(length, ""));

        const bool inside = IsPlacedByUser() ? UserPlacedBetween(first, second) : LabelFits(line, length);
        TurnLabel(line, inside);
        const bool arrowsInside = ArrowsFit(line, length, inside);
        const Vec2 beyond = second + line * ((arrowsInside ? 0 : m_arrow) + m_arrow + m_label.Reach(line));
        AddLabel((inside ? (first + second) * 0.5 : beyond) + Lift(line));

        if (!m_style.IsOn(DIMSE1))
            m_parts.AddExtensionLine(Point(13), first);
        if (!m_style.IsOn(DIMSE2))
            m_parts.AddExtensionLine(Point(14), second);
        if (arrowsInside || m_style.IsOn(DIMTOFL))
            AddInnerLine(first, second);
        AddEnd(0, first, -line, arrowsInside, ReachToLabel(first, -line));
        AddEnd(1, second, line, arrowsInside, ReachToLabel(second, line));
    }

    // Group 15 lies on the circle, and 10 opposite to it or at the centre.
    void DrawRadial(bool isDiameter)
    {
        Vec2 start = Point(10);
        Vec2 tip = Point(15);
        const double length = (tip - start).Length();
        const Vec2 centre = isDiameter ? (start + tip) * 0.5 : start;
        SetMeasurement(length, m_style.LengthText(length, isDiameter ? "%%c" : "R"));

        // A text stays on the side of the circle where it was put.
        const bool wasPut = IsPlacedByUser() || Point(kTextMiddle) != Vec2{};
        const Vec2 former = wasPut ? Point(kTextMiddle) - centre : Vec2{};
        const bool wasOutside = std::abs(former.Dot((tip - start).Unit())) > (tip - centre).Length();
        if (isDiameter && wasOutside && former.Dot(tip - start) < 0)
            std::swap(start, tip);
        const Vec2 line = (tip - start).Unit();
        const double arrows = (isDiameter ? 2 : 1) * m_arrow;
        const bool inside = !wasOutside && (IsPlacedByUser() || LabelFits(line, length - arrows));
        TurnLabel(line, inside);

        const bool crosses = inside || m_style.IsOn(DIMTOFL);
        const bool arrowsInside = crosses && length >= arrows * kRoomForArrows / 2;
        double reach = 0;
        if (inside)
            AddLabel((start + (isDiameter ? tip : tip - line * m_arrow)) * 0.5 + Lift(line));
        else
            reach = AddOuterLabel(tip, line);
        if (crosses)
            m_parts.AddLine(start, tip);
        if (crosses && isDiameter)
            AddEnd(0, start, -line, arrowsInside, 0);
        AddEnd(1, tip, line, arrowsInside, reach);
    }

    // Gives the length of line that the label still needs. One that lies across the line gets a shelf
    // instead.
    double AddOuterLabel(Vec2 tip, Vec2 line)
    {
        const Vec2 elbow = tip + line * (kTail * m_arrow);
        if (RunsAlong(line)) {
            AddLabel(elbow + line * (m_label.size.x / 2) + Lift(line));
            return ReachToLabel(tip, line);
        }
        const Vec2 shelf = m_label.along * (m_label.along.Dot(line) < 0 ? -1 : 1);
        const double lead = StandsOnLine() ? m_gap : m_gap + m_arrow;
        const Vec2 toMiddle = shelf * (lead + m_label.size.x / 2) + Lift(shelf);
        AddLabel(elbow + toMiddle);
        const Vec2 shelfStart = m_label.middle - toMiddle;
        m_parts.AddLine(tip, shelfStart);
        m_parts.AddLine(shelfStart, shelfStart + shelf * (lead + m_label.size.x));
        return 0;
    }

    // Of the four angles between two lines, the one that holds the arc's point.
    void DrawAngleOfLines()
    {
        const std::array ends{std::pair{Point(13), Point(14)}, std::pair{Point(15), Point(10)}};
        const auto direction = [&](int i) { return (ends[i].second - ends[i].first).Unit(); };
        const auto vertex = Crossing(ends[0].first, direction(0), ends[1].first, direction(1));
        if (!vertex)
            return;
        const Vec2 toArc = Point(16) - *vertex;
        const auto leg = [&](int i) {
            const Vec2 other = direction(1 - i);
            const Vec2 ray = direction(i) * (other.Cross(direction(i)) * other.Cross(toArc) < 0 ? -1 : 1);
            const double one = (ends[i].first - *vertex).Dot(ray);
            const double another = (ends[i].second - *vertex).Dot(ray);
            return Leg{ray, std::min(one, another), std::max(one, another)};
        };
        DrawAngle(*vertex, {leg(0), leg(1)}, toArc);
    }

    void DrawAngleOfPoints()
    {
        const auto leg = [this](int code) {
            const Vec2 ray = Point(code) - Point(15);
            return Leg{ray.Unit(), ray.Length(), ray.Length()};
        };
        DrawAngle(Point(15), {leg(13), leg(14)}, Point(10) - Point(15));
    }

    // Group 10 is the origin, 13 the feature and 14 the end of the leader, which runs from the feature across
    // the measured direction, with a jog where the two are not in line. The text follows the leader.
    void DrawOrdinate()
    {
        // Group 51 is the negative of the angle from the X axis of the plane to that of the ordinates.
        const Vec2 xAxis = Vec2::Direction(-m_dimension.Real(kHorizontalDirection));
        const Vec2 measured = m_dimension.Int(code::kFlags) & kOrdinateOfX ? xAxis : xAxis.Left();
        const Vec2 feature = Point(13);
        const Vec2 end = Point(14);
        const double ordinate = std::abs((feature - Point(10)).Dot(measured));
        SetMeasurement(ordinate, m_style.LengthText(ordinate, ""));

        const double run = (end - feature).Dot(measured.Left());
        const Vec2 line = run < 0 ? -measured.Left() : measured.Left();
        const double rotation = m_dimension.Real(kTextRotation);
        m_label.along = rotation != 0 ? Vec2::Direction(rotation) : Readable(line);
        AddLabel(end + line * (m_gap + m_label.Reach(line)) + Lift(line));
        // A text that stands on the leader has it run on beneath it.
        const Vec2 last =
            StandsOnLine() && RunsAlong(line) ? end + line * (2 * (m_gap + m_label.Reach(line))) : end;

        const Vec2 start = feature + line * m_style.Size(DIMEXO);
        if (std::abs((end - feature).Dot(measured)) < 1e-9 || std::abs(run) <= m_style.Size(DIMEXO)) {
            m_parts.AddLeg(start, last);
            return;
        }
        const double leg = kTail * m_arrow;
        const Vec2 elbow = feature + line * std::max(leg, std::abs(run) - 2 * leg);
        const Vec2 knee = end - line * std::min(leg, std::abs(run) / 2);
        m_parts.AddLeg(start, elbow);
        m_parts.AddLeg(elbow, knee);
        m_parts.AddLeg(knee, last);
    }

    void DrawAngle(Vec2 vertex, const std::array<Leg, 2>& legs, Vec2 toArc)
    {
        const double radius = toArc.Length();
        if (radius <= 0)
            return;
        const auto turn = [](Vec2 from, Vec2 to) { return NormalizedAngle(to.Angle() - from.Angle()); };
        const bool forward =
            turn(legs[0].direction, toArc) <= turn(legs[0].direction, legs[1].direction) + 1e-9 ||
            turn(toArc, legs[0].direction) < 1e-9;
        const int firstLeg = forward ? 0 : 1;
        const double start = legs[firstLeg].direction.Angle();
        const double sweep = turn(legs[firstLeg].direction, legs[1 - firstLeg].direction);
        SetMeasurement(sweep, m_style.AngleText(sweep));

        const bool arrowsInside = AddAngleLabel(vertex, radius, start + sweep / 2, radius * sweep);
        if (arrowsInside || m_style.IsOn(DIMTOFL))
            m_parts.AddArc(vertex, radius, start, sweep);
        for (const int end : {0, 1}) {
            const Leg& leg = legs[end];
            const Vec2 tip = vertex + leg.direction * radius;
            if (!m_style.IsOn(end == 0 ? DIMSE1 : DIMSE2))
                m_parts.AddExtensionLine(
                    vertex + leg.direction * std::clamp(radius, leg.nearest, leg.furthest), tip);
            // An arrow lies on the chord, so that the arc runs through its back.
            const double sense = end == firstLeg ? -1 : 1;
            const double bend = arrowsInside ? std::asin(std::min(m_arrow / (2 * radius), 1.0)) : 0;
            AddEnd(end, tip, Vec2::Direction(leg.direction.Angle() + sense * (kPi / 2 - bend)), arrowsInside,
                   0);
        }
    }

    // Tells whether the arrows fit between the legs.
    bool AddAngleLabel(Vec2 vertex, double radius, double bisector, double arcLength)
    {
        const Vec2 outward = Vec2::Direction(bisector);
        const Vec2 line = outward.Left();
        const bool fits = LabelFits(line, arcLength);
        double offset = 0;
        if (!fits)
            offset = m_style.Size(DIMEXE) + m_gap + m_label.Reach(outward);
        else if (StandsOnLine())
            offset = m_gap + m_label.Reach(outward);
        // Inside the arc, the ends of the text come nearer to it than the middle does.
        if (fits && Lift(line).Dot(outward) < 0 && m_label.size.x < radius)
            offset = -offset - m_label.size.x * m_label.size.x / (8 * radius);
        AddLabel(vertex + outward * (radius + offset));
        return ArrowsFit(line, arcLength, offset == 0);
    }

    const Record& m_dimension;
    Matrix m_toPlane;
    DimensionStyle m_style;
    DimensionParts m_parts;
    double m_arrow;
    double m_gap;
    DimensionLabel m_label;
    std::optional<DimensionLabel> m_below;
    std::optional<double> m_measurement;
};

// A text that lay in a plane seen from below would read mirrored. It is turned about its middle to face up,
// as the program that drew the dimension shows it.
void FaceUp(Record& label)
{
    const Vec3 along =
        OcsToWorld(label.Point(code::kNormal)).MapVector(Direction(label.Real(code::kRotation)));
    label.Remove(code::kNormal);
    label.Set(code::kRotation, NormalizedAngle(Readable(InPlan(along).Unit()).Angle()));
}

} // namespace

std::optional<DrawnDimension> DrawDimension(const Database& drawing, const Record& dimension)
{
    const Vec3 normal = dimension.Point(code::kNormal);
    const Matrix toWorld = OcsToWorld(normal);
    auto drawn = DimensionLayout(drawing, dimension, WorldToOcs(normal)).Draw();
    if (!drawn || toWorld == Matrix{})
        return drawn;
    for (Record& piece : drawn->pieces) {
        // The pieces are in the plane's coordinates, as their own planes are.
        piece.Set(code::kNormal, kZAxis);
        Transform(piece, toWorld);
        if (piece.type == Type::MText)
            FaceUp(piece);
    }
    return drawn;
}

std::vector<Record> LeaderPieces(const Database& drawing, const Record& leader)
{
    std::vector<Vec3> vertices;
    for (const Group& group : leader.groups) {
        if (group.code == 10 && (vertices.empty() || vertices.back() != group.value.Point()))
            vertices.push_back(group.value.Point());
    }
    if (vertices.size() < 2)
        return {};

    const DimensionStyle style(drawing, leader);
    DimensionParts parts(drawing, style, vertices[0].z);
    const bool hasArrow = leader.Int(71) != 0;
    const bool isCurved = leader.Int(72) != 0;
    if (hasArrow)
        parts.AddArrow(InPlan(vertices[0]), InPlan(vertices[0] - vertices[1]).Unit(), DIMLDRBLK);
    if (isCurved) {
        Record& spline = parts.Add(Type::Spline, {});
        for (const Vec3& vertex : vertices)
            spline.groups.emplace_back(11, vertex);
    }
    for (std::size_t i = 1; i < vertices.size() && !isCurved; ++i)
        parts.Add(Type::Line, {{10, vertices[i - 1]}, {11, vertices[i]}});
    return parts.Take();
}

} // namespace host
