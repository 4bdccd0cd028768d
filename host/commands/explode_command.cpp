// EXPLODE.
#include "host/commands/commands.h"
#include "host/commands/copies.h"
#include "host/commands/curves.h"
#include "host/commands/selection.h"
#include "host/display/dimensions.h"
#include "host/display/text_entities.h"
#include "host/drawing/blocks.h"
#include "host/drawing/transform.h"

#include <algorithm>

namespace host {
namespace {

// Nothing for an entity that cannot be taken apart.
using Pieces = std::optional<std::vector<Entity>>;

// Transparency (440) that the entity takes from its block reference
constexpr int kTransparencyByBlock = 0x01000000;

// Flags (70) of a POLYLINE, and of a VERTEX that only steers a spline
constexpr int kSpatialPolyline = 8;
constexpr int kMesh = 16 | 64;
constexpr int kFrameVertex = 16;

// What a piece has taken from its reference so far becomes its own, so that it looks as before.
void Inherit(Record& piece, const Object& reference)
{
    if (piece.Text(code::kLayer) == "0")
        piece.Set(code::kLayer, reference.Get(code::kLayer));
    if (piece.Int(code::kColor) == kColorByBlock) {
        piece.Remove(code::kTrueColor);
        piece.Remove(code::kColorName);
        for (const int colorCode : {code::kColor, code::kTrueColor, code::kColorName}) {
            if (reference.Has(colorCode))
                piece.Set(colorCode, reference.Get(colorCode));
        }
    }
    for (const int own : {code::kTransparency, code::kPlotStyle}) {
        const Value* value = piece.Find(own);
        const bool byBlock = !value || (own == code::kTransparency && value->Int() == kTransparencyByBlock);
        if (byBlock && reference.Has(own))
            piece.Set(own, reference.Get(own));
    }
    if (EqualsNoCase(piece.Text(code::kLinetype), "BYBLOCK"))
        piece.Set(code::kLinetype, reference.Get(code::kLinetype));
    if (piece.Int(code::kLineweight) == kLineweightByBlock)
        piece.Set(code::kLineweight, reference.Get(code::kLineweight));
}

void TakeCommonProperties(Record& piece, const Record& entity, bool withNormal = true)
{
    for (const int shared : kCommonProperties) {
        if (entity.Has(shared))
            piece.Set(shared, entity.Get(shared));
    }
    if (withNormal && entity.Has(code::kNormal))
        piece.Set(code::kNormal, entity.Get(code::kNormal));
}

std::vector<Entity> PolylinePieces(const Record& polyline)
{
    const Vec3 normal = polyline.Point(code::kNormal);
    const double elevation = polyline.Real(code::kElevation);
    const auto inWorld = [&](Vec2 point) {
        return OcsToWorld(normal).MapPoint({point.x, point.y, elevation});
    };

    std::vector<Entity> pieces;
    for (const Span& span : SpansOf(polyline)) {
        Record piece = span.IsStraight()
                           ? Record(Type::Line, {{10, inWorld(span.from)}, {11, inWorld(span.to)}})
                           : Record(Type::Arc, ArcGroups(span, elevation));
        TakeCommonProperties(piece, polyline);
        pieces.emplace_back(std::move(piece));
    }
    return pieces;
}

// A 2-D POLYLINE comes apart as the LWPOLYLINE of its vertices would, a 3-D one into lines; a mesh stays.
Pieces OldPolylinePieces(const Object& polyline)
{
    const int flags = polyline.Int(code::kFlags);
    if (flags & kMesh)
        return std::nullopt;
    std::vector<PolylineVertex> vertices;
    for (const Object& vertex : polyline.Children()) {
        if (vertex.type == Type::Vertex && !(vertex.Int(code::kFlags) & kFrameVertex))
            vertices.push_back({.point = vertex.Point(10), .bulge = vertex.Real(42)});
    }
    Record plane(Type::LwPolyline,
                 {{code::kElevation, polyline.Point(10).z}, {code::kFlags, flags & kClosedPolyline}});
    TakeCommonProperties(plane, polyline);
    if (!(flags & kSpatialPolyline)) {
        SetVertices(plane, vertices);
        return PolylinePieces(plane);
    }

    std::vector<Entity> pieces;
    const std::size_t count = vertices.size() < 2 ? 0 : vertices.size() - (flags & kClosedPolyline ? 0 : 1);
    for (std::size_t i = 0; i < count; ++i) {
        Record line(Type::Line, {{10, vertices[i].point}, {11, vertices[(i + 1) % vertices.size()].point}});
        TakeCommonProperties(line, polyline, false);
        pieces.emplace_back(std::move(line));
    }
    return pieces;
}

// Its lines or spline and its arrowhead, which look as they did. One that shows nothing stays.
Pieces LeaderPiecesOf(const Database& drawing, const Object& leader)
{
    std::vector<Entity> pieces;
    for (Record& piece : LeaderPieces(drawing, leader)) {
        Inherit(piece, leader);
        pieces.emplace_back(std::move(piece));
    }
    return pieces.empty() ? Pieces() : Pieces(std::move(pieces));
}

bool IsCurvedPolyline(const Object& entity)
{
    return entity.type == Type::LwPolyline && !std::ranges::all_of(SpansOf(entity), &Span::IsStraight);
}

bool IsArray(const Object& insert)
{
    constexpr int kColumns = 70;
    constexpr int kRows = 71;
    return insert.Int(kColumns) > 1 || insert.Int(kRows) > 1;
}

// Whether the reference shows another drawing, whose entities this one does not hold.
bool IsExternal(const Database& drawing, const Object& reference)
{
    constexpr int kExternalBlock = 4 | 8; // an external reference, attached or overlaid
    const Object* block = BlockOf(drawing, reference);
    return block && (block->BlockBegin().Int(code::kFlags) & kExternalBlock);
}

// Whether a reference can show its block under this map: a turn and a scale along each axis, not a skew.
bool KeepsRightAngles(const Matrix& map)
{
    constexpr double kTolerance = 1e-9;
    const auto square = [&](const Vec3& a, const Vec3& b) {
        return std::abs(Dot(a, b)) <= kTolerance * Length(a) * Length(b);
    };
    return square(map.xAxis, map.yAxis) && square(map.yAxis, map.zAxis) && square(map.zAxis, map.xAxis);
}

Pieces BlockPieces(Database& drawing, const Object& reference, const Matrix& transform);

// A reference inside an unevenly scaled one may be skewed, which no INSERT can hold: its own pieces then take
// its place. One with attributes, in rows and columns or of another drawing cannot come apart so, and keeps
// the outer reference whole.
Pieces InnerReferencePieces(Database& drawing, const Object& inner, const Matrix& transform)
{
    const Matrix map = transform * InsertTransform(drawing, inner);
    if (KeepsRightAngles(map) || !BlockOf(drawing, inner))
        return std::vector<Entity>{TransformedCopy(drawing, inner, transform)};
    if (IsArray(inner) || inner.FirstChild() || IsExternal(drawing, inner))
        return std::nullopt;
    Pieces pieces = BlockPieces(drawing, inner, map);
    if (!pieces)
        return std::nullopt;
    // A definition of an attribute never shows through a reference inside another.
    std::erase_if(*pieces, [](const Entity& piece) {
        return piece.record.type == Type::AttDef && !(piece.record.Int(code::kFlags) & kConstantAttribute);
    });
    for (Entity& piece : *pieces)
        Inherit(piece.record, inner);
    return pieces;
}

Pieces BlockPieces(Database& drawing, const Object& reference, const Matrix& transform)
{
    const Object* block = BlockOf(drawing, reference);
    if (!block)
        return std::nullopt;
    std::vector<Entity> pieces;
    for (const Object& member : block->Children()) {
        if (!transform.ScalesEvenly() && IsCurvedPolyline(member)) {
            // Its arcs become elliptical, which a polyline cannot hold.
            for (Entity& span : PolylinePieces(member))
                Transform(pieces.emplace_back(std::move(span)), transform);
            continue;
        }
        if (!transform.ScalesEvenly() && member.type == Type::Insert) {
            Pieces inner = InnerReferencePieces(drawing, member, transform);
            if (!inner)
                return std::nullopt;
            std::ranges::move(*inner, std::back_inserter(pieces));
            continue;
        }
        pieces.push_back(TransformedCopy(drawing, member, transform));
        if (reference.type == Type::Dimension)
            Inherit(pieces.back().record, reference);
    }
    return pieces;
}

Pieces PiecesOf(Database& drawing, const Object& entity)
{
    switch (entity.type) {
    case Type::Insert:
        return IsArray(entity) || IsExternal(drawing, entity)
                   ? Pieces()
                   : BlockPieces(drawing, entity, InsertTransform(drawing, entity));
    case Type::Dimension:
        return BlockPieces(drawing, entity, {});
    case Type::LwPolyline:
        return PolylinePieces(entity);
    case Type::Polyline:
        return OldPolylinePieces(entity);
    case Type::Leader:
        return LeaderPiecesOf(drawing, entity);
    case Type::MText: {
        const std::vector<Record> lines = ExplodeMText(drawing, entity);
        return std::vector<Entity>(lines.begin(), lines.end());
    }
    default:
        return std::nullopt;
    }
}

} // namespace

void ExplodeCommand(Prompter& prompter)
{
    const std::vector<Handle> entities = AskSelection(prompter, {.takesOneAnswer = true, .edits = true});
    Database& drawing = prompter.GetDrawing();
    Transaction transaction(drawing);
    int leftWhole = 0;
    for (const Handle handle : entities) {
        const Object& entity = *drawing.Find(handle);
        if (Pieces pieces = PiecesOf(drawing, entity)) {
            for (Entity& piece : *pieces)
                drawing.AddEntity(std::move(piece));
            drawing.Erase(entity);
        } else {
            ++leftWhole;
        }
    }
    transaction.Commit();
    if (leftWhole > 0)
        prompter.Report(Format("%d 个对象不能分解。", leftWhole));
}

} // namespace host
