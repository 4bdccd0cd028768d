/*
 * Draws one shape as pixel strokes and fills on a surface. Render visits the shape with a
 * Renderer, whose overload for that kind reduces it to paths, dashes or loops. These stay in
 * drawing units until the last step, where they are cut to a rectangle slightly larger than the
 * view and turned into pixels. Broken lines and broken bands share one dash walk, which hands back
 * fractions of each segment, so both show the same rhythm.
 */
#include "host/display/rendering.h"

#include "host/display/colors.h"

#include <array>
#include <numbers>

namespace host {
namespace {

// In pixels.
constexpr double kMargin = 8;
constexpr double kTolerance = 0.15;
constexpr double kFinestPattern = 2;
// A linetype that repeats more often is drawn stretched to this, so that it still looks broken.
constexpr double kFinestLinetype = 2.5;
constexpr double kSmallestText = 2;

class Renderer {
public:
    Renderer(const Pen& pen, const ViewTransform& view, Surface& surface)
        : m_pen(pen), m_view(view), m_surface(surface), m_shown(view.Shown().Grown(Units(kMargin)))
    {
    }

    void operator()(const Polyline& line) const
    {
        // A single point has no segment for DrawPath to walk, so it is stroked from itself to
        // itself.
        if (line.points.size() == 1)
            DrawSegment(line.points[0], line.points[0], m_pen);
        else
            DrawPath(line.points);
    }

    void operator()(const ConicArc& arc) const
    {
        // Passing the shown rectangle lets the arc stay coarse outside it, which keeps a huge
        // circle cheap when zoomed in.
        Path path;
        arc.Flatten(Units(kTolerance), m_shown, path);
        DrawPath(path);
    }

    void operator()(const EndlessLine& line) const
    {
        if (const auto part = line.Within(m_shown))
            DrawPath({part->first, part->second});
    }

    void operator()(const PointFigure& point) const
    {
        enum Figure { kDot, kNothing, kPlus, kCross, kTick };
        constexpr int kFigureMask = 7;
        constexpr int kCircled = 32;
        constexpr int kSquared = 64;
        // The product is the view's height in drawing units. With 800 pixels at 0.5 units each it
        // is 400, so a size of 0 gives a figure 20 high and a half of 10.
        const double half = point.SizeIn(m_view.size.y * m_view.unitsPerPixel) / 2;
        if (!std::isfinite(half))
            return;
        const Vec2 at = point.at;
        const auto line = [&](Vec2 from, Vec2 to) { DrawSegment(at + from * half, at + to * half, m_pen); };
        // The low three bits choose the figure and the higher ones add to it: mode 34 is 32 + 2, a
        // plus inside a circle.
        switch (point.mode & kFigureMask) {
        case kDot:
            DrawSegment(at, at, m_pen);
            break;
        case kPlus:
            line({-1, 0}, {1, 0});
            line({0, -1}, {0, 1});
            break;
        case kCross:
            line({-1, -1}, {1, 1});
            line({-1, 1}, {1, -1});
            break;
        case kTick:
            line({0, 0}, {0, 1});
            break;
        default:
            break;
        }
        // Tested apart from the switch, so a circle or square appears even around the figure that
        // draws nothing.
        if (point.mode & kCircled)
            (*this)(ConicArc{at, {half, 0}, {0, half}, 0, 2 * std::numbers::pi});
        if (point.mode & kSquared)
            DrawPath({at + Vec2{-half, -half}, at + Vec2{half, -half}, at + Vec2{half, half},
                      at + Vec2{-half, half}, at + Vec2{-half, -half}});
    }

    // Cut into the dashes of its centre line.
    void operator()(const Band& band) const
    {
        // Half the greatest width. The centre line is searched this far beyond the view, because a
        // wide band can show its side while its centre lies outside.
        double reach = 0;
        for (std::size_t i = 0; i < band.left.size() && i < band.right.size(); ++i)
            reach = std::max(reach, (band.left[i] - band.right[i]).Length() / 2);
        const Path centre = band.Centre();
        const auto piece = [&](std::size_t i, double from, double to) {
            // A segment without length marks a break in the strip. It has no area to fill, so a
            // dash there shows the join of the point after it instead.
            if (centre[i] == centre[i + 1]) {
                for (const auto& [at, join] : band.joins) {
                    if (at == i + 1)
                        Fill({join}, Surface::FillKind::solid);
                }
                return;
            }
            const auto side = [&](const Path& path, double fraction) {
                return path[i] + (path[i + 1] - path[i]) * fraction;
            };
            Fill({{side(band.left, from), side(band.left, to), side(band.right, to), side(band.right, from)}},
                 Surface::FillKind::solid);
        };
        if (ForEachDashOf(centre, m_shown.Grown(reach), piece)) {
            // The pattern begins and ends in a dash, so a closed polyline's last corner shows.
            for (const auto& [at, join] : band.joins) {
                // No segment leads to point 0, so the walk above cannot reach its join.
                if (at == 0)
                    Fill({join}, Surface::FillKind::solid);
            }
            return;
        }
        // Stretches that overlap at a corner must not cancel out there.
        for (Path& loop : band.Outline())
            Fill({std::move(loop)}, Surface::FillKind::solid);
    }

    void operator()(const Area& area) const
    {
        if (!area.ramp)
            return Fill(area.loops, area.masks ? Surface::FillKind::mask : Surface::FillKind::solid);
        // The ramp's end points are converted along with the loops but not clipped, so the colours
        // do not shift when part of the area is out of view.
        Loops loops = InPixels(area.loops);
        if (!loops.empty())
            m_surface.FillRamp(loops,
                               {m_view.ToPixel(area.ramp->from), m_view.ToPixel(area.ramp->to),
                                area.ramp->first, area.ramp->second},
                               m_pen);
    }

    void operator()(const Hatching& hatching) const
    {
        // The segments arrive already cut into the pattern's dashes, so they bypass DrawPath,
        // which would apply the pen's linetype on top.
        const auto draw = [this](Vec2 from, Vec2 to) { DrawSegment(from, to, m_pen); };
        if (!hatching.Expand(m_shown, Units(kFinestPattern), draw))
            Fill(hatching.loops, Surface::FillKind::tint);
    }

    void operator()(const PlacedText& text) const
    {
        const Pen thin{m_pen.color, m_pen.trueColor};
        if (text.v.Length() < Units(kSmallestText))
            return DrawSegment(text.At({0, 0.5}), text.At({text.lettering.width, 0.5}), thin);
        // Glyphs are tested by a rough box around their start, which is cheaper than building the
        // outline. A glyph that reached beyond it could vanish at the view's edge.
        const double reach = 2 * (text.u.Length() + text.v.Length());
        for (const auto& [glyph, x] : text.lettering.letters) {
            if (m_shown.Overlaps(Rect::Around(text.At({x, 0}), reach)))
                Fill(OutlineOf(*glyph, text, x), Surface::FillKind::glyphs);
        }
        for (const Lettering::Rule& rule : text.lettering.rules)
            DrawSegment(text.At({rule.from, rule.y}), text.At({rule.to, rule.y}), thin);
    }

private:
    double Units(double pixels) const { return pixels * m_view.unitsPerPixel; }

    // Without the points that the view could not tell apart.
    Loops OutlineOf(const Glyph& glyph, const PlacedText& text, double x) const
    {
        // Glyph points are in the text's own units, hence the division by the length of v. It
        // cannot be zero here at a positive scale, since the caller has already turned such small
        // text into a line.
        const double detail = Units(2 * kTolerance) / text.v.Length();
        Loops loops;
        for (const Path& contour : glyph.outline) {
            Path& loop = loops.emplace_back();
            Vec2 last;
            for (const Vec2 point : contour) {
                // Measured from the last point kept, not the last one seen, so that many tiny
                // steps add up and a smooth curve is not lost.
                if (loop.empty() || (point - last).Dot(point - last) > detail * detail) {
                    loop.push_back(text.At({x + point.x, point.y}));
                    last = point;
                }
            }
        }
        return loops;
    }

    void Fill(Loops loops, Surface::FillKind kind) const
    {
        loops = InPixels(std::move(loops));
        if (!loops.empty())
            m_surface.Fill(loops, kind, m_pen);
    }

    // Those parts of the loops that the view shows.
    Loops InPixels(Loops loops) const
    {
        for (Path& loop : loops) {
            // Clipped before the conversion, so that the surface gets no pixels far outside the
            // view.
            loop = ClipLoop(std::move(loop), m_shown);
            for (Vec2& point : loop)
                point = m_view.ToPixel(point);
        }
        // Clipping can leave a loop with too few points to enclose anything. The result may
        // therefore be empty, and callers test for that before they fill.
        std::erase_if(loops, [](const Path& loop) {
            return loop.size() < 3 || !std::ranges::all_of(loop, &Vec2::IsFinite);
        });
        return loops;
    }

    void DrawSegment(Vec2 from, Vec2 to, const Pen& pen) const
    {
        if (const auto part = ClipSegment(from, to, m_shown)) {
            const Vec2 along = to - from;
            m_surface.Stroke(std::array{m_view.ToPixel(from + along * part->first),
                                        m_view.ToPixel(from + along * part->second)},
                             pen);
        }
    }

    void DrawPath(const Path& path) const
    {
        // The walk also reports points where the path stands still, which matter to bands but
        // would leave stray dots here. A dot of the linetype passes, for its segment has length
        // even though both fractions are equal.
        const auto dash = [&](std::size_t i, double from, double to) {
            const Vec2 along = path[i + 1] - path[i];
            if (along != Vec2{})
                DrawSegment(path[i] + along * from, path[i] + along * to, m_pen);
        };
        if (ForEachDashOf(path, m_shown, dash))
            return;
        // A path wholly in view goes out as one stroke, with its corners intact. Otherwise each
        // segment is clipped by itself.
        if (path.size() > 2 &&
            std::ranges::all_of(path, [this](Vec2 point) { return m_shown.Holds(point); })) {
            Path pixels(path.size());
            std::ranges::transform(path, pixels.begin(),
                                   [this](Vec2 point) { return m_view.ToPixel(point); });
            return m_surface.Stroke(pixels, m_pen);
        }
        for (std::size_t i = 1; i < path.size(); ++i)
            DrawSegment(path[i - 1], path[i], m_pen);
    }

    // Gives each dash that lies in `box` as the stretch of path[i] to path[i + 1] between two fractions.
    // False, and nothing given, when the pen draws the path unbroken.
    //
    // The pattern is stretched to a whole number of repeats of about its period, from the middle of its first
    // dash, so that both ends of the path are drawn.
    bool ForEachDashOf(const Path& path, const Rect& box,
                       const std::function<void(std::size_t, double, double)>& piece) const
    {
        // Zero for a pen without dashes, which also guards the call to front() below.
        const double period = DashPeriod(m_pen.dashes) * m_pen.dashScale;
        if (period <= 0)
            return false;
        const double shown = std::max(period, Units(kFinestLinetype));
        double length = 0;
        for (std::size_t i = 1; i < path.size(); ++i)
            length += (path[i] - path[i - 1]).Length();
        // Past this test the length exceeds one repeat, so the rounding below gives at least 1 and
        // the division is sound.
        if (length <= shown)
            return false;
        // Drawing units per pattern unit. Dashes {0.5, -0.25} at scale 10 repeat every 7.5; a path
        // 40 long holds 5.33 repeats, rounded to 5, so the scale becomes 40 / (5 * 0.75) = 10.67.
        const double scale = length / (std::round(length / shown) * DashPeriod(m_pen.dashes));
        double position = std::max(m_pen.dashes.front(), 0.0) / 2;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const double span = (path[i] - path[i - 1]).Length() / scale;
            // Where the path stands still, the dash there, if any, is as long as nothing.
            if (span == 0 && box.Holds(path[i]))
                ForEachDash(m_pen.dashes, position, position, [&](double, double) { piece(i - 1, 0, 0); });
            // Walks just the part inside the box, which bounds the work, while the position still
            // advances by the full span. The dashes thus stay in place when the view moves.
            if (const auto part = ClipSegment(path[i - 1], path[i], box); part && span > 0) {
                ForEachDash(m_pen.dashes, position + span * part->first, position + span * part->second,
                            [&](double start, double end) {
                                piece(i - 1, (start - position) / span, (end - position) / span);
                            });
            }
            position += span;
        }
        return true;
    }

    const Pen& m_pen;
    const ViewTransform& m_view;
    Surface& m_surface;
    // Must stay declared after m_view, because its initializer calls Units, which reads the scale
    // from there.
    Rect m_shown;
};

} // namespace

void Surface::FillRamp(const Loops& loops, const Ramp& ramp, const Pen& pen)
{
    // The copy keeps the caller's pen unchanged. Both the true colour and its nearest index are
    // set, so the blend also shows where a picture has indexed colours alone.
    Pen blend = pen;
    blend.trueColor = Blend(ramp.first, ramp.second, 0.5);
    blend.color = NearestIndexedColor(*blend.trueColor);
    Fill(loops, FillKind::solid, blend);
}

void Render(const Shape& shape, const Pen& pen, const ViewTransform& view, Surface& surface)
{
    std::visit(Renderer(pen, view, surface), shape);
}

} // namespace host
