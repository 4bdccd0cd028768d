/*
 * Turns the type name of an entity, group code 0, into the suite's numeric codes. GetEntityType
 * reads the whole entity and looks the name up in a table, and for a POLYLINE goes on to its
 * flags; GetLineOrArcKind needs the name alone. Case does not matter to either.
 */
#include "hostlib/entity_type.h"

#include "hostlib/group_codes.h"
#include "hostlib/owners.h"
#include "hostlib/resbuf_access.h"

namespace {

constexpr std::pair<std::string_view, EntityType> kEntityTypes[] = {
    {"LINE", kEntityLine},         {"LWPOLYLINE", kEntityLwPolyline},
    {"ARC", kEntityArc},           {"CIRCLE", kEntityCircle},
    {"ELLIPSE", kEntityEllipse},   {"POLYLINE", kEntityPolyline},
    {"SPLINE", kEntitySpline},     {"POINT", kEntityPoint},
    {"3DFACE", kEntityFace3d},     {"3DSOLID", kEntitySolid3d},
    {"REGION", kEntityRegion},     {"BODY", kEntityBody},
    {"INSERT", kEntityInsert},     {"TEXT", kEntityText},
    {"ATTDEF", kEntityAttdef},     {"ATTRIB", kEntityAttrib},
    {"HATCH", kEntityHatch},       {"DIMENSION", kEntityDimension},
    {"TRACE", kEntityTrace},       {"SOLID", kEntitySolid},
    {"MTEXT", kEntityMText},       {"VERTEX", kEntityVertex},
    {"SEQEND", kEntitySeqend},     {"PLANT", kEntityPlant},
    {"MLINE", kEntityMLine},       {"XLINE", kEntityXLine},
    {"VIEWPORT", kEntityViewport},
};

// One type name covers four kinds, told apart by the bits 8, 16 and 64, tested in that order.
// Flags of 9 hold 8 and 1 and so give a 3D polyline; flags of 0 give a plain one.
EntityType PolylineType(const resbuf* polyline)
{
    int flags = 0;
    GetShortByCode(polyline, dxf::kFlags, flags);
    if (flags & 8)
        return kEntityPolyline3d;
    if (flags & 16)
        return kEntityPolygonMesh;
    return flags & 64 ? kEntityPolyfaceMesh : kEntityPolyline;
}

} // namespace

EntityType GetEntityType(const sds_name& entity)
{
    const ResbufList list(sds_entgetII(entity));
    CString typeName;
    if (list && !GetStringByCode(list.get(), dxf::kType, typeName))
        sds_printf("\n can't get the resbuf ");
    // A name that is empty or not in the table matches no row and ends as kEntityOther.
    for (const auto& [name, type] : kEntityTypes) {
        if (EqualsNoCase(typeName, name))
            return type == kEntityPolyline ? PolylineType(list.get()) : type;
    }
    return kEntityOther;
}

LineOrArcKind GetLineOrArcKind(const sds_name& entity)
{
    CString typeName;
    GetEntStringByCode(dxf::kType, entity, typeName);
    if (EqualsNoCase(typeName, "line"))
        return kKindLine;
    return EqualsNoCase(typeName, "arc") ? kKindArc : kKindNeither;
}
