#include "host/display/extents.h"

#include "host/drawing/blocks.h"
#include "host/drawing/variables.h"
#include "platform/system/text.h"

#include <algorithm>
#include <bitset>
#include <unordered_set>

namespace host {
namespace {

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

std::optional<Extents> ExtentsOfModelSpace(const Database& drawing)
{
    std::optional<Extents> extents;
    for (const Object& entity : drawing.ModelSpace().Children())
        IncludeEntity(extents, drawing, entity, Showing::visible);
    return extents;
}

// Settings for what is made next, units of the command line and those of the session: none changes how what
// exists is shown.
bool LeavesPictureAlone(const VariableInfo& variable)
{
    static constexpr std::string_view kSettings[] = {
        "ANGBASE",   "ANGDIR",    "AUNITS",    "AUPREC",  "CECOLOR",  "CELTSCALE", "CELTYPE",
        "CELWEIGHT", "CLAYER",    "DIMSTYLE",  "INSBASE", "INSUNITS", "LUNITS",    "LUPREC",
        "LWDISPLAY", "ORTHOMODE", "TEXTSTYLE", "UCSORG",  "UCSXDIR",  "UCSYDIR",
    };
    // A dimension is drawn after its own style, not after the DIM variables.
    return variable.scope != VariableScope::Drawing || variable.dimStyleCode != 0 ||
           std::ranges::find(kSettings, variable.name) != std::end(kSettings);
}

// The extents of model space as they were when the drawing had `count` objects, brought up to date when all
// that changed since were settings and new objects that nothing older shows or names; false otherwise.
// Which objects are new tells their index, as they count in the order of their making.
bool FollowChanges(const Database& drawing, std::span<const Database::Change> changes, std::size_t count,
                   std::optional<Extents>& extents)
{
    std::unordered_set<const Object*> seen;
    std::vector<const Object*> added;    // to model space
    std::vector<std::string_view> names; // of the other new objects, which older ones might give
    std::unordered_set<Handle> handles;  // of those, which older ones might point at
    for (const auto& [changed, variable] : changes) {
        if (!changed) {
            if (!LeavesPictureAlone(AllVariables()[variable]))
                return false;
            continue;
        }
        const Object& object = changed->MainEntity();
        if (object.Index() < count)
            return false;
        if (object.IsErased() || !seen.insert(&object).second)
            continue;
        if (IsEntity(object.type) && object.Owner() == &drawing.ModelSpace()) {
            added.push_back(&object);
            continue;
        }
        // A block stands for its BLOCK, its ENDBLK and its entities.
        const Object* owner = object.Owner();
        const Object& named = owner && owner->type == Type::BlockRecord ? *owner : object;
        if (named.Index() < count)
            return false;
        if (&named == &object || seen.insert(&named).second) {
            if (!named.Name().empty())
                names.push_back(named.Name());
            handles.insert(named.GetHandle());
        }
    }

    // Most groups of a large drawing are told apart by the size of a text or the range of a handle alone.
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
    for (std::size_t index = 0; index < count && !handles.empty(); ++index) {
        if (const Object* older = drawing.AtIndex(index);
            older && (std::ranges::any_of(older->groups, refersToNew) ||
                      std::ranges::any_of(older->xdata, refersToNew)))
            return false;
    }
    for (const Object* entity : added)
        IncludeEntity(extents, drawing, *entity, Showing::visible);
    return true;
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
    // Zooming to the extents and saving ask for them in turn, of a drawing that has not changed or has only
    // gained entities, layers, styles and blocks in between, as when the suite sets up a drawing just opened.
    struct Known {
        std::int32_t serial = 0;
        std::uint64_t revision = 0;
        std::size_t count = 0;
        std::optional<Extents> extents;
    };
    static Known known;
    if (known.serial == drawing.Serial() && known.revision != drawing.Revision()) {
        const auto changes = drawing.ChangesSince(known.revision);
        if (!changes || !FollowChanges(drawing, *changes, known.count, known.extents))
            known.serial = 0;
    }
    if (known.serial != drawing.Serial())
        known.extents = ExtentsOfModelSpace(drawing);
    known = {drawing.Serial(), drawing.Revision(), drawing.ObjectCount(), known.extents};
    return known.extents;
}

} // namespace host
