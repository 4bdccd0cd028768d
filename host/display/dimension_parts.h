// The lines, arrowheads and text that dimensions and leaders are put together from.
#pragma once

#include "host/display/dimension_style.h"
#include "host/display/plane.h"

namespace host {

// The text of a dimension as a box, which the layout moves and turns.
struct DimensionLabel {
    std::string text;
    Vec2 size;
    Vec2 middle{};
    Vec2 along{1, 0};

    // How far the box reaches from its middle in that direction.
    double Reach(Vec2 direction) const;
    // In the box's own axes, from its middle.
    Vec2 Local(Vec2 point) const { return {(point - middle).Dot(along), along.Cross(point - middle)}; }
};

class DimensionParts {
public:
    DimensionParts(const Database& drawing, const DimensionStyle& style, double elevation);

    DimensionLabel Measure(std::string text) const;
    // Unless `leavesGap` is false, the dimension lines and arcs that are added later leave a gap for it.
    void AddLabel(const DimensionLabel& label, bool leavesGap = true);
    void AddLine(Vec2 from, Vec2 to);
    void AddArc(Vec2 centre, double radius, double start, double sweep);
    // Runs from near the measured point to just past the dimension line.
    void AddExtensionLine(Vec2 origin, Vec2 end);
    // A line with the properties of the extension lines, such as an ordinate's leader.
    void AddLeg(Vec2 from, Vec2 to);
    // `heading` is the way that it points.
    void AddArrow(Vec2 tip, Vec2 heading, DimVar block);
    // A piece with the properties of the dimension line.
    Record& Add(Type type, Groups groups);

    std::vector<Record> Take() { return std::move(m_pieces); }

private:
    Record MText(const std::string& text) const;
    Rect LabelGap() const;
    Vec3 At(Vec2 point) const { return {point.x, point.y, m_elevation}; }

    const Database& m_drawing;
    const DimensionStyle& m_style;
    double m_elevation;
    std::optional<DimensionLabel> m_label;
    std::vector<Record> m_pieces;
};

} // namespace host
