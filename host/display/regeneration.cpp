/*
 * Brings derived data up to date after an entity changes: the placement of texts, and the block,
 * text position and measurement of dimensions. Regenerate picks the work by entity type and
 * ignores the others, while TransformAndRemeasure transforms entities first and redraws dimensions
 * only where the scale calls for it.
 */
#include "host/display/regeneration.h"

#include "host/display/dimensions.h"
#include "host/display/text_entities.h"
#include "host/drawing/blocks.h"
#include "host/drawing/transform.h"

namespace host {
namespace {

constexpr int kTextMiddle = 11;
constexpr int kMeasurement = 42;
constexpr int kOwnsItsBlock = 32;

void RegenerateText(Database& drawing, const Object& text)
{
    Record placed = text;
    PlaceText(drawing, placed);
    // The placement is worked out on a copy, so a text that is already in place causes no
    // modification.
    if (placed != text)
        drawing.Modify(text, std::move(placed));
}

void RegenerateDimension(Database& drawing, const Object& dimension, Change change)
{
    // Points that give no layout, such as an angle between parallels, leave the block as it is.
    const auto drawn = DrawDimension(drawing, dimension);
    if (!drawn)
        return;
    // A new dimension that was copied from another's list still names that one's block.
    const Object* former = change == Change::modified ? BlockOf(drawing, dimension) : nullptr;
    // Only a block named as a dimension's own is redefined. Any other is left alone and a new one
    // is made.
    const bool reuses = former && former->Name().starts_with("*D");
    Transaction transaction(drawing);
    const Object& block = DefineBlock(drawing,
                                      Record(Type::Block, {{code::kName, reuses ? former->Name() : "*D"},
                                                           {10, Vec3{}},
                                                           {code::kFlags, kAnonymousBlock}}),
                                      {drawn->pieces.begin(), drawn->pieces.end()});
    // The name is read back from the block just defined, as it may have been given a bare "*D".
    // The other flags are kept.
    Record updated = dimension;
    updated.Set(code::kName, block.Name())
        .Set(code::kFlags, dimension.Int(code::kFlags) | kOwnsItsBlock)
        .Set(kTextMiddle, drawn->textMiddle)
        .Set(kMeasurement, drawn->measurement);
    drawing.Modify(dimension, std::move(updated));
    transaction.Commit();
}

} // namespace

void Regenerate(Database& drawing, const Object& entity, Change change)
{
    if (entity.type == Type::Dimension) {
        RegenerateDimension(drawing, entity, change);
    } else if (entity.type == Type::Insert) {
        // An INSERT has no placement of its own to renew here, but its attributes are texts.
        for (const Object& attribute : entity.Children())
            RegenerateText(drawing, attribute);
    } else if (entity.type == Type::Text || entity.type == Type::AttDef || entity.type == Type::Attrib) {
        RegenerateText(drawing, entity);
    }
}

std::size_t TransformAndRemeasure(Database& drawing, std::span<const Handle> entities,
                                  const Matrix& transform)
{
    constexpr double kTolerance = 1e-9;
    Transaction transaction(drawing);
    const std::size_t unknown = TransformEntities(drawing, entities, transform);
    // Moving or turning leaves the X axis at length 1 and so keeps measurements; scaling by 2
    // makes it 2. Only this axis is looked at, so the scale is taken to be uniform.
    if (std::abs(Length(transform.xAxis) - 1) > kTolerance) {
        for (const Handle handle : entities) {
            if (const Object* entity = drawing.Find(handle); entity && entity->type == Type::Dimension)
                RegenerateDimension(drawing, *entity, Change::modified);
        }
    }
    transaction.Commit();
    return unknown;
}

} // namespace host
