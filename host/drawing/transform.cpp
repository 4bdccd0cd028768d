/*
 * Applies a transform to the groups of entity records, each in the coordinates that its type uses.
 * Transform builds a PlaneMap, which gives the map in world coordinates (`world`) and from the old
 * plane of the entity to its new one (`local`), and MapGeometry then picks the routine for the
 * type. TransformEntities does this to objects of a drawing within one transaction,
 * CopyDimensionBlock to the picture of a copied DIMENSION. Vertices are mapped before their
 * POLYLINE and the normal is replaced last, because the mapping still reads the old values.
 */
#include "host/drawing/transform.h"

#include "host/drawing/blocks.h"
#include "host/drawing/hatch_transform.h"
#include "host/drawing/plane_map.h"

#include <algorithm>
#include <unordered_set>

namespace host {
namespace {

using Codes = std::initializer_list<int>;

// Changes each group that the record has of those codes.
template <class Change>
void ForEach(Record& record, Codes codes, Change change)
{
    for (Group& group : record.groups) {
        if (std::ranges::find(codes, group.code) != codes.end())
            change(group);
    }
}

void MapPoints(Record& record, Codes codes, const Matrix& matrix)
{
    ForEach(record, codes, [&](Group& group) { MapPoint(group, matrix); });
}

void MapVectors(Record& record, Codes codes, const Matrix& matrix)
{
    MapPoints(record, codes, WithoutTranslation(matrix));
}

void MapDirections(Record& record, Codes codes, const Matrix& matrix)
{
    ForEach(record, codes, [&](Group& g) { g.value = Normalized(matrix.MapVector(g.value.Point())); });
}

// A group that the record leaves out stays out, so a value with a default other than zero needs
// Update instead.
void Multiply(Record& record, Codes codes, double factor)
{
    ForEach(record, codes, [&](Group& group) { group.value = group.value.Real() * factor; });
}

// Extended data of these types is in world coordinates, and follows its entity as the entity's own groups do.
void MapXData(Groups& xdata, const Matrix& transform, double scale)
{
    constexpr int kWorldPosition = 1011;
    constexpr int kDisplacement = 1012;
    constexpr int kDirection = 1013;
    constexpr int kDistance = 1041;
    constexpr int kScaleFactor = 1042;
    for (Group& group : xdata) {
        switch (group.code) {
        case kWorldPosition:
            group.value = transform.MapPoint(group.value.Point());
            break;
        case kDisplacement:
            group.value = transform.MapVector(group.value.Point());
            break;
        case kDirection:
            // A zero vector has no direction, and normalizing it would divide by zero.
            if (group.value.Point() != Vec3{})
                group.value = Normalized(transform.MapVector(group.value.Point()));
            break;
        case kDistance:
        case kScaleFactor:
            group.value = group.value.Real() * scale;
            break;
        default:
            break;
        }
    }
}

// For a group that may be left out while it has its default.
void Update(Record& record, int code, const Value& value)
{
    if (record.Get(code) != value)
        record.Set(code, value);
}

// Makes `ellipse` the curve centre + u cos t + v sin t for t from `start` to `end`.
void SetEllipse(Record& ellipse, const Vec3& centre, const Vec3& u, const Vec3& v, double start, double end,
                const Vec3& normal)
{
    const bool isPrincipal = std::abs(Dot(u, v)) <= 1e-12 * Dot(u, u) && Length(u) >= Length(v);
    // The curve is farthest from its centre at t = shift, so the major axis goes there. For u =
    // (1, 0) and v = (0, 2) that is atan2(0, -3) / 2, a quarter turn: v becomes the major axis, -u
    // the minor one, and the ratio is 0.5.
    const double shift = isPrincipal ? 0 : std::atan2(2 * Dot(u, v), Dot(u, u) - Dot(v, v)) / 2;
    const Vec3 at = Direction(shift);
    const Vec3 major = u * at.x + v * at.y;
    const Vec3 minor = v * at.x - u * at.y;
    // An ELLIPSE runs counterclockwise about its normal. If the new axes turn the other way the
    // parameter changes sign, and the curve runs from shift - end to shift - start.
    const bool reversed = Dot(Cross(major, minor), normal) < 0;
    // A full turn is told apart first, because its two ends are the same angle once normalized.
    const bool whole = std::abs(std::abs(end - start) - kTwoPi) < 1e-9;
    ellipse.Set(10, centre).Set(11, major).Set(40, std::min(Length(minor) / Length(major), 1.0));
    ellipse.Set(41, whole ? 0 : NormalizedAngle(reversed ? shift - end : start - shift));
    ellipse.Set(42, whole ? kTwoPi : NormalizedAngle(reversed ? shift - start : end - shift));
}

// The record holds only the major axis and the ratio, so the minor axis is rebuilt from the old
// normal. Once mapped, the two need not be perpendicular, which SetEllipse puts right.
void MapEllipse(Record& ellipse, const PlaneMap& map)
{
    const Vec3 major = ellipse.Point(11);
    const Vec3 minor = Cross(Normalized(ellipse.Point(code::kNormal)), major) * ellipse.Real(40);
    SetEllipse(ellipse, map.world.MapPoint(ellipse.Point(10)), map.world.MapVector(major),
               map.world.MapVector(minor), ellipse.Real(41), ellipse.Real(42), map.normal);
}

// Two perpendicular radii are mapped and span the new curve. They go through the new plane on to
// the world, since an ELLIPSE, unlike a CIRCLE, is held in world coordinates.
void MakeEllipse(Record& circle, const PlaneMap& map)
{
    const Matrix toWorld = OcsToWorld(map.normal) * map.local;
    const bool isArc = circle.type == Type::Arc;
    const double start = isArc ? circle.Real(50) : 0;
    const double end = isArc ? circle.Real(51) : kTwoPi;
    const double radius = circle.Real(40);
    circle.type = Type::Ellipse;
    for (const int code : {50, 51, code::kThickness})
        circle.Remove(code);
    SetEllipse(circle, toWorld.MapPoint(circle.Point(10)), toWorld.xAxis * radius, toWorld.yAxis * radius,
               start, end, map.normal);
}

void MapCircleOrArc(Record& circle, const PlaneMap& map)
{
    if (!map.local.ScalesEvenly())
        return MakeEllipse(circle, map);
    MapPoints(circle, {10}, map.local);
    Multiply(circle, {40}, map.scale);
    // An arc runs counterclockwise, so a mirrored one starts where the old one ended: with y
    // flipped, 0 to 90 degrees becomes 270 to 0. An arc of a full turn keeps its angles, as any
    // start gives the same circle.
    if (circle.type == Type::Arc && std::abs(circle.Real(51) - circle.Real(50)) < kTwoPi) {
        const double start = map.MapAngle(circle.Real(map.mirrors ? 51 : 50));
        const double end = map.MapAngle(circle.Real(map.mirrors ? 50 : 51));
        circle.Set(50, start).Set(51, end);
    }
}

void MapWidthsAndBulges(Record& record, const PlaneMap& map)
{
    Multiply(record, {40, 41, 43}, map.scale);
    // A bulge is the tangent of a quarter of the arc's angle, so scaling leaves it alone, but its
    // sign tells the side: 1, a half circle, becomes -1 in a mirror.
    Multiply(record, {42}, map.mirrors ? -1 : 1);
}

void MapLwPolyline(Record& polyline, const PlaneMap& map)
{
    // The vertices are 2D and share one elevation. This matrix maps them at that height, and the z
    // of its origin is the new elevation.
    const Matrix local = map.AtElevation(polyline.Real(code::kElevation));
    MapPoints(polyline, {10}, WithinPlane(local));
    MapWidthsAndBulges(polyline, map);
    Update(polyline, code::kElevation, local.origin.z);
}

bool IsSpatial(const Record& polyline)
{
    // A 3D polyline (8), a polygon mesh (16) or a polyface mesh (64) has its vertices in world
    // coordinates, the others in the plane of the polyline.
    return polyline.Int(code::kFlags) & (8 | 16 | 64);
}

// `polyline` must still be as it was before the transform, for its normal and elevation say how to
// read the vertex.
void MapVertex(Record& vertex, const Record& polyline, const Matrix& transform)
{
    if (IsSpatial(polyline))
        return MapPoints(vertex, {10}, transform);
    const PlaneMap map(transform, polyline.Point(code::kNormal));
    MapPoints(vertex, {10}, WithinPlane(map.AtElevation(polyline.Point(10).z)));
    MapWidthsAndBulges(vertex, map);
}

void MapText(Record& text, const PlaneMap& map)
{
    constexpr int kGeneration = 71;
    constexpr int kUpsideDown = 4;
    // The factors along and across the old line of text, so they are taken before the rotation is
    // updated.
    const auto [along, across] = map.Stretch(text.Real(code::kRotation));
    // In the MTEXT that an attribute of several lines carries, 11 is a direction.
    bool embedded = false;
    ForEach(text, {10, 11, code::kEmbeddedObject}, [&](Group& group) {
        if (group.code == code::kEmbeddedObject)
            embedded = true;
        else
            MapPoint(group, embedded && group.code == 11 ? WithoutTranslation(map.local) : map.local);
    });
    Update(text, code::kRotation, map.MapAngle(text.Real(code::kRotation)));
    // The height follows the factor across the line and the width factor takes up the difference:
    // 2 along and 1 across doubles the width factor, while 2 both ways leaves it alone.
    Multiply(text, {40}, std::abs(across));
    Update(text, 41, text.Real(41) * (along / std::abs(across)));
    // A rotation can't mirror the letters, so the upside-down bit is toggled; a second mirroring
    // clears it again.
    if (map.mirrors)
        text.Set(kGeneration, text.Int(kGeneration) ^ kUpsideDown);
    // The embedded MTEXT wraps its lines at its width (41) and is as high as 46 says.
    const auto object = std::ranges::find(text.groups, code::kEmbeddedObject, &Group::code);
    for (auto group = object; group != text.groups.end(); ++group) {
        if (group->code == 41 || group->code == 46)
            group->value = group->value.Real() * std::abs(group->code == 41 ? along : across);
    }
}

// The object that an MTEXT of R2018 embeds describes its frame and its columns in world coordinates: the
// direction (10), the insertion point (11), the frame's widths and heights (40 to 43), the width of a column
// (44), the gutter (45) and the heights of the columns (46).
void MapEmbeddedFrame(std::span<Group> object, const PlaneMap& map, double along, double across)
{
    for (Group& group : object) {
        switch (group.code) {
        case 10:
            group.value = Normalized(map.world.MapVector(group.value.Point()));
            break;
        case 11:
            group.value = map.world.MapPoint(group.value.Point());
            break;
        case 40:
        case 42:
        case 44:
        case 45:
            group.value = group.value.Real() * std::abs(along);
            break;
        case 41:
        case 43:
        case 46:
            group.value = group.value.Real() * std::abs(across);
            break;
        default:
            break;
        }
    }
}

void MapMText(Record& text, const PlaneMap& map)
{
    const auto [along, across] = map.Stretch(text.Real(code::kRotation));
    text.Set(10, map.world.MapPoint(text.Point(10)));
    Update(text, code::kRotation, map.MapAngle(text.Real(code::kRotation)));
    // Looked up after Set and Update, which may add a group and so move the others. The same codes
    // mean other things behind the marker, so the loop stops there and MapEmbeddedFrame does the
    // rest.
    const auto embedded = std::ranges::find(text.groups, code::kEmbeddedObject, &Group::code);
    for (const auto& [code, factor] :
         {std::pair{40, across}, {41, along}, {42, along}, {43, across}, {46, across}}) {
        if (const auto own =
                std::find_if(text.groups.begin(), embedded, [&](const Group& g) { return g.code == code; });
            own != embedded)
            own->value = own->value.Real() * std::abs(factor);
    }
    if (embedded != text.groups.end())
        MapEmbeddedFrame({embedded + 1, text.groups.end()}, map, along, across);
}

void MapInsert(Record& insert, const PlaneMap& map)
{
    const auto [along, across] = map.Stretch(insert.Real(code::kRotation));
    // A factor of 0 would flatten the block's content for good, so it counts as 1.
    const double up = map.local.zAxis.z != 0 ? map.local.zAxis.z : 1;
    MapPoints(insert, {10}, map.local);
    Update(insert, code::kRotation, map.MapAngle(insert.Real(code::kRotation)));
    // The factors keep their signs, because a negative scale is how an INSERT shows its block
    // mirrored. Update also writes a scale that was left out as the default, which Multiply would
    // pass over.
    for (const auto& [code, factor] :
         {std::pair{41, along}, {42, across}, {43, up}, {44, along}, {45, across}})
        Update(insert, code, insert.Real(code) * factor);
}

void MapDimension(Record& dimension, const PlaneMap& map)
{
    // The low three bits are the kind and the rest are flags: 34 is 32 + 2, an angular dimension.
    const int kind = dimension.Int(code::kFlags) & 7;
    const bool isRotated = kind == 0;
    const bool isAngular = kind == 2 || kind == 5;
    MapPoints(dimension, {10, 13, 14, 15}, map.world);
    MapPoints(dimension, {11, 16}, map.local);
    MapVectors(dimension, {12}, map.local);
    Multiply(dimension, {40}, map.scale);
    // The measurement of an angular dimension is an angle, which scaling leaves alone; a length of
    // 100 becomes 200 at scale 2.
    Multiply(dimension, {42}, isAngular ? 1 : map.scale);
    if (isRotated)
        Update(dimension, code::kRotation, map.MapAngle(dimension.Real(code::kRotation)));
}

void MapGeometry(Record& entity, const PlaneMap& map)
{
    switch (entity.type) {
    case Type::Circle:
    case Type::Arc:
        return MapCircleOrArc(entity, map);
    case Type::Ellipse:
        return MapEllipse(entity, map);
    case Type::Spline:
        MapPoints(entity, {10, 11}, map.world);
        return MapDirections(entity, {12, 13}, map.world);
    case Type::LwPolyline:
        return MapLwPolyline(entity, map);
    case Type::Polyline:
        // The point of a flat POLYLINE only carries the elevation, in z. The real points are in
        // its VERTEX records.
        if (!IsSpatial(entity))
            entity.Set(10, Vec3{0, 0, map.AtElevation(entity.Point(10).z).origin.z});
        return MapWidthsAndBulges(entity, map);
    case Type::Solid:
    case Type::Trace:
        return MapPoints(entity, {10, 11, 12, 13}, map.local);
    case Type::Ray:
    case Type::XLine:
        MapPoints(entity, {10}, map.world);
        return MapDirections(entity, {11}, map.world);
    case Type::Hatch:
        return MapHatch(entity, map);
    case Type::Text:
    case Type::AttDef:
    case Type::Attrib:
        return MapText(entity, map);
    case Type::MText:
        return MapMText(entity, map);
    case Type::Insert:
        return MapInsert(entity, map);
    case Type::Dimension:
        return MapDimension(entity, map);
    case Type::Leader:
        MapPoints(entity, {10}, map.world);
        MapDirections(entity, {211}, map.world);
        MapVectors(entity, {212, 213}, map.world);
        return Multiply(entity, {40, 41}, map.scale);
    default:
        return MapPoints(entity, {10, 11, 12, 13}, map.world);
    }
}

void TransformInPlace(Database& drawing, const Object& entity, const Matrix& transform)
{
    const auto modify = [&](const Object& object, const auto& change) {
        Record record = object;
        change(record);
        drawing.Modify(object, std::move(record));
    };
    // Children go first: MapVertex reads the normal and elevation of `entity`, which the last step
    // of this function replaces.
    for (const Object& part : entity.Children()) {
        if (part.type == Type::Vertex)
            modify(part, [&](Record& vertex) { MapVertex(vertex, entity, transform); });
        else if (part.type == Type::Attrib)
            modify(part, [&](Record& attribute) { Transform(attribute, transform); });
    }
    // The block is the dimension's picture in world coordinates, so its pieces get the same
    // transform. They change in place, which presumes that no other DIMENSION shows this block.
    if (const Object* block = BlockOf(drawing, entity); block && entity.type == Type::Dimension) {
        for (const Object& piece : block->Children())
            TransformInPlace(drawing, piece, transform);
    }
    modify(entity, [&](Record& record) { Transform(record, transform); });
}

} // namespace

bool Transform(Record& entity, const Matrix& transform)
{
    if (entity.type == Type::OtherEntity)
        return false;
    // For a type without a normal this is zero: the z axis then serves for the map, and no normal
    // is written at the end.
    const Vec3 normal = entity.Point(code::kNormal);
    const bool hasNormal = normal != Vec3{};
    const PlaneMap map(transform, hasNormal ? normal : kZAxis);
    // The sign counts: a thickness extends along the normal, and a negative factor sends it to the
    // other side.
    Multiply(entity, {code::kThickness}, map.local.zAxis.z);
    MapGeometry(entity, map);
    MapXData(entity.xdata, transform, map.scale);
    if (hasNormal)
        Update(entity, code::kNormal, map.normal);
    return true;
}

bool Transform(Entity& entity, const Matrix& transform)
{
    // The parts need the main record untouched, so it comes last. The result speaks for that
    // record alone.
    for (Record& part : entity.parts) {
        if (part.type == Type::Vertex)
            MapVertex(part, entity.record, transform);
        else
            Transform(part, transform);
    }
    return Transform(entity.record, transform);
}

void CopyDimensionBlock(Database& drawing, Record& entity, const Matrix& transform)
{
    const Object* block = entity.type == Type::Dimension ? BlockOf(drawing, entity) : nullptr;
    if (!block)
        return;
    std::vector<Entity> pieces;
    for (const Object& piece : block->Children())
        Transform(pieces.emplace_back(CopyOf(piece)), transform);
    // The pieces are copies, so the picture of the original stays as it is. The new block gets a
    // name of its own, which is read back for `entity`; the record's own geometry is left to the
    // caller.
    const Object& copy = DefineBlock(drawing, {Type::Block, {{code::kName, "*D"}}}, std::move(pieces));
    entity.Set(code::kName, copy.Name());
}

std::size_t TransformEntities(Database& drawing, std::span<const Handle> entities, const Matrix& transform)
{
    if (!transform.ScalesEvenly())
        throw DrawingError("变换无效：数值过大或过小，或各方向的比例不同。");
    std::size_t unknown = 0;
    // Collected beforehand, because the edges of a hatch may come later in the list than the
    // hatch.
    const std::unordered_set<Handle> moving(entities.begin(), entities.end());
    Transaction transaction(drawing);
    // The transform is applied at each occurrence, so a handle belongs in the list once.
    for (const Handle handle : entities) {
        const Object* entity = drawing.Find(handle);
        if (entity && entity->type == Type::OtherEntity) {
            ++unknown;
        } else if (entity && IsMainEntity(entity->type)) {
            TransformInPlace(drawing, *entity, transform);
            // A hatch that leaves its boundary behind no longer lies in it.
            if (std::ranges::any_of(BoundaryOf(*entity),
                                    [&](Handle edge) { return !moving.contains(edge); })) {
                Record hatch = *entity;
                Dissociate(hatch);
                drawing.Modify(*entity, std::move(hatch));
            }
        }
    }
    transaction.Commit();
    return unknown;
}

} // namespace host
