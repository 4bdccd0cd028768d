// EXPLODE.
#include "host/commands/commands.h"
#include "host/commands/copies.h"
#include "host/commands/curves.h"
#include "host/commands/selection.h"
#include "host/display/text_entities.h"
#include "host/drawing/blocks.h"
#include "host/drawing/transform.h"

#include <algorithm>

namespace host {
namespace {

// Nothing for an entity that cannot be taken apart.
using Pieces = std::optional<std::vector<Entity>>;

// What a piece has taken from its reference so far becomes its own, so that it looks as before.
void Inherit(Record& piece, const Object& reference)
{
    if (piece.Text(code::kLayer) == "0")
        piece.Set(code::kLayer, reference.Get(code::kLayer));
    if (piece.Int(code::kColor) == kColorByBlock)
        piece.Set(code::kColor, reference.Get(code::kColor));
    if (EqualsNoCase(piece.Text(code::kLinetype), "BYBLOCK"))
        piece.Set(code::kLinetype, reference.Get(code::kLinetype));
    if (piece.Int(code::kLineweight) == kLineweightByBlock)
        piece.Set(code::kLineweight, reference.Get(code::kLineweight));
}

std::vector<Entity> PolylinePieces(const Object& polyline)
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
        for (const int shared : {code::kLayer, code::kLinetype, code::kColor, code::kLineweight,
                                 code::kLinetypeScale, code::kNormal}) {
            if (polyline.Has(shared))
                piece.Set(shared, polyline.Get(shared));
        }
        pieces.emplace_back(std::move(piece));
    }
    return pieces;
}

bool IsCurvedPolyline(const Object& entity)
{
    return entity.type == Type::LwPolyline && !std::ranges::all_of(SpansOf(entity), &Span::IsStraight);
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
        pieces.push_back(TransformedCopy(drawing, member, transform));
        if (reference.type == Type::Dimension)
            Inherit(pieces.back().record, reference);
    }
    return pieces;
}

bool IsArray(const Object& insert)
{
    constexpr int kColumns = 70;
    constexpr int kRows = 71;
    return insert.Int(kColumns) > 1 || insert.Int(kRows) > 1;
}

Pieces PiecesOf(Database& drawing, const Object& entity)
{
    switch (entity.type) {
    case Type::Insert:
        return IsArray(entity) ? Pieces() : BlockPieces(drawing, entity, InsertTransform(drawing, entity));
    case Type::Dimension:
        return BlockPieces(drawing, entity, {});
    case Type::LwPolyline:
        return PolylinePieces(entity);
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
    const std::vector<Handle> entities = AskSelection(prompter, {.takesOneAnswer = true});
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
