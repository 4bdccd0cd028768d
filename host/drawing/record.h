// The one kind of value that entities, table records and objects all are: a type and a list of groups.
#pragma once

#include "host/drawing/group.h"

#include <span>

namespace host {

// clang-format off
enum class Type : std::uint8_t {
    // Entities
    Line, Point, Circle, Arc, Ellipse, Spline, LwPolyline, Polyline, Solid, Trace, Face, Ray, XLine, Hatch,
    Text, MText, AttDef, Insert, Dimension, Leader, OtherEntity,
    // Entities that are part of something else
    Attrib, Vertex, SeqEnd, Block, EndBlk,
    // Records of the symbol tables. A table is asked for by the type of its records.
    VPort, Linetype, Layer, Style, View, Ucs, AppId, DimStyle, BlockRecord,
    // Objects; a Table is the head of a symbol table.
    Table, Dictionary, XRecord, Group, OtherObject,
};
// clang-format on

constexpr bool IsEntity(Type type)
{
    return type <= Type::EndBlk;
}

constexpr bool IsMainEntity(Type type)
{
    return type <= Type::OtherEntity;
}

constexpr bool IsTableRecord(Type type)
{
    return Type::VPort <= type && type <= Type::BlockRecord;
}

// The DXF name, which is empty for the two Other types.
std::string_view NameOfType(Type type);
// Without regard to case; `otherwise` for a name that the host does not know.
Type TypeNamed(std::string_view name, Type otherwise);

// Whether the host holds this group in radians while files have it in degrees: 50 to 58 of known types.
bool HoldsRadians(Type type, int code);

// Points are as in a DXF file: in the object coordinate system for the types that have one. An MTEXT in a
// drawing has all its text in group 1 and its direction in group 50.
struct Record {
    Record(Type recordType, Groups recordGroups = {}) : type(recordType), groups(std::move(recordGroups)) {}

    Type type;
    // The DXF name of an OtherEntity or OtherObject.
    std::string otherType;
    // The (102 "{...") to (102 "}") lists that stand before the owner in a file.
    Groups attachments;
    // All but the type, handle and owner. Give them in any order; in a drawing they are in file order,
    // subclass markers (100) included, and a group that has its default value is mostly left out.
    Groups groups;
    // Extended data: each application's list opens with its 1001.
    Groups xdata;

    std::string_view TypeName() const { return otherType.empty() ? NameOfType(type) : otherType; }

    // The first group of that code, or null.
    const Value* Find(int code) const;
    bool Has(int code) const { return Find(code) != nullptr; }
    // The first group of that code, else the type's default for it, else an empty value.
    const Value& Get(int code) const;
    int Int(int code) const { return Get(code).Int(); }
    double Real(int code) const { return Get(code).Real(); }
    Vec3 Point(int code) const { return Get(code).Point(); }
    Handle Pointer(int code) const { return Get(code).Pointer(); }
    const std::string& Text(int code) const { return Get(code).Text(); }
    // Group 2: the name of a table record, of an INSERT's or DIMENSION's block, an attribute's tag.
    const std::string& Name() const { return Text(code::kName); }

    // Replaces the first group of that code, or adds one.
    Record& Set(int code, Value value);
    // Removes every group of that code.
    void Remove(int code);

    // What follows the application's 1001, up to the next one.
    std::span<const Group> XData(std::string_view application) const;
    // Replaces that; no groups remove the application.
    void SetXData(std::string_view application, std::span<const Group> data);

    bool operator==(const Record&) const = default;
};

// How an entity looks, which every piece of it keeps: layer, linetype, colour (index, true colour and name),
// lineweight, linetype scale, thickness, transparency and plot style.
constexpr int kCommonProperties[] = {
    code::kLayer,      code::kLinetype,      code::kColor,     code::kTrueColor,    code::kColorName,
    code::kLineweight, code::kLinetypeScale, code::kThickness, code::kTransparency, code::kPlotStyle};

// One vertex of an LWPOLYLINE, with what belongs to the segment that starts there.
struct PolylineVertex {
    Vec3 point;
    double startWidth = 0;
    double endWidth = 0;
    double bulge = 0;
};

// The points lie at the polyline's elevation, and its constant width (43) stands in for missing widths.
std::vector<PolylineVertex> VerticesOf(const Record& lwPolyline);
void SetVertices(Record& lwPolyline, std::span<const PolylineVertex> vertices);

} // namespace host
