/*
 * Turns the records of a drawing's entities into flat shapes in world coordinates. SketchEntity
 * chooses a function by the entity's type; that function reads the group codes, builds a shape in
 * whatever frame makes it simplest, and passes that frame to In or InPlaneOf, which multiply it
 * into the sketch's matrix. Add and AddPath are the way out: they find the range of Z, map the
 * shape and hand it to the sink. The shapes keep no height, so the range must be found along with
 * the mapping. A Sketch holds only a reference to its sink, which must outlive every sketch
 * derived from it.
 */
#include "host/display/sketch.h"

#include "host/display/spline.h"
#include "host/display/text_entities.h"
#include "platform/system/text.h"

#include <bit>

namespace host {
namespace {

// What an affine transform does in plan view.
struct PlanMap {
    // A reference, so a PlanMap may not outlive the matrix; the copies that for_each takes share
    // it.
    const Matrix& matrix;

    // Positions go through Point, but directions, half axes and offsets through Vector, so that
    // moving a frame changes no radius or spacing.
    Vec2 Point(Vec2 point) const { return InPlan(matrix.MapPoint(InSpace(point))); }
    Vec2 Vector(Vec2 vector) const { return InPlan(matrix.MapVector(InSpace(vector))); }

    void operator()(Path& path) const
    {
        for (Vec2& point : path)
            point = Point(point);
    }
    void operator()(Polyline& line) const
    {
        (*this)(line.points);
        std::ranges::for_each(line.arcs, *this);
    }
    void operator()(Area& area) const
    {
        std::ranges::for_each(area.loops, *this);
        if (area.ramp)
            *area.ramp = {Point(area.ramp->from), Point(area.ramp->to), area.ramp->first, area.ramp->second};
    }
    void operator()(Band& band) const
    {
        (*this)(band.left);
        (*this)(band.right);
        for (auto& [at, join] : band.joins)
            (*this)(join);
    }
    void operator()(ConicArc& arc) const
    {
        // The angles stay as they are because they count along u and v, not in the world: a circle
        // under an uneven scale becomes an ellipse merely by its two new axes.
        arc = {Point(arc.centre), Vector(arc.u), Vector(arc.v), arc.start, arc.sweep};
    }
    void operator()(EndlessLine& line) const
    {
        line.base = Point(line.base);
        line.direction = Vector(line.direction);
    }
    void operator()(PointFigure& point) const { point.at = Point(point.at); }
    void operator()(PlacedText& text) const
    {
        // The new value is complete before it is assigned, so the old origin and axes are still
        // read here although the lettering has been moved out.
        text = {std::move(text.lettering), Point(text.origin), Vector(text.u), Vector(text.v)};
    }
    void operator()(Hatching& hatching) const
    {
        std::ranges::for_each(hatching.loops, *this);
        for (LineFamily& family : hatching.families)
            family = {Point(family.base), Vector(family.direction), Vector(family.offset),
                      std::move(family.dashes)};
    }
};

void SketchArc(const Sketch& sketch, const Record& arc, double start, double sweep)
{
    // The centre's Z becomes the elevation of the plane, which leaves a flat arc. Its axes have
    // the length of the radius, so angle 0 lies on the X axis of the entity's own system.
    const Vec3 centre = arc.Point(10);
    const double radius = arc.Real(40);
    sketch.InPlaneOf(arc, centre.z).Add(ConicArc{InPlan(centre), {radius, 0}, {0, radius}, start, sweep});
}

void SketchEllipse(const Sketch& sketch, const Record& ellipse)
{
    const Vec3 major = ellipse.Point(11);
    const Vec3 normal = Normalized(ellipse.Point(code::kNormal));
    // The frame turns a unit circle into the ellipse: X is the major half axis and Y is
    // perpendicular to it, shortened by the ratio in group 40. A major axis of length 4 and a
    // ratio of 0.5 give a minor one of 2. The frame already contains the normal, hence In and not
    // InPlaneOf.
    const Matrix frame{major, Cross(normal, major) * ellipse.Real(40), normal, ellipse.Point(10)};
    sketch.In(frame).Add(
        ConicArc{{}, {1, 0}, {0, 1}, ellipse.Real(41), SweepBetween(ellipse.Real(41), ellipse.Real(42))});
}

void SketchSolid(const Sketch& sketch, const Record& solid)
{
    // The corners are stored in a zigzag.
    Path loop;
    // For the corners (0,0), (1,0), (0,1), (1,1) in groups 10 to 13 this order gives (0,0), (1,0),
    // (1,1), (0,1), which goes round the square instead of crossing it.
    for (const int corner : {10, 11, 13, 12})
        loop.push_back(InPlan(solid.Point(corner)));
    sketch.InPlaneOf(solid, solid.Point(10).z).Add(Area{{std::move(loop)}});
}

void SketchText(const Sketch& sketch, const Database& drawing, const Record& text, const std::string& value)
{
    if (value.empty())
        return;
    // The frame carries size, slant, rotation and place, so the text itself goes in at the origin
    // with unit axes.
    auto [lettering, frame] = PlacementOf(drawing, text, value);
    sketch.InPlaneOf(text).In(frame).Add(PlacedText{std::move(lettering), {}, {1, 0}, {0, 1}});
}

// Bits 1, 2, 4 and 8 of group 70 hide the first to the fourth edge. The visible ones are drawn in runs, each
// beginning after a hidden edge.
void SketchFace(const Sketch& sketch, const Record& face)
{
    const Vec3 corners[] = {face.Point(10), face.Point(11), face.Point(12), face.Point(13)};
    const int hidden = face.Int(code::kFlags) & 0xF;
    if (hidden == 0)
        return sketch.AddPath(std::array{corners[0], corners[1], corners[2], corners[3], corners[0]});
    // Counting zeros finds the first hidden edge, as the mask is not zero here. The loop starts on
    // the edge after it and ends on it, so the last run is drawn too. With only the second edge
    // hidden (mask 2), first is 1, the run collects corners 2, 3, 0 and 1, and edge 1 then draws
    // it.
    const int first = std::countr_zero(static_cast<unsigned>(hidden));
    std::vector<Vec3> run;
    for (int i = 1; i <= 4; ++i) {
        const int edge = (first + i) % 4;
        if (hidden & (1 << edge)) {
            // Of two hidden edges in succession the second finds an empty run.
            if (run.size() > 1)
                sketch.AddPath(run);
            run.clear();
            continue;
        }
        if (run.empty())
            run.push_back(corners[edge]);
        run.push_back(corners[(edge + 1) % 4]);
    }
}

// An XLINE or RAY: a base point and a direction, in world coordinates.
void SketchEndlessLine(const Sketch& sketch, const Record& line, bool bothWays)
{
    const Vec3 base = line.Point(10);
    sketch.In(Matrix::Translation({0, 0, base.z}))
        .Add(EndlessLine{InPlan(base), InPlan(line.Point(11)), bothWays});
}

// A WIPEOUT is an image without a picture. Its boundary is in the image's pixels, from the middle of the
// upper left one downward.
void SketchWipeout(const Sketch& sketch, const Record& wipeout)
{
    constexpr int kBoundaryKind = 71;
    constexpr int kRectangle = 1;
    constexpr int kClipping = 280;
    const Vec3 insert = wipeout.Point(10);
    const Vec3 u = wipeout.Point(11);
    const Vec3 v = wipeout.Point(12);
    const Vec3 size = wipeout.Point(13);
    std::vector<Vec2> boundary;
    for (const Group& group : wipeout.groups) {
        if (group.code == 14)
            boundary.push_back(InPlan(group.value.Point()));
    }
    if (wipeout.Int(kBoundaryKind) == kRectangle && boundary.size() == 2)
        boundary = Rect::Between(boundary[0], boundary[1]).Corners();
    // Fewer than three corners enclose nothing, and a clipping flag of 0 turns the boundary off;
    // either way the whole image is covered. Pixel middles have whole coordinates, so its edges
    // lie half a pixel outside the first and last.
    if (boundary.size() < 3 || (wipeout.Has(kClipping) && wipeout.Int(kClipping) == 0))
        boundary = Rect{{-0.5, -0.5}, {size.x - 0.5, size.y - 0.5}}.Corners();
    Path loop;
    // The half leads from a pixel's middle to its edge, and Y is turned over because v points up.
    // In an image of 4 by 3 pixels, (-0.5, -0.5) becomes insert + 3v, the upper left corner, and
    // (3.5, 2.5) becomes insert + 4u, the lower right.
    for (const Vec2 corner : boundary)
        loop.push_back(InPlan(insert + u * (corner.x + 0.5) + v * (size.y - corner.y - 0.5)));
    sketch.In(Matrix::Translation({0, 0, insert.z})).Add(Area{{std::move(loop)}, true});
}

void SketchPoint(const Sketch& sketch, const Database& drawing, const Record& point)
{
    const int mode = drawing.Variable("PDMODE").Int();
    // Mode 0 is a plain dot, a path of one point; other modes need the figure and its size.
    if (mode == 0)
        return sketch.AddPath(std::array{point.Point(10)});
    const Vec3 at = point.Point(10);
    sketch.In(Matrix::Translation({0, 0, at.z}))
        .Add(PointFigure{InPlan(at), mode, drawing.Variable("PDSIZE").Real()});
}

void SketchMText(const Sketch& sketch, const Database& drawing, const Record& mtext, bool inDimension)
{
    // Of the text height: how far an italic letter leans, and how far a bold one is drawn again beside
    // itself.
    constexpr double kItalicSlant = 0.25;
    constexpr double kBoldShift = 0.06;
    const Sketch onPage = sketch.In(MTextFrame(mtext));
    for (TextLine& line : LinesOf(drawing, mtext, inDimension)) {
        for (auto& [lettering, format, origin] : line.runs) {
            if (lettering.letters.empty())
                continue;
            // Leaning about its middle, a centred line stays centred.
            const double lean = (Slant(format.oblique) + (format.italic ? kItalicSlant : 0)) * format.height;
            // For an italic letter of height 2 without an oblique angle, lean is 0.5: the top
            // moves 0.5 to the right and the origin 0.25 to the left, so half the height stays
            // where it was.
            const PlacedText placed{std::move(lettering),
                                    origin - Vec2{lean / 2, 0},
                                    {format.height * format.widthFactor, 0},
                                    {lean, format.height}};
            if (format.bold) {
                PlacedText shifted = placed;
                shifted.origin = shifted.origin + Vec2{kBoldShift * format.height, 0};
                onPage.Add(std::move(shifted), format.color);
            }
            onPage.Add(placed, format.color);
        }
    }
}

} // namespace

Sketch Sketch::InPlaneOf(const Record& entity, double elevation) const
{
    const Value* normal = entity.Find(code::kNormal);
    const Matrix raised = Matrix::Translation({0, 0, elevation});
    // The elevation stands on the right and so applies first, along the entity's normal. Without a
    // normal the entity's system is the world's.
    return In(normal ? OcsToWorld(normal->Point()) * raised : raised);
}

void Sketch::Add(Shape shape, std::optional<int> color) const
{
    double lowest = m_toWorld.origin.z;
    double highest = lowest;
    // A point (x, y) of the plane has the height origin.z + slope.x * x + slope.y * y, so a level
    // plane needs no bounds. The box must be taken before the visit below, while the shape is
    // still in its own coordinates.
    if (const Vec2 slope{m_toWorld.xAxis.z, m_toWorld.yAxis.z}; slope != Vec2{}) {
        const Rect box = BoundsOf(shape);
        // The extremes lie equally far above and below the height at the box's centre. With a
        // slope of (0.5, 0) and a box from x = 0 to 4, the centre adds 1 and reach is 1, giving 0
        // to 2 above the origin.
        const double reach = Vec2{std::abs(slope.x), std::abs(slope.y)}.Dot(box.Size()) / 2;
        lowest += slope.Dot(box.Centre()) - reach;
        highest += slope.Dot(box.Centre()) + reach;
    }
    std::visit(PlanMap{m_toWorld}, shape);
    m_sink(std::move(shape), lowest, highest, color);
}

void Sketch::AddPath(std::span<const Vec3> points, bool isCurve) const
{
    if (points.empty())
        return;
    Polyline line{{}, isCurve};
    line.points.reserve(points.size());
    // These points have a Z of their own, so the range comes from each mapped point and not from
    // the tilt of the plane as in Add.
    double lowest = m_toWorld.MapPoint(points.front()).z;
    double highest = lowest;
    for (const Vec3& point : points) {
        const Vec3 world = m_toWorld.MapPoint(point);
        line.points.push_back(InPlan(world));
        lowest = std::min(lowest, world.z);
        highest = std::max(highest, world.z);
    }
    m_sink(std::move(line), lowest, highest, {});
}

double SweepBetween(double start, double end)
{
    // The angles are in radians. From 350 to 10 degrees the sweep is 20 degrees. The tolerance
    // makes a remainder left by rounding count as equal angles; otherwise a closed ellipse could
    // shrink to nothing.
    const double sweep = NormalizedAngle(end - start);
    return sweep > 1e-12 ? sweep : kTwoPi;
}

void SketchEntity(const Sketch& sketch, const Database& drawing, const Record& entity, bool inBlock,
                  bool inDimension)
{
    switch (entity.type) {
    case Type::Line:
        return sketch.AddPath(std::array{entity.Point(10), entity.Point(11)});
    case Type::Point:
        return SketchPoint(sketch, drawing, entity);
    case Type::Face:
        return SketchFace(sketch, entity);
    case Type::XLine:
    case Type::Ray:
        return SketchEndlessLine(sketch, entity, entity.type == Type::XLine);
    case Type::Circle:
        return SketchArc(sketch, entity, 0, kTwoPi);
    case Type::Arc:
        return SketchArc(sketch, entity, entity.Real(50), SweepBetween(entity.Real(50), entity.Real(51)));
    case Type::Ellipse:
        return SketchEllipse(sketch, entity);
    case Type::Spline:
        // The weights of a SPLINE are in group 41, as 40 holds its knots.
        return sketch.AddPath(FlattenSpline(entity.groups, entity.Int(71), 41), true);
    case Type::LwPolyline:
        return SketchLwPolyline(sketch, entity);
    case Type::Solid:
    case Type::Trace:
        return SketchSolid(sketch, entity);
    case Type::Hatch:
        return SketchHatch(sketch, entity);
    case Type::Text:
    case Type::Attrib:
        return SketchText(sketch, drawing, entity, entity.Text(code::kText));
    case Type::AttDef:
        return SketchText(sketch, drawing, entity, inBlock ? entity.Text(code::kText) : entity.Name());
    case Type::MText:
        return SketchMText(sketch, drawing, entity, inDimension);
    case Type::OtherEntity:
        if (EqualsNoCase(entity.otherType, "WIPEOUT"))
            SketchWipeout(sketch, entity);
        return;
    default:
        return;
    }
}

} // namespace host
