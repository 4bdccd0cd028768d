#include "host/drawing/blocks.h"

#include "host/drawing/standard_content.h"
#include "host/drawing/transform.h"
#include "platform/system/text.h"

#include <algorithm>
#include <unordered_set>

namespace host {
namespace {

constexpr int kBasePoint = 10;

// Starts at the number of blocks, below which most numbers are taken.
std::string FreeAnonymousName(const Database& drawing, const std::string& prefix)
{
    std::uint32_t number = drawing.Table(Type::BlockRecord).LastChild()->Position();
    while (drawing.FindBlock(prefix + std::to_string(number)))
        ++number;
    return prefix + std::to_string(number);
}

bool IsArrowOf(const Object& style, const Object& block)
{
    return std::ranges::any_of(style.groups,
                               [&](const Group& g) { return g.value.Pointer() == block.GetHandle(); });
}

bool PointsAt(const Object& holder, const Object& block)
{
    const Handle target = block.GetHandle();
    return std::ranges::any_of(holder.groups,
                               [&](const Group& g) {
                                   return g.code >= kFirstPointerCode && g.code <= kLastPointerCode &&
                                          g.value.Pointer() == target;
                               }) ||
           std::ranges::any_of(holder.xdata, [&](const Group& g) {
               return g.code == kXDataHandleCode && ParseHandle(g.value.Text()) == target;
           });
}

} // namespace

const Object& DefineBlock(Database& drawing, Record header, std::vector<Entity> entities)
{
    int flags = header.Int(code::kFlags) & ~kBlockHasAttributes;
    if (header.Name().size() == 2 && header.Name().starts_with('*')) {
        header.Set(code::kName, FreeAnonymousName(drawing, ToUpper(header.Name())));
        flags |= kAnonymousBlock;
    }
    if (std::ranges::any_of(entities,
                            [](const Entity& entity) { return entity.record.type == Type::AttDef; }))
        flags |= kBlockHasAttributes;
    header.Set(code::kFlags, flags);

    Transaction transaction(drawing);
    const Object* block = drawing.FindBlock(header.Name());
    if (!block)
        block = &drawing.AddTableRecord({Type::BlockRecord, {{code::kName, header.Name()}}});
    if (IsLayoutBlock(*block))
        throw DrawingError("模型空间和图纸空间不能定义为块。");
    header.Set(code::kName, block->Name());
    drawing.Modify(block->BlockBegin(), std::move(header));
    for (const Object& old : block->Children())
        drawing.Erase(old);
    for (Entity& entity : entities)
        drawing.AddEntity(std::move(entity), block);
    transaction.Commit();
    return *block;
}

bool IsLayoutBlock(const Object& block)
{
    return EqualsNoCase(block.Name(), kModelSpaceName) || StartsWithNoCase(block.Name(), kPaperSpaceName);
}

Vec3 BlockBase(const Object& block)
{
    return block.BlockBegin().Point(kBasePoint);
}

const Object* BlockOf(const Database& drawing, const Record& entity)
{
    const bool showsBlock =
        entity.type == Type::Insert || entity.type == Type::Dimension || CarriesPicture(entity);
    return showsBlock ? drawing.FindBlock(entity.Name()) : nullptr;
}

bool CarriesPicture(const Record& entity)
{
    return entity.type == Type::OtherEntity &&
           (EqualsNoCase(entity.otherType, "ARC_DIMENSION") || EqualsNoCase(entity.otherType, "ACAD_TABLE"));
}

bool IsBlockInUse(const Database& drawing, const Object& block)
{
    const Object& blocks = drawing.Table(Type::BlockRecord);
    for (const Object* use : drawing.PossibleUsesOf(block)) {
        if (use->IsErased() || use == &block)
            continue;
        // A reference shows the block from wherever it is drawn.
        const Object* holder = use->Owner();
        if (holder && holder->Owner() == &blocks && BlockOf(drawing, *use) == &block)
            return true;
        // What the block holds does not keep it.
        if (use->MainEntity().Owner() != &block && PointsAt(*use, block))
            return true;
    }
    for (const Object& style : drawing.Table(Type::DimStyle).Children()) {
        if (IsArrowOf(style, block))
            return true;
    }
    return IsLayoutBlock(block);
}

bool BlockContains(const Database& drawing, const Object& outer, const Object& inner)
{
    std::unordered_set<const Object*> seen{&outer};
    for (std::vector<const Object*> waiting{&outer}; !waiting.empty();) {
        const Object& block = *waiting.back();
        waiting.pop_back();
        for (const Object& entity : block.Children()) {
            if (const Object* shown = BlockOf(drawing, entity); shown && seen.insert(shown).second)
                waiting.push_back(shown);
        }
    }
    return seen.contains(&inner);
}

Matrix InsertTransform(const Database& drawing, const Record& insert)
{
    const Object* block = BlockOf(drawing, insert);
    return OcsToWorld(insert.Point(code::kNormal)) * Matrix::Translation(insert.Point(10)) *
           Matrix::Rotation(insert.Real(code::kRotation)) *
           Matrix::Scaling(insert.Real(41), insert.Real(42), insert.Real(43)) *
           Matrix::Translation(block ? -BlockBase(*block) : Vec3{});
}

Record AttributeFrom(const Record& definition, const Matrix& insertTransform)
{
    constexpr int kPrompt = 3;
    Record attribute(Type::Attrib, definition.groups);
    attribute.xdata = definition.xdata;
    attribute.Remove(kPrompt);
    Transform(attribute, insertTransform);
    return attribute;
}

} // namespace host
