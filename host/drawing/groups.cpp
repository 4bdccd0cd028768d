/*
 * Keeps named sets of entities as objects in one dictionary, each listing its members as pointers
 * in groups 340. Changes to the membership read the whole list into a SelectionSet, alter that,
 * and write it back through Database::Modify as a new record. Erased members stay in the stored
 * list, and only MembersOf leaves them out.
 */
#include "host/drawing/groups.h"

#include "host/drawing/checks.h"
#include "host/drawing/selection_set.h"
#include "host/drawing/standard_content.h"

namespace host {
namespace {

constexpr int kAnonymous = 70;
constexpr int kSelectable = 71;
constexpr int kDescription = 300;
constexpr int kMember = 340;

std::string FreeAnonymousName(const Object& dictionary)
{
    const Object* last = dictionary.LastChild();
    // The position of the last entry is only a starting point, which spares trying a long run of
    // taken names. With the last entry at position 4 the first try is *A6, and in an empty
    // dictionary it is *A1.
    for (std::uint32_t number = last ? last->Position() + 2 : 1;; ++number) {
        if (std::string name = "*A" + std::to_string(number); !dictionary.Child(name))
            return name;
    }
}

// Erased ones too, which are members again when they come back.
SelectionSet AllMembersOf(const Object& group)
{
    SelectionSet members;
    for (const Group& entry : group.groups) {
        if (entry.code == kMember)
            members.Add(entry.value.Pointer());
    }
    return members;
}

void SetMembers(Database& drawing, const Object& group, const SelectionSet& members)
{
    // Works on a copy, because the object itself may change only through Modify. The members go to
    // the end of the record in the order of the set.
    Record record = group;
    record.Remove(kMember);
    for (const Handle member : members)
        record.groups.emplace_back(kMember, member);
    drawing.Modify(group, std::move(record));
}

} // namespace

const Object& GroupDictionary(const Database& drawing)
{
    // The drawing must already have this dictionary, as Loader::Finish supplies it.
    return *drawing.NamedObjects().Child(kGroupDictionaryKey);
}

const Object* FindGroup(const Database& drawing, std::string_view name)
{
    const Object* group = GroupDictionary(drawing).Child(name);
    return group && group->type == Type::Group ? group : nullptr;
}

const Object& CreateGroup(Database& drawing, std::string_view name, std::string_view description,
                          bool selectable, bool anonymous)
{
    const Object& dictionary = GroupDictionary(drawing);
    const std::string key = anonymous ? FreeAnonymousName(dictionary) : std::string(name);
    CheckSymbolName(Type::Group, key);

    // Adding the object and naming it succeed or fail together: if AddEntry throws, the destructor
    // takes back the object, which would otherwise stay without a name.
    Transaction transaction(drawing);
    const Object& group = drawing.AddObject(
        {Type::Group, {{kDescription, description}, {kAnonymous, anonymous}, {kSelectable, selectable}}});
    drawing.AddEntry(dictionary, key, group);
    transaction.Commit();
    return group;
}

bool IsSelectableGroup(const Object& group)
{
    return group.Int(kSelectable) != 0;
}

std::vector<Handle> MembersOf(const Database& drawing, const Object& group)
{
    std::vector<Handle> members = AllMembersOf(group).Handles();
    std::erase_if(members, [&](Handle member) { return !drawing.Find(member); });
    return members;
}

void AddToGroup(Database& drawing, const Object& group, std::span<const Handle> entities)
{
    SelectionSet members = AllMembersOf(group);
    for (const Handle handle : entities) {
        // Handles that lead to no entity, or to one that is only a part of another, are passed
        // over without an error.
        if (const Object* entity = drawing.Find(handle); entity && IsMainEntity(entity->type))
            members.Add(handle);
    }
    SetMembers(drawing, group, members);
}

void RemoveFromGroup(Database& drawing, const Object& group, std::span<const Handle> entities)
{
    SelectionSet members = AllMembersOf(group);
    for (const Handle entity : entities)
        members.Remove(entity);
    SetMembers(drawing, group, members);
}

} // namespace host
