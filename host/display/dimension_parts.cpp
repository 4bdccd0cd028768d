/*
 * Collects the pieces of one dimension or leader as records in a plane at a fixed elevation, with
 * sizes and colours from the style. A label is first measured, then placed by the caller and
 * added. AddLabel must come before the lines and arcs that are to break around the text, because
 * AddLine and AddArc look only at the label stored by then. Legs, extension lines and arrows
 * ignore it. Take moves the collected pieces out at the end.
 */
#include "host/display/dimension_parts.h"

#include "host/display/text_entities.h"
#include "platform/system/text.h"

namespace host {
namespace {

constexpr int kMiddleCentre = 5;
constexpr double kArrowHalfWidth = 1.0 / 6;
constexpr int kArcSamples = 720;

} // namespace

// Half the box's extent along `direction`, which must be a unit vector. A 4 by 2 box lying along X
// reaches (0.6 * 4 + 0.8 * 2) / 2 = 2 towards (0.6, 0.8).
double DimensionLabel::Reach(Vec2 direction) const
{
    return (std::abs(direction.Dot(along)) * size.x + std::abs(along.Cross(direction)) * size.y) / 2;
}

DimensionParts::DimensionParts(const Database& drawing, const DimensionStyle& style, double elevation)
    : m_drawing(drawing), m_style(style), m_elevation(elevation)
{
}

// The reference points into m_pieces, so it holds only until the next Add, which may move the
// storage.
Record& DimensionParts::Add(Type type, Groups groups)
{
    return m_pieces.emplace_back(type, std::move(groups))
        .Set(code::kLayer, "0")
        .Set(code::kLinetype, "ByBlock")
        .Set(code::kColor, m_style.Int(DIMCLRD))
        .Set(code::kLineweight, m_style.Int(DIMLWD));
}

Record DimensionParts::MText(const std::string& text) const
{
    Record mtext(Type::MText, {{code::kText, text}, {71, kMiddleCentre}});
    if (const double height = m_style.Size(DIMTXT); height > 0)
        mtext.Set(40, height);
    if (const Object* textStyle = m_style.Target(DIMTXSTY))
        mtext.Set(code::kTextStyle, textStyle->Name());
    return mtext;
}

DimensionLabel DimensionParts::Measure(std::string text) const
{
    Rect box = Rect::Around({}, 0);
    for (const TextLine& line : LinesOf(m_drawing, MText(text), true)) {
        box.Add(line.origin);
        box.Add(line.origin + Vec2{line.width, line.ascent});
    }
    return {std::move(text), box.Size()};
}

void DimensionParts::AddLabel(const DimensionLabel& label, bool leavesGap)
{
    // A blank text returns before m_label is set, so that it leaves no gap in the line.
    if (Trim(label.text).empty())
        return;
    if (leavesGap)
        m_label = label;
    Add(Type::MText, MText(label.text).groups)
        .Set(code::kColor, m_style.Int(DIMCLRT))
        .Set(10, At(label.middle))
        .Set(code::kRotation, NormalizedAngle(label.along.Angle()));
}

// Narrower above and below, so that a line which the text stands on stays whole.
Rect DimensionParts::LabelGap() const
{
    // Needs m_label. With a gap of 0.625 and a text 2.5 high, a line under the text runs 1.875
    // below its middle, while this box ends at 1.81 and so misses it.
    const double gap = m_style.Size(DIMGAP);
    const Vec2 half = m_label->size * 0.499 + Vec2{gap, gap * 0.9};
    return {-half, half};
}

void DimensionParts::AddLine(Vec2 from, Vec2 to)
{
    // Takes fractions of the way from `from` to `to`. A part of no length is dropped, as when the
    // label covers an end of the line.
    const auto add = [&](double first, double last) {
        if (first < last && from != to)
            Add(Type::Line, {{10, At(from + (to - from) * first)}, {11, At(from + (to - from) * last)}});
    };
    const auto gap =
        m_label ? ClipSegment(m_label->Local(from), m_label->Local(to), LabelGap()) : std::nullopt;
    add(0, gap ? gap->first : 1);
    if (gap)
        add(gap->second, 1);
}

void DimensionParts::AddArc(Vec2 centre, double radius, double start, double sweep)
{
    const auto angle = [&](int sample) { return start + sweep * sample / kArcSamples; };
    const auto isFree = [&](int sample) {
        return !m_label ||
               !LabelGap().Holds(m_label->Local(centre + Vec2::Direction(angle(sample)) * radius));
    };
    // Each pass adds one run of free samples, and the loop's own step then skips the covered
    // sample that ended it. Over 90 degrees a step is 0.125: if samples 300 to 420 are covered,
    // the arcs run from 0 to 37.5 and from 52.625 to 90.
    for (int first = 0; first < kArcSamples && sweep > 0; ++first) {
        int last = first;
        while (last < kArcSamples && isFree(last))
            ++last;
        if (last > first) {
            Add(Type::Arc, {{10, At(centre)},
                            {40, radius},
                            {50, NormalizedAngle(angle(first))},
                            {51, NormalizedAngle(angle(last))}});
        }
        first = last;
    }
}

void DimensionParts::AddExtensionLine(Vec2 origin, Vec2 end)
{
    // Within the offset the line would run backwards, and for coinciding points it would have no
    // direction.
    if ((end - origin).Length() <= m_style.Size(DIMEXO) + 1e-9)
        return;
    const Vec2 outward = (end - origin).Unit();
    AddLeg(origin + outward * m_style.Size(DIMEXO), end + outward * m_style.Size(DIMEXE));
}

void DimensionParts::AddLeg(Vec2 from, Vec2 to)
{
    if (from != to)
        Add(Type::Line, {{10, At(from)}, {11, At(to)}})
            .Set(code::kColor, m_style.Int(DIMCLRE))
            .Set(code::kLineweight, m_style.Int(DIMLWE));
}

void DimensionParts::AddArrow(Vec2 tip, Vec2 heading, DimVar block)
{
    // The slash lies at 45 degrees to the line. A reversed heading only swaps its ends, so ticks
    // look the same inside and outside. Leaders keep their arrowhead even where ticks are on.
    if (const double tick = m_style.Size(DIMTSZ); tick > 0 && block != DIMLDRBLK) {
        const Vec2 slash = (heading + heading.Left()) * tick;
        Add(Type::Line, {{10, At(tip - slash)}, {11, At(tip + slash)}});
        return;
    }
    const double size = m_style.Size(DIMASZ);
    if (size <= 0)
        return;
    if (const Object* arrow = m_style.Target(block)) {
        Add(Type::Insert, {{code::kName, arrow->Name()},
                           {10, At(tip)},
                           {41, size},
                           {42, size},
                           {43, size},
                           {code::kRotation, NormalizedAngle(heading.Angle())}});
        return;
    }
    const Vec2 back = tip - heading * size;
    const Vec2 side = heading.Left() * (size * kArrowHalfWidth);
    // The repeated last corner makes the solid a triangle, a third as wide as it is long.
    Add(Type::Solid, {{10, At(back + side)}, {11, At(back - side)}, {12, At(tip)}, {13, At(tip)}});
}

} // namespace host
