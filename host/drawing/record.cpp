/*
 * Reads and edits a record as an ordered list of coded groups, with extended data in a second
 * list. Find(), Get() and Set() share one search, Locate(), which also says where a missing group
 * belongs. Get() falls back on the layout's initial value, so callers need not know whether a
 * group is present. VerticesOf() and SetVertices() translate between the groups of a lightweight
 * polyline and a list of vertices, relying on the order of the groups.
 */
#include "host/drawing/record.h"

#include "host/drawing/layout.h"
#include "platform/system/text.h"

#include <algorithm>

namespace host {
namespace {

// clang-format off
constexpr std::string_view kTypeNames[] = {
    "LINE", "POINT", "CIRCLE", "ARC", "ELLIPSE", "SPLINE", "LWPOLYLINE", "POLYLINE", "SOLID", "TRACE", "3DFACE",
    "RAY", "XLINE", "HATCH", "TEXT", "MTEXT", "ATTDEF", "INSERT", "DIMENSION", "LEADER", "",
    "ATTRIB", "VERTEX", "SEQEND", "BLOCK", "ENDBLK",
    "VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD",
    "TABLE", "DICTIONARY", "XRECORD", "GROUP", "",
};
// clang-format on
static_assert(std::size(kTypeNames) == static_cast<std::size_t>(Type::OtherObject) + 1);

// The first group of that code, or else the place for one. Codes mean something else in an embedded object,
// and so may those of layer, colour and the like in the own subclasses of an unknown entity.
template <class Iterator>
Iterator Locate(Iterator group, Iterator end, Type type, int code)
{
    // Stopping at an embedded object also makes its start the place for a missing code, so that
    // Set() inserts before it and the new group stays part of the record itself.
    const auto stops = [code](const Group& each) {
        return each.code == code || each.code == code::kEmbeddedObject;
    };
    // Records are asked for one code after another, most often for one that they lack, so the usual search
    // is a plain std::find_if, which the standard library unrolls.
    if (type != Type::OtherEntity || !IsCommonEntityCode(code))
        return std::find_if(group, end, stops);
    // For a common code in an unknown entity, the search ends at the first subclass marker other
    // than AcDbEntity. A missing group is then placed before that marker, where its code still has
    // the common meaning.
    for (; group != end && !stops(*group); ++group) {
        if (group->code == code::kSubclass && group->value.Text() != "AcDbEntity")
            break;
    }
    return group;
}

// From the application's 1001 to the next one.
template <class Iterator>
std::pair<Iterator, Iterator> SectionOf(Iterator begin, Iterator end, std::string_view application)
{
    const Iterator first = std::find_if(begin, end, [&](const Group& group) {
        return group.code == code::kApplication && EqualsNoCase(group.value.Text(), application);
    });
    if (first == end)
        return {end, end};
    // The section includes its own 1001 group and ends before the next one, or at the end of the
    // list.
    return {first, std::ranges::find(first + 1, end, code::kApplication, &Group::code)};
}

constexpr int kVertex = 10;
constexpr int kStartWidth = 40;
constexpr int kEndWidth = 41;
constexpr int kBulge = 42;
constexpr int kConstantWidth = 43;
constexpr int kVertexId = 91;

} // namespace

std::string_view NameOfType(Type type)
{
    return kTypeNames[static_cast<std::size_t>(type)];
}

Type TypeNamed(std::string_view name, Type otherwise)
{
    const auto known = std::ranges::find_if(kTypeNames, [&](std::string_view typeName) {
        return typeName.size() == name.size() && EqualsNoCase(typeName, name);
    });
    // An empty name would match the blank entries of the table, so it is turned away before the
    // match is used.
    return name.empty() || known == std::end(kTypeNames) ? otherwise : static_cast<Type>(known - kTypeNames);
}

bool HoldsRadians(Type type, int code)
{
    // Relies on the order of Type: the types before Table qualify, except OtherEntity.
    return 50 <= code && code <= 58 && type != Type::OtherEntity && type < Type::Table;
}

const Value* Record::Find(int code) const
{
    const auto group = Locate(groups.begin(), groups.end(), type, code);
    // Locate() may return the place for a missing group, which can hold another code, so the code
    // is compared again.
    return group != groups.end() && group->code == code ? &group->value : nullptr;
}

const Value& Record::Get(int code) const
{
    static const Value none;
    if (const Value* value = Find(code))
        return *value;
    // An absent group reads as the layout's initial value, or as an empty Value if the layout has
    // no such row. Use Find() to tell absent from present.
    const LayoutRow* row = FindRow(LayoutOf(*this), code);
    return row ? row->initial : none;
}

Record& Record::Set(int code, Value value)
{
    const auto group = Locate(groups.begin(), groups.end(), type, code);
    if (group != groups.end() && group->code == code) {
        // Worked out before value is moved from. A flat point stays flat only at height 0: (3, 4,
        // 0) keeps the mark, (3, 4, 5) clears it.
        const bool flat = group->flat && value.Point().z == 0;
        *group = {code, std::move(value), flat};
    } else {
        groups.emplace(group, code, std::move(value));
    }
    return *this;
}

void Record::Remove(int code)
{
    // Takes out repeated groups too, whereas Set() changes the first one only.
    std::erase_if(groups, [code](const Group& group) { return group.code == code; });
}

std::span<const Group> Record::XData(std::string_view application) const
{
    const auto [first, last] = SectionOf(xdata.begin(), xdata.end(), application);
    // Leaves out the 1001 group, so callers see the data without the application's name.
    return first == last ? std::span<const Group>{} : std::span<const Group>{first + 1, last};
}

void Record::SetXData(std::string_view application, std::span<const Group> data)
{
    // Built in full before xdata changes, so data may be a span that XData() gave for this same
    // record. Empty data leaves the section empty, which removes the application altogether.
    Groups section;
    if (!data.empty()) {
        section.emplace_back(code::kApplication, application);
        section.insert(section.end(), data.begin(), data.end());
    }
    const auto [first, last] = SectionOf(xdata.begin(), xdata.end(), application);
    // The new section takes the place of the old one; that of a new application goes to the end.
    xdata.insert(xdata.erase(first, last), section.begin(), section.end());
}

std::vector<PolylineVertex> VerticesOf(const Record& lwPolyline)
{
    const double elevation = lwPolyline.Real(code::kElevation);
    const double width = lwPolyline.Real(kConstantWidth);
    // A width of 0 counts as not given: with a constant width of 0.5, a vertex holding 0 and 2
    // gets 0.5 and 2.
    const auto widthOf = [width](const Group& group) {
        return group.value.Real() != 0 ? group.value.Real() : width;
    };
    std::vector<PolylineVertex> vertices;
    for (const Group& group : lwPolyline.groups) {
        // Each vertex starts at its point, and the widths and bulge that follow belong to it until
        // the next point. Those before the first point are passed over.
        if (group.code == kVertex)
            vertices.push_back({{group.value.Point().x, group.value.Point().y, elevation}, width, width});
        else if (vertices.empty())
            continue;
        else if (group.code == kStartWidth)
            vertices.back().startWidth = widthOf(group);
        else if (group.code == kEndWidth)
            vertices.back().endWidth = widthOf(group);
        else if (group.code == kBulge)
            vertices.back().bulge = group.value.Real();
    }
    return vertices;
}

void SetVertices(Record& lwPolyline, std::span<const PolylineVertex> vertices)
{
    // The constant width must go as well, or VerticesOf() would give it to vertices whose own
    // width is 0. Vertex identifiers are dropped and not written again.
    for (const int code : {kVertex, kStartWidth, kEndWidth, kBulge, kConstantWidth, kVertexId})
        lwPolyline.Remove(code);
    Groups& groups = lwPolyline.groups;
    for (const PolylineVertex& vertex : vertices) {
        groups.emplace_back(kVertex, Vec3{vertex.point.x, vertex.point.y, 0}, true);
        // Both widths are written if either is set; a vertex without them reads back as 0.
        if (vertex.startWidth != 0 || vertex.endWidth != 0) {
            groups.emplace_back(kStartWidth, vertex.startWidth);
            groups.emplace_back(kEndWidth, vertex.endWidth);
        }
        if (vertex.bulge != 0)
            groups.emplace_back(kBulge, vertex.bulge);
    }
    // One elevation serves the whole polyline, taken from the first vertex; the heights of the
    // others are not kept. An empty list leaves the old elevation.
    if (!vertices.empty())
        lwPolyline.Set(code::kElevation, vertices.front().point.z);
}

} // namespace host
