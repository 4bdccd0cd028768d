#include "host/display/extents.h"

#include "host/drawing/blocks.h"
#include "host/drawing/variables.h"
#include "platform/system/text.h"

#include <algorithm>
#include <bitset>
#include <unordered_set>
#include <utility>

namespace host {
namespace {

// Of the entities that reach furthest to a side, this many are known.
constexpr std::size_t kFurthestKept = 64;

void IncludeEntity(std::optional<Extents>& extents, const Database& drawing, const Object& entity,
                   Showing showing)
{
    const auto include = [&extents](const Primitive& primitive) {
        const Rect box = BoundsOf(primitive.shape);
        const Extents more{InSpace(box.min, primitive.lowest), InSpace(box.max, primitive.highest)};
        if (IsFinite(more.min) && IsFinite(more.max))
            Include(extents, more);
    };
    ListPrimitives(drawing, entity, include, showing);
}

std::optional<Extents> VisibleBoxOf(const Database& drawing, const Object& entity)
{
    std::optional<Extents> extents;
    if (!entity.IsErased())
        IncludeEntity(extents, drawing, entity, Showing::visible);
    return extents;
}

// The sides of a box in the order of KeptExtents::Sides.
template <class Box>
auto& SideOf(Box& extents, std::size_t side)
{
    auto& corner = side < 3 ? extents.min : extents.max;
    return side % 3 == 0 ? corner.x : side % 3 == 1 ? corner.y : corner.z;
}

bool Beyond(double value, double sideValue, std::size_t side)
{
    return side < 3 ? value < sideValue : value > sideValue;
}

// Orders what reaches a side, with how far, the furthest first.
auto ReachesFurther(std::size_t side)
{
    return [side](const auto& one, const auto& other) { return Beyond(one.first, other.first, side); };
}

// Settings for what is made next, units of the command line and those of the session leave the extents as
// they are, and so do the scale of dashes and the showing of lineweights.
bool LeavesExtentsAlone(const VariableInfo& variable)
{
    static constexpr std::string_view kSettings[] = {
        "ANGBASE",   "ANGDIR",    "AUNITS",    "AUPREC",    "CECOLOR",  "CELTSCALE", "CELTYPE",
        "CELWEIGHT", "CLAYER",    "DIMSTYLE",  "INSBASE",   "INSUNITS", "LTSCALE",   "LUNITS",
        "LUPREC",    "LWDISPLAY", "ORTHOMODE", "TEXTSTYLE", "UCSORG",   "UCSXDIR",   "UCSYDIR",
    };
    // A dimension is drawn after its own style, not after the DIM variables.
    return variable.scope != VariableScope::Drawing || variable.dimStyleCode != 0 ||
           std::ranges::find(kSettings, variable.name) != std::end(kSettings);
}

// Records and objects that nothing in model space is drawn after.
bool IsNeverShown(const Object& object)
{
    switch (object.type) {
    case Type::VPort:
    case Type::View:
    case Type::Ucs:
    case Type::AppId:
    case Type::Table:
    case Type::Dictionary:
    case Type::XRecord:
    case Type::Group:
        return true;
    case Type::OtherObject:
        return EqualsNoCase(object.otherType, "LAYOUT");
    default:
        return false;
    }
}

// What a dimension style decides, when it is drawn without a picture: arrows, texts and sizes.
bool FollowsDimStyle(const Database& drawing, const Object& entity)
{
    if (entity.type == Type::Dimension) {
        // One is drawn from its picture, when that shows anything.
        const Object* picture = BlockOf(drawing, entity);
        return !picture || !picture->FirstChild();
    }
    return entity.type == Type::Leader || entity.type == Type::OtherEntity;
}

// The groups of a dimension style that give an arrow: DIMBLK, DIMBLK1 and DIMBLK2 by name, and these with
// DIMLDRBLK by handle.
bool GivesArrow(int code)
{
    return (code >= 5 && code <= 7) || (code >= 341 && code <= 344);
}

// The arrows that a dimension's overrides give in text, by name or by handle: pairs of (1070 code) and a
// value.
void AddArrowOverrides(const Object& entity, std::vector<std::string_view>& texts)
{
    const std::span<const Group> overrides = entity.XData("ACAD");
    for (std::size_t index = 1; index < overrides.size(); ++index) {
        const Group& overridden = overrides[index - 1];
        if (overridden.code == 1070 && GivesArrow(overridden.value.Int()) &&
            overrides[index].value.Holds<std::string>())
            texts.push_back(overrides[index].value.Text());
    }
}

} // namespace

void Include(std::optional<Extents>& extents, const std::optional<Extents>& more)
{
    if (!extents) {
        extents = more;
    } else if (more) {
        for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
            extents->min.*axis = std::min(extents->min.*axis, more->min.*axis);
            extents->max.*axis = std::max(extents->max.*axis, more->max.*axis);
        }
    }
}

std::optional<Extents> ExtentsOf(const Database& drawing, const Object& entity)
{
    std::optional<Extents> extents;
    IncludeEntity(extents, drawing, entity, Showing::unhidden);
    if (!extents && IsEntity(entity.type) && entity.Get(10).Holds<Vec3>())
        return Extents{entity.Point(10), entity.Point(10)};
    return extents;
}

std::optional<Extents> VisibleExtents(const Database& drawing)
{
    // Zooming to the extents and saving ask for them in turn, often after a few changes or none.
    static KeptExtents kept;
    return kept.Of(drawing);
}

std::optional<Extents> KeptExtents::Of(const Database& drawing)
{
    if (m_serial == drawing.Serial() && m_revision != drawing.Revision()) {
        const auto changes = drawing.ChangesSince(m_revision);
        if (!changes || !Follow(drawing, *changes))
            m_serial = 0;
    }
    if (m_serial != drawing.Serial())
        Recount(drawing);
    m_serial = drawing.Serial();
    m_revision = drawing.Revision();
    m_count = drawing.ObjectCount();
    return m_extents;
}

void KeptExtents::Recount(const Database& drawing)
{
    m_sides = {};
    for (const Object& entity : drawing.ModelSpace().Children())
        Take(m_sides, entity, VisibleBoxOf(drawing, entity));
    Settle(m_sides, m_extents);
}

void KeptExtents::Take(Sides& sides, const Object& entity, const std::optional<Extents>& box)
{
    if (!box)
        return;
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const double value = SideOf(*box, index);
        Side& side = sides[index];
        const auto reachesFurther = ReachesFurther(index);
        const auto leftOut = [&](double reach) {
            if (!side.others || Beyond(reach, *side.others, index))
                side.others = reach;
        };
        auto& furthest = side.furthest;
        if (furthest.size() < kFurthestKept) {
            furthest.emplace_back(value, &entity);
            std::ranges::push_heap(furthest, reachesFurther);
        } else if (Beyond(value, furthest.front().first, index)) {
            leftOut(furthest.front().first);
            std::ranges::pop_heap(furthest, reachesFurther);
            furthest.back() = {value, &entity};
            std::ranges::push_heap(furthest, reachesFurther);
        } else {
            leftOut(value);
        }
    }
}

bool KeptExtents::Settle(const Sides& sides, std::optional<Extents>& extents)
{
    Extents settled;
    bool known = false;
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const Side& side = sides[index];
        if (side.furthest.empty()) {
            // Nothing is known of a side that something may reach.
            if (side.others)
                return false;
            continue;
        }
        const double reach = std::ranges::min(side.furthest, ReachesFurther(index)).first;
        if (side.others && Beyond(*side.others, reach, index))
            return false;
        SideOf(settled, index) = reach;
        known = true;
    }
    extents = known ? std::optional(settled) : std::nullopt;
    return true;
}

// The objects from m_count on are new, as objects count in the order of their making. What changed is
// sorted out into the entities of model space to list again, the blocks that may show something else now
// and whether the dimension styles changed; new objects count only where older ones name them.
bool KeptExtents::Follow(const Database& drawing, std::span<const Database::Change> changes)
{
    const Object& modelSpace = drawing.ModelSpace();
    std::unordered_set<const Object*> seen;
    std::vector<const Object*> relist;
    std::unordered_set<const Object*> listed;
    std::unordered_set<const Object*> blocks;
    std::vector<const Object*> waiting; // blocks whose uses are still to be found
    bool dimStyles = false;
    std::vector<std::string_view> names; // of new records, which older objects might give
    std::unordered_set<Handle> handles;  // of new objects, which older ones might point at

    // False for a use that may reach far.
    const auto route = [&](const Object& use) {
        const Object& main = use.MainEntity();
        const Object* owner = main.Owner();
        if (!IsEntity(main.type)) {
            dimStyles = dimStyles || main.type == Type::DimStyle;
            return main.type == Type::DimStyle || main.type == Type::BlockRecord || IsNeverShown(main);
        }
        if (owner == &modelSpace) {
            if (IsMainEntity(main.type) && listed.insert(&main).second)
                relist.push_back(&main);
        } else if (owner && owner->type == Type::BlockRecord) {
            if (blocks.insert(owner).second)
                waiting.push_back(owner);
        }
        return true;
    };

    for (const auto& [changed, variable] : changes) {
        if (!changed) {
            if (!LeavesExtentsAlone(AllVariables()[variable]))
                return false;
            continue;
        }
        const Object& object = changed->MainEntity();
        if (!seen.insert(&object).second)
            continue;
        const Object* owner = object.Owner();
        const bool isNew = object.Index() >= m_count;
        if (isNew && object.IsErased())
            continue;
        // One whose making was undone may have stood anywhere.
        if (!isNew && !owner && IsEntity(object.type))
            return false;
        // A new block with its BLOCK, ENDBLK and entities counts where something older names it.
        const bool inNewBlock =
            owner && owner->type == Type::BlockRecord && owner != &modelSpace && owner->Index() >= m_count;
        if (inNewBlock || (isNew && object.type == Type::BlockRecord)) {
            const Object& block = inNewBlock ? *owner : object;
            if (drawing.KeepsUses()) {
                // Found as the uses of a changed block are, for the index files the names that are unknown.
                if (blocks.insert(&block).second)
                    waiting.push_back(&block);
            } else if (&block == &object || seen.insert(&block).second) {
                names.push_back(block.Name());
                // A style may name a standard arrow without the underscore of its block.
                if (block.Name().starts_with('_'))
                    names.push_back(std::string_view(block.Name()).substr(1));
                handles.insert(block.GetHandle());
            }
        } else if (isNew && !IsEntity(object.type)) {
            // Nothing is drawn after a linetype's name, whose dashes stay on the lines, nor after an
            // application's.
            if (IsNeverShown(object) || object.type == Type::Linetype || object.type == Type::AppId)
                continue;
            if (IsTableRecord(object.type))
                names.push_back(object.Name());
            handles.insert(object.GetHandle());
        } else if (object.type == Type::BlockRecord) {
            if (&object == &modelSpace)
                return false;
            // It may have been renamed, and what gives its name in text is not renamed with it: the picture
            // of a table or an arc-length dimension, and an arrow of a style or of a dimension's overrides.
            // All these are listed again with what the dimension styles decide.
            dimStyles = true;
            if (blocks.insert(&object).second)
                waiting.push_back(&object);
        } else if (!route(object)) {
            return false;
        }
    }

    // An older object that names a new one or points at it shows something else now. A record's own name
    // names nothing, and an erased object shows nothing.
    std::bitset<256> sizes;
    for (const std::string_view name : names)
        sizes.set(std::min<std::size_t>(name.size(), sizes.size() - 1));
    Handle lowest{~std::uint64_t{0}}, highest;
    for (const Handle handle : handles)
        lowest = std::min(lowest, handle), highest = std::max(highest, handle);
    const auto isNew = [&](Handle handle) {
        return handle >= lowest && handle <= highest && handles.contains(handle);
    };
    const auto refersToNew = [&](const Group& group) {
        if (group.value.Holds<Handle>())
            return isNew(group.value.Pointer());
        if (!group.value.Holds<std::string>())
            return false;
        const std::string& text = group.value.Text();
        if (group.code == kXDataHandleCode)
            return isNew(ParseHandle(text));
        return sizes[std::min<std::size_t>(text.size(), sizes.size() - 1)] &&
               std::ranges::any_of(names, [&text](std::string_view name) {
                   return name.size() == text.size() && EqualsNoCase(name, text);
               });
    };
    for (std::size_t index = 0; index < m_count && !handles.empty(); ++index) {
        const Object* older = drawing.AtIndex(index);
        if (!older || older->IsErased())
            continue;
        const bool record = IsTableRecord(older->type);
        const auto refers = [&](const Group& group) {
            return !(record && group.code == code::kName) && refersToNew(group);
        };
        if ((std::ranges::any_of(older->groups, refers) || std::ranges::any_of(older->xdata, refers)) &&
            !route(*older))
            return false;
    }

    // What shows a changed block, at any depth, and what a dimension style decides, which may be an arrow
    // that the index of uses does not know of: one that a style names, perhaps without the underscore of
    // its block, or that the overrides of a dimension give in text. Those are looked for once a block has
    // changed.
    std::vector<std::string_view> arrowTexts;
    for (const Object& style : drawing.Table(Type::DimStyle).Children()) {
        for (const Group& group : style.groups) {
            if (GivesArrow(group.code) && group.value.Holds<std::string>())
                arrowTexts.push_back(group.value.Text());
        }
    }
    bool overridesRead = false;
    const auto mayBeArrow = [&](const Object& block) {
        if (!std::exchange(overridesRead, true)) {
            for (const Object& owner : drawing.Table(Type::BlockRecord).Children()) {
                for (const Object& entity : owner.Children()) {
                    if (FollowsDimStyle(drawing, entity))
                        AddArrowOverrides(entity, arrowTexts);
                }
            }
        }
        const std::string_view name = block.Name();
        return std::ranges::any_of(arrowTexts, [&](std::string_view text) {
            return EqualsNoCase(text, name) ||
                   (name.starts_with('_') && EqualsNoCase(text, name.substr(1))) ||
                   ParseHandle(text) == block.GetHandle();
        });
    };
    for (bool dimStylesListed = false; !waiting.empty() || (dimStyles && !dimStylesListed);) {
        if (dimStyles && !dimStylesListed) {
            dimStylesListed = true;
            for (const Object& entity : modelSpace.Children()) {
                if (FollowsDimStyle(drawing, entity))
                    route(entity);
            }
            for (const Object& block : drawing.Table(Type::BlockRecord).Children()) {
                if (&block == &modelSpace)
                    continue;
                for (const Object& entity : block.Children()) {
                    if (FollowsDimStyle(drawing, entity)) {
                        route(entity);
                        break;
                    }
                }
            }
            continue;
        }
        const Object& block = *waiting.back();
        waiting.pop_back();
        dimStyles = dimStyles || mayBeArrow(block);
        for (const Object* use : drawing.PossibleUsesOf(block)) {
            if (!use->IsErased() && !route(*use))
                return false;
        }
    }
    // Listing most of the drawing again costs more than listing it once.
    if (relist.size() > m_count / 8)
        return false;

    // What was known to reach a side and is listed again no longer counts as it was; what the others reach
    // stays as it was, for it counts at most what they may reach.
    Sides sides = m_sides;
    for (std::size_t index = 0; index < sides.size(); ++index) {
        auto& furthest = sides[index].furthest;
        if (std::erase_if(furthest, [&listed](const auto& known) { return listed.contains(known.second); }))
            std::ranges::make_heap(furthest, ReachesFurther(index));
    }
    for (const Object* entity : relist)
        Take(sides, *entity, VisibleBoxOf(drawing, *entity));
    std::optional<Extents> extents;
    if (!Settle(sides, extents))
        return false;
    m_extents = extents;
    m_sides = sides;
    return true;
}

} // namespace host
