// Named groups of entities. They are the entries of the dictionary ACAD_GROUP; erase one to dissolve it.
#pragma once

#include "host/drawing/database.h"

namespace host {

const Object& GroupDictionary(const Database& drawing);
const Object* FindGroup(const Database& drawing, std::string_view name);
// An anonymous group is named "*A" and a number, whatever `name` is.
const Object& CreateGroup(Database& drawing, std::string_view name, std::string_view description,
                          bool selectable, bool anonymous);
bool IsSelectableGroup(const Object& group);

// Those that are not erased, in the order of their joining. Database::GroupsOf answers the converse.
std::vector<Handle> MembersOf(const Database& drawing, const Object& group);
void AddToGroup(Database& drawing, const Object& group, std::span<const Handle> entities);
void RemoveFromGroup(Database& drawing, const Object& group, std::span<const Handle> entities);

} // namespace host
