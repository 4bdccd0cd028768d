/*
 * Holds the layout of each record type and picks the one that fits a record. The layouts are
 * joined from shared runs of rows, whose order is the order in which groups are written. LayoutOf
 * chooses by type alone, except for dimensions, polylines and vertices, where the flags in group
 * 70 decide. The layouts by type are built on the first call and kept, so the references and row
 * pointers handed out stay valid while the program runs. Since they copy constants of this file,
 * that call must come after those are initialised.
 */
#include "host/drawing/layout.h"
#include "host/drawing/variables.h"

#include <algorithm>
#include <map>

namespace host {
namespace {

using enum LayoutRow::Use;

// Takes the left side by value, so a shared layout such as kEntity is copied and stays as it is,
// while a chain of sums goes on extending one temporary.
Layout operator+(Layout first, const Layout& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The name is the row's initial value, which LayOut writes and which tells this marker from a
// foreign one.
LayoutRow Subclass(const char* name)
{
    return {Marker, code::kSubclass, name};
}

// These rows carry no default of their own, and none is needed, as an Optional group is written
// only when it is given.
Layout Optionals(std::initializer_list<int> codes)
{
    Layout rows;
    for (const int code : codes)
        rows.push_back({Optional, code});
    return rows;
}

// These must stand above the layouts that copy them, because constants of one file are initialised
// from top to bottom. A Listed normal is stored only when it differs from kZAxis.
const LayoutRow kNormal{Listed, code::kNormal, kZAxis};
const LayoutRow kThickness{Listed, code::kThickness, 0.0};
const LayoutRow kBody{Body};
const Vec3 kOrigin;

// clang-format off
const Layout kEntity =
    Layout{Subclass("AcDbEntity"), {Listed, 67, 0}, {Optional, 410}, {Required, 8, "0"}, {Optional, 6, "ByLayer"},
           {Optional, 347}, {Listed, 62, kColorByLayer}, {Listed, 370, kLineweightByLayer}, {Optional, 48, 1.0},
           {Listed, 60, 0}} + Optionals({160, 420, 430, 440, 390, 284});

const Layout kCircle = kEntity +
    Layout{Subclass("AcDbCircle"), kThickness, {Required, 10, kOrigin}, {Required, 40, 0.0}, kNormal};

// All four are Required, so a triangle needs its 13 filled from 12 before it is laid out, or the
// last corner would be the origin.
const Layout kCorners{{Required, 10, kOrigin}, {Required, 11, kOrigin}, {Required, 12, kOrigin},
                      {Required, 13, kOrigin}};

// The direction defaults to an axis, as the origin would be no direction at all. An ellipse uses
// the same pair for its centre and major axis.
const Layout kBaseAndDirection{{Required, 10, kOrigin}, {Required, 11, kXAxis}};

// `flags` is the use of rows 71 and 72: Listed for a plain text, which may leave out zeros, and
// Required for attributes.
Layout TextLayout(LayoutRow::Use flags)
{
    return kEntity + Layout{Subclass("AcDbText"), kThickness, {Required, 10, kOrigin}, {Required, 40, 2.5},
                            {Required, 1, ""}, {Listed, 50, 0.0}, {Listed, 41, 1.0}, {Listed, 51, 0.0},
                            {Listed, 7, "Standard"}, {flags, 71, 0}, {flags, 72, 0}, {Required, 11, kOrigin}, kNormal};
}

// Its 71 and 72 are never left out, for an attribute may have a second pair that means something else.
const Layout kAttributeText = TextLayout(Required);

// The first 280 is a version and the second a lock.
const Layout kAttribute{{Required, 2, ""}, {Required, 70, 0}, {Listed, 73, 0}, {Listed, 74, 0}, {Optional, 280}};

// Group 70 selects the layout and is Required here. Its default 0 agrees with what FlagsOf reports
// for a record without it, so filling it in does not change the choice.
const Layout kDimension = kEntity +
    Layout{Subclass("AcDbDimension"), {Optional, 280}, {Listed, 2, ""}, {Required, 10, kOrigin},
           {Required, 11, kOrigin}, {Listed, 12, kOrigin}, {Required, 70, 0}, {Required, 71, 5}, {Optional, 72, 1},
           {Optional, 41, 1.0}} + Optionals({42, 73, 74, 75}) +
    Layout{{Listed, 1, ""}, {Listed, 53, 0.0}, {Listed, 51, 0.0}, kNormal, {Required, 3, "Standard"}};

const Layout kMeasuredPoints{{Required, 13, kOrigin}, {Required, 14, kOrigin}};
// Serves the rotated dimension too, which adds only a marker behind it. There kBody stands before
// that marker, so groups that no row claims are written ahead of it.
const Layout kAlignedDimension = kDimension + Layout{Subclass("AcDbAlignedDimension")} + kMeasuredPoints +
    Layout{{Listed, 50, 0.0}, {Listed, 52, 0.0}};
const Layout kCurvePoint{{Required, 15, kOrigin}, {Required, 40, 0.0}};

// By the low bits of group 70.
const Layout kDimensions[] = {
    kAlignedDimension + Layout{kBody, Subclass("AcDbRotatedDimension")},
    kAlignedDimension,
    kDimension + Layout{Subclass("AcDb2LineAngularDimension")} + kMeasuredPoints +
        Layout{{Required, 15, kOrigin}, {Required, 16, kOrigin}},
    kDimension + Layout{Subclass("AcDbDiametricDimension")} + kCurvePoint,
    kDimension + Layout{Subclass("AcDbRadialDimension")} + kCurvePoint,
    kDimension + Layout{Subclass("AcDb3PointAngularDimension")} + kMeasuredPoints + Layout{{Required, 15, kOrigin}},
    kDimension + Layout{Subclass("AcDbOrdinateDimension")} + kMeasuredPoints,
    kDimension,
};

// The four kinds of polyline differ in their marker alone. 66 is Required with 1, whereas an
// INSERT has it Listed with 0 and so mentions it only when parts follow.
Layout PolylineLayout(const char* subclass)
{
    return kEntity + Layout{Subclass(subclass), {Required, 66, 1}, {Required, 10, kOrigin}, kThickness,
                            {Required, 70, 0}, {Listed, 40, 0.0}, {Listed, 41, 0.0}, {Listed, 71, 0},
                            {Listed, 72, 0}, {Listed, 73, 0}, {Listed, 74, 0}, {Listed, 75, 0}, kNormal};
}

// Takes a run of markers because a face record has one and the other vertices have two. 40 and 41
// are Optional, so a 0.0 that is given is kept, where a Listed row would drop it.
Layout VertexLayout(const Layout& subclasses)
{
    return kEntity + subclasses + Layout{{Required, 10, kOrigin}, {Optional, 40, 0.0}, {Optional, 41, 0.0},
                                         {Listed, 42, 0.0}, {Required, 70, 0}, {Listed, 50, 0.0}};
}

// Additional rows come behind the name and flags. What no row claims, such as most of a viewport's
// groups, is written after them in the order given.
Layout TableRecord(const char* subclass, const Layout& rows = {})
{
    return Layout{Subclass("AcDbSymbolTableRecord"), Subclass(subclass), {Required, 2, ""}, {Required, 70, 0}} + rows;
}

Layout DimStyleLayout()
{
    // What other programs mean when they leave a group out, where that is not this host's initial value.
    const std::map<int, Value> whenOmitted{
        {41, 0.18}, {42, 0.0625}, {43, 0.38}, {44, 0.18}, {140, 0.18}, {141, 0.09}, {143, 25.4}, {147, 0.09},
        {73, 1}, {74, 1}, {77, 0}, {78, 0}, {171, 2}, {172, 0}, {271, 4}, {272, 4}, {274, 2}, {283, 1}, {284, 0}};

    Layout rows{{Listed, 5, ""}, {Listed, 6, ""}, {Listed, 7, ""}};
    for (const VariableInfo& variable : AllVariables()) {
        const int code = variable.dimStyleCode;
        // A pointer is Listed with a null handle, so that a null one is not stored but still
        // appears in the complete list.
        if (sds_kindof(code) == sds_kind::name)
            rows.push_back({Listed, code, Handle{}});
        else if (code != 0)
            rows.push_back({Required, code, whenOmitted.contains(code) ? whenOmitted.at(code) : variable.initial});
    }
    // The variables come in an order of their own, while the groups of a style are written by
    // ascending code.
    std::ranges::sort(rows, {}, &LayoutRow::code);
    return TableRecord("AcDbDimStyleTableRecord", rows);
}

Layout LayoutOfType(Type type)
{
    switch (type) {
    case Type::Line:
        return kEntity + Layout{Subclass("AcDbLine"), kThickness, {Required, 10, kOrigin}, {Required, 11, kOrigin},
                                kNormal};
    case Type::Point:
        return kEntity + Layout{Subclass("AcDbPoint"), {Required, 10, kOrigin}, kThickness, kNormal,
                                {Listed, 50, 0.0}};
    case Type::Circle:
        return kCircle;
    case Type::Arc:
        // An arc is laid out as a circle followed by its own marker and the two angles.
        return kCircle + Layout{Subclass("AcDbArc"), {Required, 50, 0.0}, {Required, 51, 0.0}};
    case Type::Ellipse:
        return kEntity + Layout{Subclass("AcDbEllipse")} + kBaseAndDirection +
               Layout{kNormal, {Required, 40, 1.0}, {Required, 41, 0.0}, {Required, 42, kTwoPi}};
    // 72, 73 and 74 are places for the counts that Derive sets. Knots and points have no rows, so
    // they follow as the body in their given order.
    case Type::Spline:
        return kEntity + Layout{Subclass("AcDbSpline"), kNormal, {Required, 70, 0}, {Required, 71, 3},
                                {Required, 72, 0}, {Required, 73, 0}, {Required, 74, 0}};
    // There must be no row for 10: it would claim the first vertex and tear it from its widths and
    // bulge. kBody places the vertices between thickness and normal.
    case Type::LwPolyline:
        return kEntity + Layout{Subclass("AcDbPolyline"), {Required, 90, 0}, {Required, 70, 0}, {Listed, 43, 0.0},
                                {Listed, 38, 0.0}, kThickness, kBody, kNormal};
    case Type::Solid:
    case Type::Trace:
        return kEntity + Layout{Subclass("AcDbTrace")} + kCorners + Layout{kThickness, kNormal};
    case Type::Face:
        return kEntity + Layout{Subclass("AcDbFace")} + kCorners + Layout{{Listed, 70, 0}};
    case Type::Ray:
        return kEntity + Layout{Subclass("AcDbRay")} + kBaseAndDirection;
    case Type::XLine:
        return kEntity + Layout{Subclass("AcDbXline")} + kBaseAndDirection;
    // The first 10 is the elevation and claims the row. Later ones find it taken and stay in the
    // body with the boundaries; the same holds for repeated 70 and 71.
    case Type::Hatch:
        return kEntity + Layout{Subclass("AcDbHatch"), {Required, 10, kOrigin}, {Required, 210, kZAxis},
                                {Required, 2, "SOLID"}, {Required, 70, 1}, {Required, 71, 0}};
    // The marker "AcDbText" appears twice on purpose: 73 belongs behind the second one.
    case Type::Text:
        return TextLayout(Listed) + Layout{Subclass("AcDbText"), {Listed, 73, 0}};
    case Type::AttDef:
        return kAttributeText + Layout{Subclass("AcDbAttributeDefinition"), {Optional, 280}, {Required, 3, ""}} +
               kAttribute;
    case Type::Attrib:
        return kAttributeText + Layout{Subclass("AcDbAttribute"), {Optional, 280}} + kAttribute;
    // Has no rows for 3 and 11, because Simplify has joined the chunks into the text and turned
    // the direction into the rotation by then.
    case Type::MText:
        return kEntity + Layout{Subclass("AcDbMText"), {Required, 10, kOrigin}, {Required, 40, 2.5},
                                {Required, 41, 0.0}, {Optional, 46}, {Required, 71, 1}, {Required, 72, 1},
                                {Required, 1, ""}, {Listed, 7, "Standard"}, kNormal, {Optional, 42}, {Optional, 43},
                                {Listed, 50, 0.0}, {Listed, 73, 1}, {Listed, 44, 1.0}};
    case Type::Insert:
        return kEntity + Layout{Subclass("AcDbBlockReference"), {Listed, 66, 0}, {Required, 2, ""},
                                {Required, 10, kOrigin}, {Listed, 41, 1.0}, {Listed, 42, 1.0}, {Listed, 43, 1.0},
                                {Listed, 50, 0.0}, {Listed, 70, 1}, {Listed, 71, 1}, {Listed, 44, 0.0},
                                {Listed, 45, 0.0}, kNormal};
    // The vertices are the body, as in a lightweight polyline, and 76 receives their count from
    // Derive.
    case Type::Leader:
        return kEntity + Layout{Subclass("AcDbLeader"), {Required, 3, "Standard"}, {Required, 71, 1},
                                {Required, 72, 0}, {Required, 73, 3}, {Required, 74, 0}, {Required, 75, 0},
                                {Optional, 40, 0.0}, {Optional, 41, 0.0}, {Required, 76, 0}, kBody, {Optional, 77},
                                {Optional, 340}, kNormal, {Optional, 211, kXAxis}} + Optionals({212, 213});
    // Only the common rows are known. LayOut puts everything else behind them, and Derive may add
    // a marker between the two.
    case Type::OtherEntity:
    case Type::SeqEnd:
        return kEntity;
    // The 3 repeats the name; Derive overwrites it each time the record is conformed.
    case Type::Block:
        return kEntity + Layout{Subclass("AcDbBlockBegin"), {Required, 2, ""}, {Required, 70, 0},
                                {Required, 10, kOrigin}, {Required, 3, ""}, {Required, 1, ""}};
    case Type::EndBlk:
        return kEntity + Layout{Subclass("AcDbBlockEnd")};
    case Type::VPort:
        return TableRecord("AcDbViewportTableRecord");
    // 73 receives the number of dashes, which are the groups 49 in the body.
    case Type::Linetype:
        return TableRecord("AcDbLinetypeTableRecord",
                           {{Required, 3, ""}, {Required, 72, 'A'}, {Required, 73, 0}, {Required, 40, 0.0}});
    case Type::Layer:
        return TableRecord("AcDbLayerTableRecord",
                           {{Required, 62, 7}, {Optional, 420}, {Required, 6, "Continuous"}, {Listed, 290, 1},
                            {Required, 370, kLineweightDefault}});
    case Type::Style:
        return TableRecord("AcDbTextStyleTableRecord",
                           {{Required, 40, 0.0}, {Required, 41, 1.0}, {Required, 50, 0.0}, {Required, 71, 0},
                            {Required, 42, 2.5}, {Required, 3, "txt"}, {Required, 4, ""}});
    case Type::View:
        return TableRecord("AcDbViewTableRecord");
    case Type::Ucs:
        return TableRecord("AcDbUCSTableRecord");
    case Type::AppId:
        return TableRecord("AcDbRegAppTableRecord");
    case Type::DimStyle:
        return DimStyleLayout();
    // Written out instead of using TableRecord, which would add a Required 70.
    case Type::BlockRecord:
        return {Subclass("AcDbSymbolTableRecord"), Subclass("AcDbBlockTableRecord"), {Required, 2, ""}};
    // The name stands before the marker here, unlike in the table's records.
    case Type::Table:
        return {{Required, 2, ""}, Subclass("AcDbSymbolTable"), {Required, 70, 0}};
    // Pairs of key and pointer have no rows, so they remain together in the body.
    case Type::Dictionary:
        return {Subclass("AcDbDictionary"), {Optional, 280, 0}, {Required, 281, 1}};
    case Type::XRecord:
        return {Subclass("AcDbXrecord"), {Required, 280, 1}};
    case Type::Group:
        return {Subclass("AcDbGroup"), {Required, 300, ""}, {Required, 70, 0}, {Required, 71, 1}};
    // An empty layout sends every group to the body, which keeps an unknown object as it was
    // given. Dimension, Polyline and Vertex end here too, but LayoutOf answers for them before it
    // looks at this entry.
    default:
        return {};
    }
}
// clang-format on

const Layout& LayoutOfPolyline(int flags)
{
    static const Layout flat = PolylineLayout("AcDb2dPolyline");
    static const Layout spatial = PolylineLayout("AcDb3dPolyline");
    static const Layout mesh = PolylineLayout("AcDbPolygonMesh");
    static const Layout faces = PolylineLayout("AcDbPolyFaceMesh");
    // The bits are tested in this order and others are ignored: 9 is a closed polyline in space,
    // 17 a closed mesh, and 1 a closed flat one.
    return flags & 8 ? spatial : flags & 16 ? mesh : flags & 64 ? faces : flat;
}

const Layout& LayoutOfVertex(int flags)
{
    const auto vertex = [](const char* name) {
        return VertexLayout({Subclass("AcDbVertex"), Subclass(name)});
    };
    static const Layout flat = vertex("AcDb2dVertex");
    static const Layout spatial = vertex("AcDb3dPolylineVertex");
    static const Layout mesh = vertex("AcDbPolygonMeshVertex");
    static const Layout corner = vertex("AcDbPolyFaceMeshVertex");
    static const Layout face = VertexLayout({Subclass("AcDbFaceRecord")});
    // Bit 128 has to be tested first, because 64 is shared: 192 is a corner of a polyface mesh,
    // 128 alone one of its faces, and 64 alone a vertex of a polygon mesh.
    if (flags & 128)
        return flags & 64 ? corner : face;
    return flags & 32 ? spatial : flags & 64 ? mesh : flat;
}

// Missing flags count as 0, which selects a rotated dimension, a flat polyline or a flat vertex.
int FlagsOf(const Record& record)
{
    const Value* flags = record.Find(code::kFlags);
    return flags ? flags->Int() : 0;
}

} // namespace

const Layout& LayoutOf(const Record& record)
{
    static const std::vector<Layout> byType = [] {
        std::vector<Layout> layouts;
        // The position in the vector is the type's number, so OtherObject has to remain the last
        // type; one beyond it would be looked up outside the vector.
        for (int type = 0; type <= static_cast<int>(Type::OtherObject); ++type)
            layouts.push_back(LayoutOfType(static_cast<Type>(type)));
        return layouts;
    }();

    switch (record.type) {
    case Type::Dimension:
        // The mask gives 0 to 7, one for each entry of the array, so the index stays in range.
        // With flags of 102, 102 & 7 is 6, an ordinate dimension.
        return kDimensions[FlagsOf(record) & 7];
    case Type::Polyline:
        return LayoutOfPolyline(FlagsOf(record));
    case Type::Vertex:
        return LayoutOfVertex(FlagsOf(record));
    default:
        return byType[static_cast<std::size_t>(record.type)];
    }
}

// Gives the first row when a code has several, and null when there is none. The pointer is into
// `layout` and lives no longer than it.
const LayoutRow* FindRow(const Layout& layout, int code)
{
    // Each group that a record lacks is looked for here. The standard library unrolls std::find_if, but not
    // its range form.
    const auto row = std::find_if(layout.begin(), layout.end(),
                                  [code](const LayoutRow& each) { return each.code == code; });
    return row == layout.end() ? nullptr : &*row;
}

// Marker rows have a code as well, so the subclass code is excluded by hand; otherwise a second
// marker would overrule the first row. 62 is common, 10 is not.
bool IsCommonEntityCode(int code)
{
    return code != code::kSubclass && FindRow(kEntity, code);
}

} // namespace host
