// Selection sets, and the groups that modules fill from them.
#include "host/display/regeneration.h"
#include "host/drawing/groups.h"
#include "host/sds/status.h"

using namespace host;

namespace {

const Object* GroupNamed(const sds_name& name)
{
    const Object* object = ObjectNamed(name);
    return object && object->type == Type::Group ? object : nullptr;
}

// Gives 1 or 0, not a status. Both names are resolved before the transaction starts, so a stale
// one changes nothing. AddToGroup and RemoveFromGroup must keep the same signature to be passed as
// `change`.
int ChangeMembers(const sds_name& set, const sds_name& groupName, decltype(AddToGroup) change)
{
    const SelectionSet* entities = SetNamed(set);
    const Object* group = GroupNamed(groupName);
    return entities && group &&
           TryChange([&](Database& drawing) { change(drawing, *group, entities->Handles()); });
}

} // namespace

// Without a set a new one is made; without an entity nothing is added, so two nulls give a new
// empty set. With a set given, the entity goes into that same set and `result` repeats its name.
int sds_ssadd(const sds_name* entity, const sds_name* set, sds_name& result)
{
    const Object* object = entity ? ObjectNamed(*entity) : nullptr;
    // Both names are checked before NewSet, so a refusal leaves no new set behind that the caller
    // could not free.
    if ((entity && !object) || (set && !SetNamed(*set)))
        return RTERROR;
    result = set ? *set : NewSet({});
    if (object)
        SetNamed(result)->Add(object->GetHandle());
    return RTNORM;
}

int sds_ssdel(const sds_name& entity, const sds_name& set)
{
    // An erased entity is accepted here, since it can still be a member and must be removable.
    const Object* object = ObjectNamedEvenErased(entity);
    SelectionSet* members = SetNamed(set);
    return StatusOf(object && members && members->Remove(object->GetHandle()));
}

int sds_ssname(const sds_name& set, long index, sds_name& entity)
{
    const SelectionSet* members = SetNamed(set);
    if (!members || index < 0 || static_cast<std::size_t>(index) >= members->Size())
        return RTERROR;
    // The member is looked up even when erased, so that each index below the length can be
    // answered and a loop over the set does not stop at an erased entity.
    return GiveName(CurrentDrawing().FindEvenErased((*members)[static_cast<std::size_t>(index)]), entity);
}

int sds_sslength(const sds_name& set, long& length)
{
    const SelectionSet* members = SetNamed(set);
    // The length is written on failure too, as 0. An empty set also gives 0, but with RTNORM, so
    // only the status tells the two apart.
    length = members ? static_cast<long>(members->Size()) : 0;
    return StatusOf(members);
}

int sds_ssmemb(const sds_name& entity, const sds_name& set)
{
    const Object* object = ObjectNamedEvenErased(entity);
    const SelectionSet* members = SetNamed(set);
    return StatusOf(object && members && members->Contains(object->GetHandle()));
}

int sds_ssfree(const sds_name& set)
{
    return StatusOf(FreeSet(set));
}

int sds_xformss(const sds_name& set, const sds_matrix& transform)
{
    const SelectionSet* members = SetNamed(set);
    // All members are transformed in one transaction: if the drawing refuses one, none of them
    // stays moved.
    return StatusOf(members && TryChange([&](Database& drawing) {
                        TransformAndRemeasure(drawing, members->Handles(), ToMatrix(transform));
                    }));
}

// Answers 1 or 0 like the other group functions below, not RTNORM or RTERROR. `group` keeps its
// value when nothing is found.
int sds_findGroup(const std::string& name, sds_name& group)
{
    return GiveName(FindGroup(CurrentDrawing(), name), group) == RTNORM;
}

int sds_findGroupByEnt(const sds_name& entity, sds_name& groups)
{
    const Object* object = ObjectNamed(entity);
    if (!object)
        return 0;
    // The set is filled with the groups themselves, not with their members. It is registered only
    // when it holds something, so a 0 leaves the caller nothing to free.
    SelectionSet found;
    for (const Object* group : CurrentDrawing().GroupsOf(object->GetHandle()))
        found.Add(group->GetHandle());
    if (found.IsEmpty())
        return 0;
    groups = NewSet(std::move(found));
    return 1;
}

int sds_createGroup(const std::string& name, const std::string& description, int selectable, int anonymous,
                    sds_name& group)
{
    return TryChange([&](Database& drawing) {
        group = NameOf(CreateGroup(drawing, name, description, selectable != 0, anonymous != 0));
    });
}

// The answer depends on the group alone: one without members still gives 1 and an empty set, which
// has to be freed like any other.
int sds_getSSFromGroup(sds_name& set, const sds_name& group)
{
    const Object* object = GroupNamed(group);
    if (object)
        set = NewSet(SelectionSet(MembersOf(CurrentDrawing(), *object)));
    return object != nullptr;
}

int sds_addSSToGroup(const sds_name& set, const sds_name& group)
{
    return ChangeMembers(set, group, AddToGroup);
}

int sds_removeSSFromGroup(const sds_name& set, const sds_name& group)
{
    return ChangeMembers(set, group, RemoveFromGroup);
}
